#include "gui/keys/KeyPageEditor.h"

#include "gui/engineer/EngineerPage.h"
#include "gui/keys/ComboKeyDialog.h"
#include "gui/keys/FunctionMenuView.h"
#include "gui/skin/ButtonCaptions.h"
#include "gui/skin/LayoutLook.h"
#include "gui/skin/SkinFont.h"
#include "gui/skin/SkinnedPage.h"
#include "keys/KeyFunctionName.h"
#include "macro/BaseMacroBinding.h"
#include "macro/BaseMacroTable.h"
#include "macro/MacroLibraryStore.h"
#include "resources/BuiltInTexts.h"
#include "resources/LayoutTable.h"

namespace veltrax::gui {

namespace {

// The option line's caption starts beside its check picture.
constexpr const char* kOptionIndent = "     ";
constexpr int kOptionLineHeight = 20;

int OptionNumber(ComboKeyOption option) { return option == ComboKeyOption::MiddleKey ? 1 : 2; }

}  // namespace

KeyPageEditor::KeyPageEditor(const PageContext& context, EditedImage image, MacroLibraryStore& library,
                             ButtonCaptions& captions, const Navigation& navigation, SkinnedPage& keyPage,
                             EngineerPage& engineer)
    : QObject(keyPage.window()),
      context_(context),
      image_(std::move(image)),
      library_(library),
      captions_(captions),
      navigation_(navigation),
      keyPage_(keyPage),
      engineer_(engineer),
      window_(*keyPage.window()),
      menus_(new FunctionMenuView(&window_)) {
  menus_->SetMacroNames([this] { return library_.Library().Names(); });
  connect(menus_, &FunctionMenuView::EntryChosen, this, &KeyPageEditor::ChooseEntry);
  connect(menus_, &FunctionMenuView::CombinationChosen, this, &KeyPageEditor::ChooseCombination);
  connect(menus_, &FunctionMenuView::MacroChosen, this, &KeyPageEditor::ChooseBaseMacro);
  for (ComboKeyOption option : {ComboKeyOption::MiddleKey, ComboKeyOption::CpiKey}) {
    connect(OptionLine(option), &SkinButton::Clicked, this, [this, option] { ComboKeyOptionClick(option); });
    connect(OptionPicture(option), &PictureView::Pressed, this, [this, option] { ComboKeyOptionClick(option); });
  }
}

ComboKeyDialog* KeyPageEditor::Dialog() const { return dialog_.data(); }

KeyProfile KeyPageEditor::ProfileOnScreen() const {
  return navigation_.CurrentPage() == Page::ModeB ? KeyProfile::ModeB : KeyProfile::ModeA;
}

SkinButton* KeyPageEditor::OptionLine(ComboKeyOption option) const { return keyPage_.OptionLine(OptionNumber(option)); }

PictureView* KeyPageEditor::OptionPicture(ComboKeyOption option) const {
  return keyPage_.OptionPicture(OptionNumber(option));
}

ButtonAssigner KeyPageEditor::Assigner() {
  ImageState& state = image_();
  return ButtonAssigner(context_.look.texts, state.dataBuf, state.controls.codeTexts);
}

void KeyPageEditor::KeyClick(int label) {
  const std::optional<AssignTarget> target = PageLabelTarget(label, ProfileOnScreen());
  if (!target) return;
  SkinButton* key = keyPage_.KeyLabel(label);
  captions_.EndKeyLabelHover(key);
  menus_->OpenAtLabel(*target, QRect(key->mapTo(&window_, QPoint(0, 0)), key->size()), key);
}

void KeyPageEditor::EngineerKeyClick(int id) {
  const std::optional<AssignTarget> target = EngineerButtonTarget(id);
  QPushButton* button = engineer_.KeyButton(id);
  if (!target || !button) return;
  const QWidget* group = engineer_.KeyGroup(id / 100 - 1);
  const QWidget* tabs = engineer_.Parameters();
  const EngineerFrame frame{tabs->width(), tabs->mapTo(&window_, QPoint(0, 0)).y(), group->y()};
  menus_->OpenAtEngineerButton(*target, button->geometry(), frame, button);
}

void KeyPageEditor::HideAllMenu() { menus_->HideAllMenu(); }

void KeyPageEditor::CloseDialog() {
  if (dialog_) dialog_->reject();
}

// The menus close before a choice is carried out; the target stays known.
std::optional<AssignTarget> KeyPageEditor::TakeTarget() {
  const std::optional<AssignTarget> target = menus_->Cascade().Target();
  HideAllMenu();
  return target;
}

void KeyPageEditor::ChooseEntry(int entryId) {
  const std::optional<AssignTarget> target = TakeTarget();
  if (!target) return;
  const auto aimDpiIndex = static_cast<uint8_t>(image_().controls.AimDpiIndex);
  auto outcome = Assigner().ChooseEntry(*target, entryId, aimDpiIndex);
  if (outcome) Show(*target, outcome.value());
}

void KeyPageEditor::ChooseCombination() {
  const std::optional<AssignTarget> target = TakeTarget();
  if (!target) return;
  // A dialog opened before for another button goes; the new one edits the
  // button it was opened for, whatever is clicked meanwhile.
  if (dialog_) dialog_->deleteLater();
  Skin& skin = context_.skin;
  dialog_ = new ComboKeyDialog(&window_, context_.look.layout, context_.look.texts, context_.look.fontName,
                               [&skin](const QString& name) { return skin.Picture(name); });
  connect(dialog_, &ComboKeyDialog::Confirmed, this,
          [this, target = *target](const ComboResult& result) { ApplyCombination(target, result); });
  dialog_->ShowOver(window_.geometry());
}

void KeyPageEditor::ApplyCombination(const AssignTarget& target, const ComboResult& result) {
  auto outcome = Assigner().ChooseCombination(target, result);
  if (outcome) Show(target, outcome.value());
}

void KeyPageEditor::ChooseBaseMacro(int row) {
  const std::optional<AssignTarget> target = TakeTarget();
  if (!target) return;
  // The base macro slots as the macro working buffer holds them; a bind
  // writes the table back into the buffer.
  MacroWorkingBuffer& area = image_().macroBuffer;
  BaseMacroTable table = ReadAndRefreshMacro(area);
  LibraryMacroSlots baseSlots(library_.Library(), table, area);
  // No free slot: the button keeps its function, without a word.
  if (auto outcome = Assigner().ChooseBaseMacro(*target, row, baseSlots)) Show(*target, *outcome);
}

void KeyPageEditor::Show(const AssignTarget& target, const AssignOutcome& outcome) {
  // The engineer page's buttons show the codes; a page label shows what
  // the choice gave it.
  emit ControlsEdited();
  if (target.source == AssignSource::PageLabel && target.profile == ProfileOnScreen()) {
    captions_.SetButtonCaption(keyPage_.KeyLabel(target.button), FromUtf8Text(outcome.shownName));
  }
  if (!outcome.accepted && !outcome.message.empty()) context_.ShowMessageText(FromUtf8Text(outcome.message));
}

void KeyPageEditor::ApplyLanguage(const LayoutTable& layout, const QString& fontName, const TextTable& texts) {
  RetranslateKeyLabels(texts);
  menus_->ApplyLanguage(layout, fontName, texts);
  const Rgb rgb = SplitColor(layout.Color("Color_C").value_or(0xFFFFFF));
  const QFont font = SkinFont(fontName, layout.IntOr("Size_C", 10) - 1);
  const QSize window = context_.look.baseSize;
  for (ComboKeyOption option : {ComboKeyOption::MiddleKey, ComboKeyOption::CpiKey}) {
    const int k = OptionNumber(option);
    const Placement place = layout.Place("ComboKey" + std::to_string(k), window.width(), window.height());
    SkinButton* line = OptionLine(option);
    line->setFont(font);
    line->SetTextColor(QColor(rgb.r, rgb.g, rgb.b));
    line->SetCaption(QString::fromLatin1(kOptionIndent) + FromUtf8Text(texts.Text(k == 1 ? "Str700" : "Str701")));
    line->resize(line->fontMetrics().horizontalAdvance(line->Caption()) + 8, kOptionLineHeight);
    line->Place(place.x, place.y - 2, place.visible);
    OptionPicture(option)->move(place.x, place.y);
    OptionPicture(option)->setVisible(place.visible);
    line->raise();
  }
}

void KeyPageEditor::RetranslateKeyLabels(const TextTable& texts) {
  const std::array<LanguageTable, 3> tables{LoadLanguageTable(1), LoadLanguageTable(2), LoadLanguageTable(3)};
  const std::array<const TextTable*, 3> all{&tables[0], &tables[1], &tables[2]};
  for (int n = 1; n <= SkinnedPage::kKeyLabels; ++n) {
    SkinButton* key = keyPage_.KeyLabel(n);
    const std::string id = FindTextId(key->Caption().toStdString(), all);
    if (!id.empty()) captions_.SetButtonCaption(key, FromUtf8Text(texts.Text(id)));
  }
}

void KeyPageEditor::ShowKeyLabels() {
  const ImageState& state = image_();
  const BaseMacroNames macroNames = BaseMacroNamesOf(state.macroBuffer);
  for (int n = 1; n <= SkinnedPage::kKeyLabels; ++n) {
    const auto bytes = state.dataBuf.ButtonCode(ProfileOnScreen(), n);
    const KeyFunctionCode code{bytes[0], bytes[1], bytes[2]};
    captions_.SetButtonCaption(keyPage_.KeyLabel(n),
                               FromUtf8Text(KeyFunctionName(code, context_.look.texts, macroNames)));
  }
}

void KeyPageEditor::ShowOptionLines() {
  const EngineerControls& controls = image_().controls;
  Skin& skin = context_.skin;
  for (ComboKeyOption option : {ComboKeyOption::MiddleKey, ComboKeyOption::CpiKey}) {
    const bool on = option == ComboKeyOption::MiddleKey ? controls.cb_MidPress.checked : controls.cb_CPIPress.checked;
    const QString picture = on ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D");
    OptionPicture(option)->SetPicture(picture, skin.Picture(picture));
  }
}

void KeyPageEditor::ComboKeyOptionClick(ComboKeyOption option) {
  HideAllMenu();
  ToggleComboKeyOption(image_().controls, option);
  emit ControlsEdited();
}

}  // namespace veltrax::gui
