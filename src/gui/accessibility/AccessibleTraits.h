#pragma once
// What a skinned control is for assistive technology: its role, and its
// name, description, checked or selected state and value read at the
// moment they are asked for, so that they follow the language and the
// control's state without being set again. Attached to the control by the
// window; the control's accessible interface reads them.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace veltrax::gui {

struct AccessibleTraits {
  QAccessible::Role role = QAccessible::NoRole;  // NoRole: the interface's own
  // Set where the role follows the control's use (a level name that adds
  // levels, or only labels them).
  std::function<QAccessible::Role()> roleNow{};
  bool hasPopup = false;  // opens a menu
  std::function<QString()> name{};
  std::function<QString()> description{};
  // Set for a check box or radio button: whether it is checked now.
  std::function<bool()> checked{};
  // Set for a page tab: whether its page is the current one.
  std::function<bool()> selected{};
  // A step bar's value: the number a step stands for (a DPI value), and
  // the text that says it; without them the step number itself.
  std::function<double(int step)> stepValue{};
  std::function<QString()> valueText{};
};

// Attaches traits to a control, replacing those it had.
void Describe(QWidget* control, AccessibleTraits traits);
// The traits of a control, or null.
const AccessibleTraits* TraitsOf(const QObject* control);

// Holds the traits as a child of the control, so they go with it.
class AccessibleTraitsHolder : public QObject {
  Q_OBJECT

 public:
  AccessibleTraitsHolder(AccessibleTraits traits, QObject* control) : QObject(control), traits_(std::move(traits)) {}
  const AccessibleTraits& Traits() const { return traits_; }
  void SetTraits(AccessibleTraits traits) { traits_ = std::move(traits); }

 private:
  AccessibleTraits traits_;
};

}  // namespace veltrax::gui
