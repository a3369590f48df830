#include "shell/path_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace zamru::shell {

PathLabel::PathLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFrameShape(QFrame::StyledPanel);
  // A long path must not widen the window beyond the screen.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QRect PathLabel::textArea() const {
  // QLabel keeps a few pixels off a framed edge; stay within the same room.
  const int side = margin() + (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
  return contentsRect().adjusted(side, margin(), -side, -margin());
}

QString PathLabel::shownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, textArea().width());
}

bool PathLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !text().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
  }
  return QLabel::event(event);
}

void PathLabel::paintEvent(QPaintEvent* event) {
  // A path that fits is drawn as any label (and can be selected there).
  const QString shown = shownText();
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, textArea(), int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace zamru::shell
