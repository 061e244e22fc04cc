#pragma once
// Which role each control of the window has and how it is named, in the
// window's current language: the skinned controls get traits that are
// read when asked; the plain Qt controls get names, set again whenever the
// language changes; a dialog's controls are named when it appears.

class QWidget;

namespace veltrax::gui {

struct AccessibleWindow;

// Once, when the window has been built: traits for every skinned control,
// and the keyboard for every button of the window furniture.
void DescribeWindowControls(const AccessibleWindow& window);
// After every language switch: the names of the plain Qt controls.
void NameStandardControls(const AccessibleWindow& window);
// A dialog of the window (or the loading window) as it shows.
void DescribeDialog(QWidget* dialog, int language);

}  // namespace veltrax::gui
