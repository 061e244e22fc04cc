#include "gui/accessibility/WindowAccessibility.h"

#include <QApplication>

#include "gui/accessibility/AccessibleTexts.h"
#include "gui/accessibility/Announcer.h"
#include "gui/accessibility/ControlDescriptions.h"
#include "gui/accessibility/KeyboardNavigation.h"
#include "gui/window/LoadingWindow.h"

namespace veltrax::gui {

WindowAccessibility::WindowAccessibility(const AccessibleWindow& window)
    : QObject(&window.window), window_(window), announcer_(new Announcer(&window.window)) {
  // The furniture takes the keyboard before the Tab order is laid.
  DescribeWindowControls(window_);
  navigation_ = new KeyboardNavigation(window);
  ApplyLanguage();
  qApp->installEventFilter(this);
}

void WindowAccessibility::ApplyLanguage() { NameStandardControls(window_); }

void WindowAccessibility::FlowEnded(DeviceFlow flow, const FlowResult& result) {
  const AccessibleTexts& texts = AccessibleTextsOf(window_.Language());
  switch (flow) {
    case DeviceFlow::Read:
      if (result.read == ReadOutcome::Read) announcer_->Say(texts.readDone);
      return;
    case DeviceFlow::SaveProfile:
      if (result.profile == ProfileOutcome::Saved) announcer_->Say(texts.profileSaved);
      return;
    case DeviceFlow::LoadProfile:
      if (result.profile == ProfileOutcome::Verified) announcer_->Say(texts.profileLoaded);
      return;
    case DeviceFlow::Apply:
    case DeviceFlow::Confirm:
    case DeviceFlow::Restore1:
    case DeviceFlow::Restore2:
    case DeviceFlow::Restore3:
    case DeviceFlow::RestoreBuiltIn:
      if (result.write == WriteOutcome::Verified) announcer_->Say(texts.writeVerified);
      return;
  }
}

bool WindowAccessibility::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  auto* shown = static_cast<QWidget*>(watched);
  if (!shown->isWindow()) return false;
  if (qobject_cast<LoadingWindow*>(shown)) {
    DescribeDialog(shown, window_.Language());
    announcer_->Say(AccessibleTextsOf(window_.Language()).busy);
  } else if (shown->parentWidget() == &window_.window) {
    DescribeDialog(shown, window_.Language());
  }
  return false;
}

}  // namespace veltrax::gui
