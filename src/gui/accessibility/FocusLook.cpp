#include "gui/accessibility/FocusLook.h"

#include <QPainter>

namespace veltrax::gui {

namespace {
constexpr qreal kRadius = 4.0;
constexpr int kGlowAlpha = 70;
}  // namespace

void PaintFocusLook(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  QColor glow = kFocusAccent;
  glow.setAlpha(kGlowAlpha);
  painter.setPen(QPen(glow, 3.0));
  painter.drawRoundedRect(QRectF(area).adjusted(2.5, 2.5, -2.5, -2.5), kRadius, kRadius);
  painter.setPen(QPen(kFocusAccent, 1.5));
  painter.drawRoundedRect(QRectF(area).adjusted(0.75, 0.75, -0.75, -0.75), kRadius, kRadius);
  painter.restore();
}

QString FocusStyle(const QString& selector) {
  return QStringLiteral("%1:focus { border: 1px solid %2; }").arg(selector, kFocusAccent.name());
}

}  // namespace veltrax::gui
