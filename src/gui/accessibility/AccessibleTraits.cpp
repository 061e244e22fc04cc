#include "gui/accessibility/AccessibleTraits.h"

#include <QWidget>

namespace veltrax::gui {

void Describe(QWidget* control, AccessibleTraits traits) {
  if (auto* holder = control->findChild<AccessibleTraitsHolder*>(QString(), Qt::FindDirectChildrenOnly)) {
    holder->SetTraits(std::move(traits));
    return;
  }
  new AccessibleTraitsHolder(std::move(traits), control);
}

const AccessibleTraits* TraitsOf(const QObject* control) {
  const auto* holder = control->findChild<AccessibleTraitsHolder*>(QString(), Qt::FindDirectChildrenOnly);
  return holder ? &holder->Traits() : nullptr;
}

}  // namespace veltrax::gui
