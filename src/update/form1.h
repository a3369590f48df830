#pragma once
// The updater's one window "バージョン確認". Controls keep their old names as objectName.
#include <QWidget>

#include "qtsupport/qt_host.h"

class QCheckBox;
class QPushButton;

namespace zamru::update {

// The question of the update offers No as the default button, unlike the shared boxes.
MessageAnswer showUpdaterMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                                 MessageButtons buttons);

class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(QString programFolder, QWidget* parent = nullptr);

  // Tests answer the messages through this host without a box ever showing.
  qt::QtHost& host() { return host_; }

  // Command1: one check and update, after which the window closes and the program ends.
  void checkForNewVersion();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString programFolder_;
  qt::QtHost host_;
  QPushButton* command1_;
  QCheckBox* check1_;
  QPushButton* command3_;
  bool running_ = false;
};

}  // namespace zamru::update
