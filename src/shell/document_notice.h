#pragma once
// The notice after a job: which workbooks were written where, with "開く" and
// "フォルダを開く" for each. It does not block the window: the user goes on working (or
// closes it) while the spreadsheet program shows the document. When no program on the
// computer opens the workbook, the notice says so and the folder is one click away.
#include <QDialog>

#include "qtsupport/qt_host.h"

class QGridLayout;
class QLabel;

namespace zamru::shell {

// Broken into lines here: a wrapped label in a window that sizes itself to its contents
// is given the height of one line and cut off.
inline constexpr const char* kNoProgramText =
    "このファイルを開くプログラムが見つかりません。\n表計算ソフト（LibreOffice Calc など）を入れるか、\n"
    "「フォルダを開く」からファイルを確かめて下さい。";
inline constexpr const char* kNoFolderText = "フォルダを開けませんでした。";

class DocumentNotice : public QDialog {
  Q_OBJECT
 public:
  // `opener` hands a file or a folder to the desktop.
  DocumentNotice(qt::DocumentOpener opener, QWidget* parent);

  // A new job: the workbooks of the last one go.
  void clear();
  // A written workbook; `opened` says whether the desktop took it. Shows the notice.
  void add(const QString& file, bool opened);
  int count() const { return count_; }
  // The remark shown under the workbook's row (empty when all went well).
  QString remark(int row) const;

 private:
  qt::DocumentOpener opener_;
  QGridLayout* rows_;
  int count_ = 0;
};

}  // namespace zamru::shell
