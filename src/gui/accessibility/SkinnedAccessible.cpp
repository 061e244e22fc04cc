#include "gui/accessibility/SkinnedAccessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <cmath>

#include "gui/accessibility/AccessibleTraits.h"
#include "gui/accessibility/Announcer.h"
#include "gui/dialogs/MessageDialog.h"
#include "gui/keys/MenuPanelView.h"
#include "gui/settings/ColorChoiceDialog.h"
#include "gui/settings/SegmentBarView.h"
#include "gui/skin/ClickArea.h"
#include "gui/skin/PictureView.h"
#include "gui/skin/SkinButton.h"
#include "gui/skin/SkinnedPage.h"
#include "gui/window/LoadingWindow.h"

namespace veltrax::gui {

namespace {

// A pointer click in the middle of a control: what a press of a skinned
// control by assistive technology amounts to.
void Click(QWidget* control) {
  const QPointF at = QRectF(control->rect()).center();
  const QPointF global = control->mapToGlobal(at);
  QPointer<QWidget> alive(control);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &release);
}

void SendKey(QWidget* control, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &press);
}

// The caption a control draws, without the blanks that indent it.
QString CaptionOf(const QWidget* control) {
  if (const auto* button = qobject_cast<const SkinButton*>(control)) return button->Caption().trimmed();
  if (const auto* area = qobject_cast<const ClickArea*>(control)) return area->Caption().trimmed();
  return {};
}

QString TraitText(const std::function<QString()>& text) { return text ? text() : QString(); }

// A skinned button, click area or picture.
class SkinControlAccessible : public QAccessibleWidget {
 public:
  explicit SkinControlAccessible(QWidget* control) : QAccessibleWidget(control) {}

  QAccessible::Role role() const override {
    const AccessibleTraits* traits = TraitsOf(widget());
    if (traits && traits->roleNow) return traits->roleNow();
    if (traits && traits->role != QAccessible::NoRole) return traits->role;
    if (qobject_cast<const SkinButton*>(widget())) return QAccessible::Button;
    // A click area the keyboard reaches is a button; others are decoration.
    return widget()->focusPolicy() != Qt::NoFocus ? QAccessible::Button : QAccessible::Graphic;
  }

  QString text(QAccessible::Text t) const override {
    const AccessibleTraits* traits = TraitsOf(widget());
    switch (t) {
      case QAccessible::Name: {
        QString name = traits ? TraitText(traits->name) : QString();
        if (name.isEmpty()) name = widget()->accessibleName();
        return name.isEmpty() ? CaptionOf(widget()) : name;
      }
      case QAccessible::Description: {
        const QString description = traits ? TraitText(traits->description) : QString();
        return description.isEmpty() ? QAccessibleWidget::text(t) : description;
      }
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (LockedByPage(widget())) {
      s.disabled = true;
      s.focusable = false;
    }
    if (const AccessibleTraits* traits = TraitsOf(widget())) {
      s.hasPopup = traits->hasPopup;
      if (traits->checked) {
        s.checkable = true;
        s.checked = traits->checked();
      }
      if (traits->selected) {
        s.selectable = true;
        s.selected = traits->selected();
      }
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    const QAccessible::Role r = role();
    if (r == QAccessible::Graphic || r == QAccessible::StaticText || !widget()->isEnabled() || LockedByPage(widget())) {
      return names;
    }
    names.prepend(state().checkable ? toggleAction() : pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if ((action == pressAction() || action == toggleAction()) && actionNames().contains(action)) {
      Click(widget());
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// A step bar: a slider whose value is the step shown, or what the step
// stands for. Its segments are its own business, not children.
class StepBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit StepBarAccessible(SegmentBarView* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    const AccessibleTraits* traits = TraitsOf(widget());
    if (t == QAccessible::Name && traits && traits->name) return traits->name();
    if (t == QAccessible::Description && traits && traits->description) return traits->description();
    if (t == QAccessible::Value) {
      const QString value = traits ? TraitText(traits->valueText) : QString();
      return value.isEmpty() ? QString::number(Bar()->Shown()) : value;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (LockedByPage(widget())) {
      s.disabled = true;
      s.focusable = false;
    }
    return s;
  }

  QVariant currentValue() const override { return StepValue(Bar()->Shown()); }
  void setCurrentValue(const QVariant& value) override {
    const double wanted = value.toDouble();
    int nearest = 1;
    for (int k = 2; k <= Bar()->Segments(); ++k) {
      if (std::abs(StepValue(k) - wanted) < std::abs(StepValue(nearest) - wanted)) nearest = k;
    }
    if (widget()->isEnabled() && !LockedByPage(widget())) emit Bar()->SegmentClicked(nearest);
  }
  QVariant maximumValue() const override { return StepValue(Bar()->Segments()); }
  QVariant minimumValue() const override { return StepValue(1); }
  QVariant minimumStepSize() const override {
    const AccessibleTraits* traits = TraitsOf(widget());
    return traits && traits->stepValue ? 0.0 : 1.0;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled() && !LockedByPage(widget())) names << increaseAction() << decreaseAction();
    return names;
  }
  void doAction(const QString& action) override {
    if (!actionNames().contains(action)) return;
    if (action == increaseAction()) return SendKey(widget(), Qt::Key_Right);
    if (action == decreaseAction()) return SendKey(widget(), Qt::Key_Left);
    QAccessibleWidget::doAction(action);
  }

 private:
  SegmentBarView* Bar() const { return static_cast<SegmentBarView*>(widget()); }
  double StepValue(int step) const {
    const AccessibleTraits* traits = TraitsOf(widget());
    return traits && traits->stepValue ? traits->stepValue(step) : step;
  }
};

// One row of a menu panel: a menu item with no object of its own.
class MenuRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuRowAccessible(MenuPanelView* panel, int row) : panel_(panel), row_(row) {}

  bool isValid() const override { return panel_ && row_ < panel_->Rows().size(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    // " * Left Key": the marker before every entry is no part of its name.
    QString caption = panel_->Rows().at(row_).caption.trimmed();
    if (caption.startsWith(QLatin1Char('*'))) caption = caption.mid(1).trimmed();
    return caption;
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect entry = panel_->EntryRect(row_);
    return QRect(panel_->mapToGlobal(entry.topLeft()), entry.size());
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    const MenuPanelView::Row& row = panel_->Rows().at(row_);
    const bool shown = row_ >= panel_->FirstVisibleRow() && row_ < panel_->FirstVisibleRow() + panel_->VisibleRows();
    s.invisible = !panel_->isVisible();
    s.offscreen = !shown;
    s.disabled = !row.enabled;
    s.focusable = row.enabled;
    s.selectable = row.enabled;
    s.hasPopup = row.marker;
    const bool hovered = panel_->HoveredRow() == row_;
    s.selected = hovered;
    s.focused = hovered && panel_->hasFocus();
    return s;
  }

  QStringList actionNames() const override {
    return isValid() && panel_->Rows().at(row_).enabled ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && !actionNames().isEmpty()) emit panel_->RowActivated(row_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<MenuPanelView> panel_;
  int row_;
};

// A menu panel: a menu with one item per row.
class MenuPanelAccessible : public QAccessibleWidget {
 public:
  explicit MenuPanelAccessible(MenuPanelView* panel) : QAccessibleWidget(panel, QAccessible::PopupMenu) {}
  ~MenuPanelAccessible() override {
    for (QAccessible::Id id : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    const AccessibleTraits* traits = TraitsOf(widget());
    if (t == QAccessible::Name && traits && traits->name) return traits->name();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(Panel()->Rows().size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    auto found = rows_.constFind(index);
    if (found != rows_.constEnd()) return QAccessible::accessibleInterface(*found);
    auto* row = new MenuRowAccessible(Panel(), index);
    rows_.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* row = child(i);
      if (!row->state().offscreen && row->rect().contains(x, y)) return row;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const std::optional<int> hovered = Panel()->HoveredRow();
    return hovered && Panel()->hasFocus() ? child(*hovered) : nullptr;
  }

 private:
  MenuPanelView* Panel() const { return static_cast<MenuPanelView*>(widget()); }

  mutable QHash<int, QAccessible::Id> rows_;
};

// The message dialog: an alert, named by its title, that says its message.
class MessageAccessible : public QAccessibleWidget {
 public:
  explicit MessageAccessible(MessageDialog* dialog) : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QGuiApplication::applicationDisplayName();
    if (t == QAccessible::Description) return static_cast<MessageDialog*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

QAccessibleInterface* SkinnedAccessibleFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (auto* bar = qobject_cast<SegmentBarView*>(object)) return new StepBarAccessible(bar);
  if (auto* panel = qobject_cast<MenuPanelView*>(object)) return new MenuPanelAccessible(panel);
  if (auto* dialog = qobject_cast<MessageDialog*>(object)) return new MessageAccessible(dialog);
  if (qobject_cast<Announcer*>(object)) return new QAccessibleWidget(widget, QAccessible::Notification);
  // The window's own windows are windows, not bare panes. The main window
  // is known here by its class's name: this layer stays below it, and its
  // interface may be asked for while it is still being built.
  if (object->inherits("veltrax::gui::MainWindow") || qobject_cast<LoadingWindow*>(object) ||
      qobject_cast<ColorChoiceDialog*>(object)) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (qobject_cast<SkinButton*>(object) || qobject_cast<ClickArea*>(object) || qobject_cast<PictureView*>(object)) {
    return new SkinControlAccessible(widget);
  }
  return nullptr;
}

void InstallAccessibleFactory() { QAccessible::installFactory(SkinnedAccessibleFactory); }

bool LockedByPage(const QWidget* control) {
  for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
    const auto* page = qobject_cast<const SkinnedPage*>(w);
    if (!page) continue;
    if (!page->Overlay()->isVisible()) return false;
    // The window buttons stay above the overlay.
    return control != page->Button(QStringLiteral("Mini")) && control != page->Button(QStringLiteral("Exit"));
  }
  return false;
}

void NotifyMenuRowFocus(QWidget* panel, int row) {
  if (!panel->hasFocus()) return;
  QAccessibleEvent focus(panel, QAccessible::Focus);
  focus.setChild(row);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace veltrax::gui
