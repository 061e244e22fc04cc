#include "gui/accessibility/Announcer.h"

namespace veltrax::gui {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // No pixels of its own: it exists to be read, not seen.
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::Say(const QString& text) {
  said_ = text;
  setAccessibleName(text);
  // Showing again is what screen readers hear of a notification.
  hide();
  show();
  emit Said(text);
}

}  // namespace veltrax::gui
