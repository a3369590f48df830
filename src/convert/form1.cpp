/*
 * Builds a window with a convert button, a status label and an end button, and runs the registry
 * conversion from the convert button. The label is handed to the host as its first status panel,
 * so the stages ConvertRegistry reports appear there. convertData asks the injected chooser for a
 * file and converts that file's folder. If an output workbook already exists there, it first asks
 * before replacing it. The convert button stays disabled while the run lasts.
 */
#include "convert/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "convert/convert_messages.h"
#include "convert/registry_conversion.h"

namespace zamru::convert {
namespace {

// Goes through toStdString, so the path is built from the UTF-8 bytes of the QString.
std::filesystem::path pathOf(const QString& s) { return std::filesystem::path(s.toStdString()); }

}  // namespace

Form1::Form1(QString programFolder, CategoryList categories, qt::FileChooser chooser, QWidget* parent)
    : QWidget(parent),
      programFolder_(std::move(programFolder)),
      categories_(std::move(categories)),
      chooser_(std::move(chooser)),
      host_(this) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kWindowTitle));
  botan1_ = new QPushButton(QString::fromUtf8(kConvertCaption), this);
  botan1_->setObjectName(QStringLiteral("BOTAN1"));
  botan3_ = new QPushButton(QString::fromUtf8(kEndCaption), this);
  botan3_->setObjectName(QStringLiteral("BOTAN3"));
  lbl1_ = new QLabel(this);
  lbl1_->setObjectName(QStringLiteral("LBL1"));
  lbl1_->setAlignment(Qt::AlignCenter);
  lbl1_->setMinimumHeight(24);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(botan1_);
  layout->addWidget(lbl1_);
  layout->addWidget(botan3_);
  setMinimumWidth(320);

  // Only the first panel is set, so status panel 1 is this label and no other panel shows
  // anything.
  host_.setPanels({lbl1_, nullptr, nullptr});
  connect(botan1_, &QPushButton::clicked, this, &Form1::convertData);
  connect(botan3_, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::convertData() {
  qt::FileDialogRequest request;
  request.kind = qt::FileDialogRequest::Kind::Open;
  request.title = QString::fromUtf8(kOpenTitle);
  request.filter = QString::fromUtf8(kOpenFilter);
  request.filterIndex = 2;
  const QString chosen = chooser_(this, request);
  // An empty result means the dialog was left without a choice, and nothing else happens.
  if (chosen.isEmpty()) return;
  // The chosen file only points at its folder; the folder is what gets converted.
  const QString folder = QFileInfo(chosen).absolutePath();
  // The workbook of an earlier conversion may hold corrections made by hand since.
  if (QFileInfo::exists(QDir(folder).filePath(QString::fromUtf8(kOutputName))) &&
      host_.message(MessageIcon::Question, kMessageTitle,
                    std::string(kReplaceQuestion) + "\n" + QDir::toNativeSeparators(folder).toStdString(),
                    MessageButtons::YesNo) != MessageAnswer::Yes)
    return;
  // ConvertRegistry reports its own outcome through host_, so the button comes back on without any
  // further message here.
  botan1_->setEnabled(false);
  ConvertRegistry(pathOf(folder), pathOf(programFolder_) / kTemplateName, categories_, host_);
  botan1_->setEnabled(true);
}

}  // namespace zamru::convert
