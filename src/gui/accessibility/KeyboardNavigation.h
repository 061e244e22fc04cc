#pragma once
// The window by keyboard alone: Tab runs through every control in reading
// order (language buttons, page buttons, Save and Load Profile, the page's
// own controls, the restore buttons, Read, Apply, minimise, close) and
// Shift+Tab back; Ctrl+PageDown and Ctrl+PageUp (and Ctrl+Tab,
// Ctrl+Shift+Tab) step through the pages; after a page switch the focus
// is on the new page's button. A locked page's controls are out of the
// Tab order and take no keys, as its overlay takes no clicks.

#include <QHash>
#include <QObject>
#include <QPointer>

#include "gui/accessibility/AccessibleWindow.h"

class QWidget;

namespace veltrax::gui {

class SkinnedPage;

class KeyboardNavigation : public QObject {
  Q_OBJECT

 public:
  explicit KeyboardNavigation(const AccessibleWindow& window);

  // The next (+1) or previous (-1) page whose button shows, round.
  void StepPage(int step);
  // When the focus went with a page that is no longer shown: onto the
  // current page's button.
  void KeepFocusOnPage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChainTabOrder();
  void SetLocked(SkinnedPage* page, bool locked);

  const AccessibleWindow window_;
  // The focus policies of the controls on locked pages, while locked.
  QHash<QWidget*, Qt::FocusPolicy> parked_;
};

}  // namespace veltrax::gui
