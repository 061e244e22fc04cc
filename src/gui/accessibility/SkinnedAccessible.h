#pragma once
// The accessible interfaces of the skinned controls, which Qt knows only as
// plain widgets: skinned buttons, click areas and pictures, the step bars
// (sliders with a value), the menu panels (menus with one item per row
// they draw), the message dialog (an alert) and the announcer.

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace veltrax::gui {

// Makes Qt ask for these interfaces; call once, after the QApplication
// exists and before the first window.
void InstallAccessibleFactory();

// The factory itself (what InstallAccessibleFactory installs).
QAccessibleInterface* SkinnedAccessibleFactory(const QString& className, QObject* object);

// Whether a control lies on a locked page (under its overlay); the window
// buttons never are.
bool LockedByPage(const QWidget* control);

// Tells assistive technology that row `row` of a menu panel has the
// keyboard focus now.
void NotifyMenuRowFocus(QWidget* panel, int row);

}  // namespace veltrax::gui
