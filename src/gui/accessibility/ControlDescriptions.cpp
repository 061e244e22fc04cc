#include "gui/accessibility/ControlDescriptions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "gui/accessibility/AccessibleTexts.h"
#include "gui/accessibility/AccessibleTraits.h"
#include "gui/accessibility/AccessibleWindow.h"
#include "gui/engineer/EngineerPage.h"
#include "gui/keys/FunctionMenuView.h"
#include "gui/settings/SegmentBarView.h"
#include "gui/skin/ClickArea.h"
#include "gui/skin/Furniture.h"
#include "gui/skin/PictureView.h"
#include "gui/skin/SkinnedPage.h"
#include "gui/window/WindowChrome.h"
#include "image/FieldTables.h"
#include "keys/FunctionMenus.h"
#include "settings/LedColors.h"

namespace veltrax::gui {

namespace {

template <class T = QWidget>
T* Find(const QWidget* root, const QString& name) {
  return root->findChild<T*>(name);
}

const AccessibleTexts& TextsOf(const AccessibleWindow* window) { return AccessibleTextsOf(window->Language()); }

// The caption a chrome button shows when it is not rolling under the pointer.
QString SteadyCaption(WindowChrome& chrome, const SkinButton* button) {
  const RollingCaption& rolling = chrome.Rolling();
  if (chrome.LabelRun().isActive() && rolling.Name() == button->objectName()) return rolling.Original().trimmed();
  return button->Caption().trimmed();
}

bool ShowsPicture(const QWidget* picture, const char* name) {
  if (const auto* area = qobject_cast<const ClickArea*>(picture)) return area->PictureName() == QLatin1String(name);
  if (const auto* view = qobject_cast<const PictureView*>(picture)) return view->PictureName() == QLatin1String(name);
  return false;
}

// The name of a swatch's colour: one of the named colours, or its value.
QString ColorName(const ClickArea* swatch, const AccessibleTexts& texts) {
  if (!swatch->Swatch()) return {};
  const QColor c = *swatch->Swatch();
  const RgbColor rgb{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
  if (const std::optional<int> named = NamedColorIndex(rgb)) return texts.colorNames.at(static_cast<size_t>(*named));
  return c.name(QColor::HexRgb).toUpper();
}

void DescribeRadio(QWidget* control, std::function<QString()> name, const QWidget* picture, const char* on) {
  if (!control) return;
  Describe(control, {.role = QAccessible::RadioButton, .name = std::move(name), .checked = [picture, on] {
                       return ShowsPicture(picture, on);
                     }});
}

void DescribeChrome(const AccessibleWindow& window) {
  WindowChrome& chrome = window.chrome;
  const AccessibleWindow* w = &window;
  for (const FurnitureItem& item : FurnitureItems()) {
    const QString base = QString::fromLatin1(item.base);
    for (SkinButton* copy : chrome.Copies(base)) {
      copy->SetKeyboardActivation(true);
      auto steady = [&chrome, copy] { return SteadyCaption(chrome, copy); };
      switch (item.kind) {
        case FurnitureKind::Page:
          Describe(copy, {.role = QAccessible::PageTab, .name = steady, .selected = [&chrome, base] {
                            return chrome.SelectedPageButton() == base;
                          }});
          break;
        case FurnitureKind::Language: {
          const int language = base.mid(4).toInt();
          Describe(copy, {.role = QAccessible::RadioButton, .name = steady, .checked = [w, language] {
                            return w->Language() == language;
                          }});
          break;
        }
        case FurnitureKind::File:
        case FurnitureKind::Action:
          Describe(copy, {.role = QAccessible::Button, .name = steady});
          break;
        case FurnitureKind::Minimise:
          Describe(copy, {.role = QAccessible::Button, .name = [w] { return TextsOf(w).minimise; }});
          break;
        case FurnitureKind::Exit:
          Describe(copy, {.role = QAccessible::Button, .name = [w] { return TextsOf(w).close; }});
          break;
        case FurnitureKind::Web:
          Describe(copy, {.role = QAccessible::Button, .name = [w] { return TextsOf(w).website; }});
          break;
      }
    }
  }
}

void DescribeKeyPage(const AccessibleWindow& window) {
  const AccessibleWindow* w = &window;
  WindowChrome& chrome = window.chrome;
  SkinnedPage* page = window.PageWidget(1);
  for (int n = 1; n <= SkinnedPage::kKeyLabels; ++n) {
    SkinButton* key = page->KeyLabel(n);
    Describe(key, {.role = QAccessible::Button, .hasPopup = true, .name = [w, &chrome, key, n] {
                     return TextsOf(w).keyLabel.arg(n).arg(SteadyCaption(chrome, key));
                   }});
  }
  for (int k = 1; k <= SkinnedPage::kOptionLines; ++k) {
    SkinButton* line = page->OptionLine(k);
    PictureView* picture = page->OptionPicture(k);
    line->SetKeyboardActivation(true);
    Describe(line, {.role = QAccessible::CheckBox,
                    .name = [line] { return line->Caption().trimmed(); },
                    .checked = [picture] { return ShowsPicture(picture, "CbS_E"); }});
  }
}

void DescribeDpiRows(const AccessibleWindow& window, QWidget* page) {
  const AccessibleWindow* w = &window;
  const QLabel* hint = Find<QLabel>(page, QStringLiteral("lbl_DPIHint"));
  auto hintText = [hint] { return hint ? hint->text() : QString(); };
  auto dpiOfStep = [](int step) { return static_cast<double>(kDpiValueTable.at(static_cast<size_t>(step - 1))); };
  for (int n = 1; n <= 7; ++n) {
    auto* label = Find<ClickArea>(page, QStringLiteral("lbl_DPI%1").arg(n));
    auto* check = Find<ClickArea>(page, QStringLiteral("Img_DPI%1").arg(n));
    auto* bar = Find<SegmentBarView>(page, QStringLiteral("Bar_DPI%1").arg(n));
    auto* value = Find<QLabel>(page, QStringLiteral("lbl_DPI%1Value").arg(n));
    auto* color = Find<ClickArea>(page, QStringLiteral("lbl_DPI%1Col").arg(n));
    if (!label || !check || !bar || !value || !color) continue;
    auto level = [label] { return label->Caption().trimmed(); };
    // A level's name adds and removes it where the page has no count choice.
    Describe(label, {.roleNow =
                         [label] {
                           return label->focusPolicy() == Qt::NoFocus ? QAccessible::StaticText : QAccessible::CheckBox;
                         },
                     .name = level,
                     .description = hintText,
                     .checked = [check] { return check->isEnabled(); }});
    Describe(check, {.role = QAccessible::RadioButton,
                     .name = [w, level] { return TextsOf(w).currentLevel.arg(level()); },
                     .checked = [check] { return ShowsPicture(check, "CbS_E"); }});
    Describe(bar, {.name = level, .description = hintText, .stepValue = dpiOfStep, .valueText = [value] {
                     return value->text();
                   }});
    Describe(color, {.role = QAccessible::Button, .name = [w, level, color] {
                       return TextsOf(w).levelColor.arg(level(), ColorName(color, TextsOf(w)));
                     }});
  }
  auto* aim = Find<SegmentBarView>(page, QStringLiteral("Bar_AIMKey"));
  const QLabel* aimLabel = Find<QLabel>(page, QStringLiteral("lbl_AIMKey"));
  const QLabel* aimValue = Find<QLabel>(page, QStringLiteral("lbl_AIMKeyValue"));
  if (aim && aimLabel && aimValue) {
    Describe(aim, {.name = [aimLabel] { return aimLabel->text(); },
                   .stepValue = dpiOfStep,
                   .valueText = [aimValue] { return aimValue->text(); }});
  }
}

void DescribePointerPanel(const AccessibleWindow& window, QWidget* page) {
  const AccessibleWindow* w = &window;
  const std::pair<const char*, QString AccessibleTexts::*> bars[] = {{"Bar_Spd", &AccessibleTexts::pointerSpeed},
                                                                     {"Bar_DbSpd", &AccessibleTexts::doubleClick},
                                                                     {"Bar_ScrSpd", &AccessibleTexts::scrollLines}};
  for (const auto& [name, text] : bars) {
    if (auto* bar = Find<SegmentBarView>(page, QString::fromLatin1(name))) {
      Describe(bar, {.name = [w, text] { return TextsOf(w).*text; }});
    }
  }
  const std::tuple<const char*, const char*, QString AccessibleTexts::*> switches[] = {
      {"lbl_IsControl", "Img_IsControl", &AccessibleTexts::precision},
      {"lbl_IsScreen", "Img_IsScreen", &AccessibleTexts::screenPerNotch}};
  for (const auto& [labelName, pictureName, text] : switches) {
    auto* label = Find(page, QString::fromLatin1(labelName));
    const QWidget* picture = Find(page, QString::fromLatin1(pictureName));
    if (!label || !picture) continue;
    Describe(label, {.role = QAccessible::CheckBox,
                     .name = [w, text] { return TextsOf(w).*text; },
                     .checked = [picture] { return ShowsPicture(picture, "CbS_E"); }});
  }
}

void DescribeLightPage(const AccessibleWindow& window, QWidget* page) {
  const AccessibleWindow* w = &window;
  using T = QString AccessibleTexts::*;
  const std::tuple<const char*, T, T> sides[] = {
      {"LEDOn", &AccessibleTexts::ledPower, &AccessibleTexts::on},
      {"LEDOff", &AccessibleTexts::ledPower, &AccessibleTexts::off},
      {"MCPIOn", &AccessibleTexts::ledSwitch, &AccessibleTexts::on},
      {"MCPIOff", &AccessibleTexts::ledSwitch, &AccessibleTexts::off},
      {"LCPIOn", &AccessibleTexts::modeSwitch, &AccessibleTexts::on},
      {"LCPIOff", &AccessibleTexts::modeSwitch, &AccessibleTexts::off},
      {"SaveKeyMode", &AccessibleTexts::rememberMode, &AccessibleTexts::save},
      {"NoSaveKeyMode", &AccessibleTexts::rememberMode, &AccessibleTexts::noSave},
      {"MCULED3Control", &AccessibleTexts::brightness, &AccessibleTexts::full},
      {"MCULED6Control", &AccessibleTexts::brightness, &AccessibleTexts::half}};
  for (const auto& [name, title, side] : sides) {
    const QString suffix = QString::fromLatin1(name);
    DescribeRadio(
        Find(page, QStringLiteral("lbl_") + suffix),
        [w, title, side] { return TextsOf(w).choice.arg(TextsOf(w).*title, TextsOf(w).*side); },
        Find(page, QStringLiteral("Img_") + suffix), "RdS_E");
  }
  for (int mode = 1; mode <= 7; ++mode) {
    DescribeRadio(
        Find(page, QStringLiteral("lbl_MCULEDMode%1").arg(mode)), [w, mode] { return TextsOf(w).mode.arg(mode); },
        Find(page, QStringLiteral("Img_MCULEDMode%1").arg(mode)), "RdS_E");
  }
  const std::pair<const char*, QString AccessibleTexts::*> bars[] = {{"Bar_MCULEDStep", &AccessibleTexts::lightSpeed},
                                                                     {"Bar_MCULEDNum", &AccessibleTexts::ledCount}};
  for (const auto& [name, text] : bars) {
    auto* bar = Find<SegmentBarView>(page, QString::fromLatin1(name));
    if (!bar) continue;
    // The numbers under the bar say what each step means.
    Describe(bar, {.name = [w, text] { return TextsOf(w).*text; },
                   .valueText =
                       [bar] {
                         const QLabel* number = bar->Shown() > 0 ? bar->Number(bar->Shown()) : nullptr;
                         return number ? number->text() : QString();
                       }});
  }
  const std::pair<const char*, QString AccessibleTexts::*> swatches[] = {{"IB_Mode1Color", &AccessibleTexts::modeA},
                                                                         {"IB_Mode2Color", &AccessibleTexts::modeB}};
  for (const auto& [name, mode] : swatches) {
    auto* swatch = Find<ClickArea>(page, QString::fromLatin1(name));
    if (!swatch) continue;
    Describe(swatch, {.role = QAccessible::Button, .name = [w, mode, swatch] {
                        return TextsOf(w).levelColor.arg(TextsOf(w).*mode, ColorName(swatch, TextsOf(w)));
                      }});
  }
}

void DescribeMacroPage(const AccessibleWindow& window, QWidget* page) {
  const AccessibleWindow* w = &window;
  const std::tuple<const char*, const char*, QString AccessibleTexts::*> choices[] = {
      {"IB_RecDelay", "LED_RecDelay", &AccessibleTexts::recordDelay},
      {"IB_DelayTime", "LED_DelayTime", &AccessibleTexts::defaultDelay},
      {"IB_NoDelay", "LED_NoDelay", &AccessibleTexts::noDelay},
      {"IB_ReleaseStop", "Img_ReleaseStop", &AccessibleTexts::releaseStop},
      {"IB_ReleaseContiue", "Img_ReleaseContiue", &AccessibleTexts::releaseContinue}};
  for (const auto& [label, picture, text] : choices) {
    DescribeRadio(
        Find(page, QString::fromLatin1(label)), [w, text] { return TextsOf(w).*text; },
        Find(page, QString::fromLatin1(picture)), "RdS_E");
  }
  // The insert box's options carry their captions.
  for (const char* name : {"InsertRecDelay", "InsertDelayTime", "InsertNoDelay"}) {
    auto* label = Find<SkinButton>(page, QStringLiteral("IB_") + QString::fromLatin1(name));
    DescribeRadio(
        label, [label] { return label->Caption().trimmed(); },
        Find(page, QStringLiteral("LED_") + QString::fromLatin1(name)), "RdS_E");
  }
  for (const char* name : {"Pnl_PCMacroName", "Pnl_Macro"}) {
    if (QWidget* menu = Find(&window.window, QString::fromLatin1(name))) {
      Describe(menu, {.name = [w] { return TextsOf(w).contextMenu; }});
    }
  }
}

// The main function menu is named for the button it was opened for, a
// submenu like the entry that opens it.
void DescribeFunctionMenus(const AccessibleWindow& window) {
  const AccessibleWindow* w = &window;
  FunctionMenuView& menus = window.menus;
  Describe(menus.Panel(MenuPanel::Main), {.name = [w, &menus] {
             const std::optional<AssignTarget> target = menus.Cascade().Target();
             return TextsOf(w).functionMenu.arg(target ? target->button : 0);
           }});
  for (MenuPanel parent : {MenuPanel::Main, MenuPanel::Special}) {
    for (const MenuEntry& entry : MenuEntries(parent)) {
      if (entry.kind != MenuEntryKind::Group) continue;
      const std::string id(entry.nameId);
      Describe(menus.Panel(entry.opens), {.name = [w, id] { return w->Text(id.c_str()); }});
    }
  }
}

void Name(QWidget* control, const QString& name) {
  if (control && control->accessibleName() != name) control->setAccessibleName(name);
}

}  // namespace

void DescribeWindowControls(const AccessibleWindow& window) {
  DescribeChrome(window);
  DescribeKeyPage(window);
  DescribeDpiRows(window, window.PageWidget(2));
  DescribePointerPanel(window, window.PageWidget(2));
  DescribeLightPage(window, window.PageWidget(3));
  DescribeMacroPage(window, window.PageWidget(4));
  DescribeFunctionMenus(window);
}

void NameStandardControls(const AccessibleWindow& window) {
  const AccessibleTexts& texts = TextsOf(&window);
  const QWidget* advanced = window.PageWidget(2);
  Name(Find(advanced, QStringLiteral("cbb_DPICount")), texts.levelCount);
  Name(Find(advanced, QStringLiteral("Edt_Repeat1")), texts.fireShots);
  Name(Find(advanced, QStringLiteral("Edt_DelayTime1")), texts.fireInterval);
  const QWidget* macro = window.PageWidget(4);
  Name(Find(macro, QStringLiteral("LB_PCMacroName")), texts.library);
  Name(Find(macro, QStringLiteral("LB_macro")), texts.events);
  Name(Find(macro, QStringLiteral("Edt_Delay")), texts.defaultDelay);
  Name(Find(macro, QStringLiteral("CB_Insert")), window.Text("Str409"));
  Name(Find(macro, QStringLiteral("Edt_InsertDelay")), window.Text("Str417"));
  Name(Find(macro, QStringLiteral("edt_XAxisValue")), window.Text("Str444"));
  Name(Find(macro, QStringLiteral("edt_YAxisValue")), window.Text("Str445"));
  Name(Find(macro, QStringLiteral("edt_Repeat")), window.Text("Str448"));
  EngineerPage* engineer = &window.engineer;
  Name(Find(engineer, QStringLiteral("Btn_Close")), texts.close);
  // The tab control is no stop of its own: its tab bar is.
  engineer->Parameters()->setFocusPolicy(Qt::NoFocus);
}

void DescribeDialog(QWidget* dialog, int language) {
  const AccessibleTexts& texts = AccessibleTextsOf(language);
  if (dialog->objectName() == QLatin1String("FormLoadingUI")) {
    Name(dialog, texts.busy);
    return;
  }
  // The skinned buttons of a dialog take the keyboard; a cross closes it.
  for (SkinButton* button : dialog->findChildren<SkinButton*>()) {
    button->SetKeyboardActivation(true);
    if (button->Caption().isEmpty()) Name(button, texts.close);
  }
  // A dialog's one field is named like the dialog.
  const QString title = dialog->windowTitle();
  for (const char* field : {"Edt_Assembly", "edt_Input"}) Name(Find(dialog, QString::fromLatin1(field)), title);
  if (dialog->objectName() == QLatin1String("Form4")) {
    if (const QLabel* caption = Find<QLabel>(dialog, QStringLiteral("lbl_Title"))) Name(dialog, caption->text());
    for (int k = 1; k <= 7; ++k) {
      auto* swatch = Find<ClickArea>(dialog, QStringLiteral("cs_DPI%1Col").arg(k));
      const QWidget* mark = Find(dialog, QStringLiteral("Img_Mark%1").arg(k));
      if (!swatch || !mark) continue;
      Describe(swatch, {.role = QAccessible::CheckBox,
                        .name = [swatch, language] { return ColorName(swatch, AccessibleTextsOf(language)); },
                        .checked = [mark] { return ShowsPicture(mark, "CbS_E"); }});
    }
  }
}

}  // namespace veltrax::gui
