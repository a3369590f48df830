/*
 * Builds the non-modal notice that lists written workbooks. Each add() lays three grid lines per
 * workbook (name with its two buttons, folder path, remark), and each button passes the file or
 * its folder to the opener, revealing the remark when the opener fails. clear() empties the grid
 * between jobs, and remark() finds a row's label by its numbered object name.
 */
#include "shell/document_notice.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/path_label.h"

namespace zamru::shell {

DocumentNotice::DocumentNotice(qt::DocumentOpener opener, QWidget* parent)
    : QDialog(parent), opener_(std::move(opener)), rows_(new QGridLayout) {
  setObjectName(QStringLiteral("DocumentNotice"));
  setWindowTitle(QStringLiteral("作成した調書"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  column->addLayout(rows_);
  rows_->setColumnStretch(0, 1);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
  close->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
  column->addWidget(close);
  // At least the width of thirty-six full-width characters, so the folder and remark lines have
  // room.
  setMinimumWidth(fontMetrics().horizontalAdvance(QString(36, QChar(0x6F22))));
}

void DocumentNotice::clear() {
  // Deleting the labels also drops their object names, so remark() cannot find a label of the
  // previous job once add() reuses its row number.
  while (QLayoutItem* item = rows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  count_ = 0;
}

void DocumentNotice::add(const QString& file, bool opened) {
  const int row = count_++;
  const QFileInfo info(file);
  auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(info.fileName().toHtmlEscaped()));
  auto* folder = new PathLabel(QDir::toNativeSeparators(info.absolutePath()));
  folder->setFrameShape(QFrame::NoFrame);
  auto* remark = new QLabel(opened ? QString() : QString::fromUtf8(kNoProgramText));
  remark->setObjectName(QStringLiteral("Remark_%1").arg(row));
  remark->setVisible(!opened);
  auto* open = new QPushButton(QStringLiteral("開く"));
  open->setObjectName(QStringLiteral("Open_%1").arg(row));
  auto* showFolder = new QPushButton(QStringLiteral("フォルダを開く"));
  showFolder->setObjectName(QStringLiteral("OpenFolder_%1").arg(row));
  const int line = row * 3;
  rows_->addWidget(name, line, 0);
  rows_->addWidget(open, line, 1, 2, 1);
  rows_->addWidget(showFolder, line, 2, 2, 1);
  rows_->addWidget(folder, line + 1, 0);
  rows_->addWidget(remark, line + 2, 0, 1, 3);
  const auto tell = [this, remark](const char* text) {
    remark->setText(QString::fromUtf8(text));
    remark->setVisible(true);
    // The remark may have been hidden until now, so the dialog grows to fit it.
    adjustSize();
  };
  connect(open, &QPushButton::clicked, this, [this, file, tell] {
    if (!opener_(file)) tell(kNoProgramText);
  });
  connect(showFolder, &QPushButton::clicked, this, [this, dir = info.absolutePath(), tell] {
    if (!opener_(dir)) tell(kNoFolderText);
  });
  adjustSize();
  show();
  raise();
}

QString DocumentNotice::remark(int row) const {
  const auto* label = findChild<QLabel*>(QStringLiteral("Remark_%1").arg(row));
  return label && !label->isHidden() ? label->text() : QString();
}

}  // namespace zamru::shell
