#pragma once
// A label for a file path in a space narrower than the path: the middle gives way to
// "…", so that the folder's start and the file's name both stay visible. text() and the
// tooltip keep the whole path.
#include <QLabel>

namespace zamru::shell {

class PathLabel : public QLabel {
  Q_OBJECT
 public:
  explicit PathLabel(const QString& text = {}, QWidget* parent = nullptr);
  // What the label shows at its present width.
  QString shownText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect textArea() const;
};

}  // namespace zamru::shell
