#pragma once
// ZamruUTIL's window "Zamruﾕｰﾃｨﾘﾃｨ": BOTAN1 converts, BOTAN3 ends, LBL1 shows the stage.
// Controls keep their old names as objectName.
#include <QString>
#include <QWidget>

#include "convert/category_list.h"
#include "qtsupport/file_dialogs.h"
#include "qtsupport/qt_host.h"

class QLabel;
class QPushButton;

namespace zamru::convert {

class Form1 : public QWidget {
  Q_OBJECT
 public:
  Form1(QString programFolder, CategoryList categories, qt::FileChooser chooser = qt::chooseFileWithDialog,
        QWidget* parent = nullptr);

  // Tests answer the messages through this host without a box ever showing.
  qt::QtHost& host() { return host_; }

  // BOTAN1: asks for a file of the registry workbooks' folder and converts that folder,
  // after asking whether an input workbook already there may be replaced.
  void convertData();

 private:
  QString programFolder_;
  CategoryList categories_;
  qt::FileChooser chooser_;
  qt::QtHost host_;
  QLabel* lbl1_;
  QPushButton* botan1_;
  QPushButton* botan3_;
};

}  // namespace zamru::convert
