#pragma once
// How a skinned control shows that it has the keyboard focus: the skin's
// accent line, as its selected pictures draw it, around the control with a
// soft glow, in place of a dotted rectangle.

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace veltrax::gui {

inline constexpr QColor kFocusAccent{0x27, 0xC4, 0xE0};

void PaintFocusLook(QPainter& painter, const QRect& area);

// The same for the plain fields and lists on the skinned pages: a style
// sheet rule for `selector` when it has the focus.
QString FocusStyle(const QString& selector);

}  // namespace veltrax::gui
