#pragma once
// The window for users of the keyboard and of screen readers: every
// control described and named in the current language, reachable by
// keyboard, and the window's announcements (the mouse is busy, a flow
// ended well). The window owns one and tells it of language switches and
// of the ends of its flows.

#include <QObject>

#include "app/FlowResult.h"
#include "gui/accessibility/AccessibleWindow.h"

namespace veltrax::gui {

class Announcer;
class KeyboardNavigation;

class WindowAccessibility : public QObject {
  Q_OBJECT

 public:
  // After the window has been built; a child of the window.
  explicit WindowAccessibility(const AccessibleWindow& window);

  // The plain controls' names in the new language.
  void ApplyLanguage();
  // A flow that ended well says so; a failure has its message dialog.
  void FlowEnded(DeviceFlow flow, const FlowResult& result);

  Announcer& Announcements() { return *announcer_; }
  KeyboardNavigation& Navigation() { return *navigation_; }

 protected:
  // The loading window and the window's dialogs as they show.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const AccessibleWindow window_;
  Announcer* announcer_;
  KeyboardNavigation* navigation_ = nullptr;
};

}  // namespace veltrax::gui
