#pragma once
// The editing side of the Mode A and Mode B pages: a click on a key label
// opens the function menus for that button of the profile on screen; a
// chosen function, combination or library macro goes through the
// assignment rules into the profile, the label shows it at once, and a
// refusal is said in the window's message dialog. Also the two key-mode
// option lines under the key picture.

#include <QObject>
#include <QPointer>

#include "base/TextTable.h"
#include "gui/skin/PageContext.h"
#include "gui/window/Navigation.h"
#include "keys/ButtonAssigner.h"
#include "keys/KeyPages.h"

namespace veltrax {
class LayoutTable;
class MacroLibraryStore;
}  // namespace veltrax

namespace veltrax::gui {

class ButtonCaptions;
class ComboKeyDialog;
class EngineerPage;
class FunctionMenuView;
class PictureView;
class SkinButton;
class SkinnedPage;

class KeyPageEditor : public QObject {
  Q_OBJECT

 public:
  // keyPage: the page of the key labels and option lines (page 1), whose
  // window holds the menus; engineer: the page of the engineer key buttons;
  // navigation tells which profile is on screen; library: the PC macro
  // library the macro list shows.
  KeyPageEditor(const PageContext& context, EditedImage image, MacroLibraryStore& library, ButtonCaptions& captions,
                const Navigation& navigation, SkinnedPage& keyPage, EngineerPage& engineer);

  FunctionMenuView& Menus() { return *menus_; }
  // The open combination key dialog, or null.
  ComboKeyDialog* Dialog() const;

  // Key1Click .. Key9Click.
  void KeyClick(int label);
  // btn_Key101Click .. btn_Key209Click on the engineer page.
  void EngineerKeyClick(int id);
  void HideAllMenu();
  // Closes the combination key dialog without a result.
  void CloseDialog();
  // The menus' look and captions, the option lines and the key labels'
  // texts, of a language.
  void ApplyLanguage(const LayoutTable& layout, const QString& fontName, const TextTable& texts);
  // The option pictures show the stored option bits.
  void ShowOptionLines();
  // The key labels name the functions of the key profile on screen.
  void ShowKeyLabels();
  // IB_ComboKey1Click, IB_ComboKey2Click.
  void ComboKeyOptionClick(ComboKeyOption option);

 signals:
  // A choice changed the engineer controls: every page shows them.
  void ControlsEdited();

 private:
  void ChooseEntry(int entryId);
  void ChooseCombination();
  void ChooseBaseMacro(int row);
  void ApplyCombination(const AssignTarget& target, const ComboResult& result);
  void Show(const AssignTarget& target, const AssignOutcome& outcome);
  std::optional<AssignTarget> TakeTarget();
  ButtonAssigner Assigner();
  KeyProfile ProfileOnScreen() const;
  // A label that shows a text of the tables takes that text in the
  // language; combination texts and macro names stay.
  void RetranslateKeyLabels(const TextTable& texts);
  SkinButton* OptionLine(ComboKeyOption option) const;
  PictureView* OptionPicture(ComboKeyOption option) const;

  PageContext context_;
  EditedImage image_;
  MacroLibraryStore& library_;
  ButtonCaptions& captions_;
  const Navigation& navigation_;
  SkinnedPage& keyPage_;
  EngineerPage& engineer_;
  // The top-level window the menus and the combination key dialog lie in.
  QWidget& window_;
  FunctionMenuView* menus_;
  QPointer<ComboKeyDialog> dialog_;
};

}  // namespace veltrax::gui
