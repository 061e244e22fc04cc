// What assistive technology is told of the window: roles, names in the
// language, states and values of the skinned controls, the menus' items,
// the keyboard's way through the window, and the announcements.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "Captions.h"
#include "WindowFixture.h"
#include "gui/accessibility/AccessibleTexts.h"
#include "gui/accessibility/Announcer.h"
#include "gui/keys/FunctionMenuView.h"
#include "gui/keys/KeyPageEditor.h"
#include "gui/keys/MenuPanelView.h"
#include "gui/window/WindowChrome.h"

namespace veltrax::gui {
namespace {

class AccessibilityTest : public WindowTest {
 protected:
  QAccessibleInterface* Of(const QString& name) const {
    QWidget* widget = Widget(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }
  QString NameOf(const QString& name) const { return Of(name)->text(QAccessible::Name); }
  Announcer* Announcements() const { return window_->findChild<Announcer*>(QStringLiteral("Announcer")); }
  // The keyboard goes to the window.
  void Activate() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(to, &press);
    QCoreApplication::processEvents();
  }

  // The controls of the visible page a user can operate that lack a role
  // or a name.
  QStringList Unnamed() const {
    QStringList unnamed;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QAccessible::State s = child->state();
        const bool acts = child->actionInterface() && !child->actionInterface()->actionNames().isEmpty();
        const bool control = !s.disabled && (s.focusable || acts);
        const QAccessible::Role role = child->role();
        if (control && (role == QAccessible::Client || role == QAccessible::NoRole ||
                        child->text(QAccessible::Name).trimmed().isEmpty())) {
          unnamed << (child->object() ? child->object()->objectName() : QStringLiteral("row %1").arg(i));
        }
        walk(child);
      }
    };
    walk(QAccessible::queryAccessibleInterface(window_.get()));
    return unnamed;
  }
};

TEST_F(AccessibilityTest, SkinnedControlsHaveRolesAndNamesInTheLanguage) {
  ConnectMouse();
  struct Case {
    const char* control;
    QAccessible::Role role;
    const char* names[3];
  };
  const Case cases[] = {
      {"Btn_Apply_1", QAccessible::Button, {"Apply", "套用", "Apply"}},
      {"Btn_Exit_2", QAccessible::Button, {"Close", "關閉", "Close"}},
      {"Btn_Mini_1", QAccessible::Button, {"Minimise", "最小化", "Minimise"}},
      {"Btn_Adv_1", QAccessible::PageTab, {"Advanced", "進階設定", "Advanced"}},
      {"Btn_Lang1_1", QAccessible::RadioButton, {"English", "English", "Japanese"}},
      {"Key3", QAccessible::Button, {"Button 3: Right Key", "按鍵 3：右鍵", "Button 3: Right Key"}},
      {"Bar_DPI2", QAccessible::Slider, {"DPI 2", "DPI 2", "CPI 2"}},
      {"lbl_IsControl",
       QAccessible::CheckBox,
       {"Enhance pointer precision", "提高指標準確度", "Enhance pointer precision"}},
      {"lbl_LEDOff", QAccessible::RadioButton, {"LED: Off", "LED 燈：關", "LED: Off"}},
      {"IB_NoDelay", QAccessible::RadioButton, {"No delay", "無延遲", "No delay"}},
  };
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window_.get())->role(), QAccessible::Window);
  for (int language = 1; language <= 3; ++language) {
    window_->LanguageButtonClick(language);
    for (const Case& c : cases) {
      QAccessibleInterface* control = Of(QString::fromLatin1(c.control));
      EXPECT_EQ(control->role(), c.role) << c.control;
      EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(c.names[language - 1]))
          << c.control << " in language " << language;
    }
  }
}

TEST_F(AccessibilityTest, EveryShownControlOfEveryPageHasARoleAndAName) {
  ConnectMouse();
  for (int language = 1; language <= 3; ++language) {
    window_->LanguageButtonClick(language);
    for (Page page : {Page::ModeA, Page::ModeB, Page::Advanced, Page::Light, Page::Macro, Page::Engineer}) {
      window_->PageButtonClick(page);
      EXPECT_EQ(Unnamed(), QStringList()) << "page " << static_cast<int>(page) << ", language " << language;
    }
  }
}

TEST_F(AccessibilityTest, StatesFollowTheWindow) {
  // Locked until the mouse is found: disabled, and no key reaches a control.
  EXPECT_TRUE(Of("Key1")->state().disabled);
  EXPECT_FALSE(Of("Btn_Exit_1")->state().disabled);
  Key(Widget("Key1"), Qt::Key_Return);
  EXPECT_FALSE(window_->KeyEditor().Menus().Panel(MenuPanel::Main)->isVisible());
  ConnectMouse();
  EXPECT_FALSE(Of("Key1")->state().disabled);
  EXPECT_TRUE(Of("Key1")->state().hasPopup);
  EXPECT_TRUE(Of("Btn_Main_1")->state().selected);
  EXPECT_FALSE(Of("Btn_Adv_1")->state().selected);
  EXPECT_TRUE(Of("Btn_Lang1_1")->state().checked);
  window_->PageButtonClick(Page::Advanced);
  EXPECT_TRUE(Of("Btn_Adv_2")->state().selected);
  // A rolling caption is no name: the name stays whole.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(Button("Btn_Read_2"), &enter);
  window_->Chrome().LabelRunTimer();
  EXPECT_NE(Button("Btn_Read_2")->Caption(), "Read");
  EXPECT_EQ(NameOf("Btn_Read_2"), "Read");
}

TEST_F(AccessibilityTest, AStepBarIsASliderWithTheValueItStandsFor) {
  ConnectMouse();
  window_->PageButtonClick(Page::Advanced);
  QAccessibleInterface* bar = Of("Bar_DPI2");
  QAccessibleValueInterface* value = bar->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 1600);
  EXPECT_EQ(bar->text(QAccessible::Value), "1600");
  EXPECT_EQ(value->minimumValue().toInt(), 500);
  EXPECT_EQ(value->maximumValue().toInt(), 6400);
  value->setCurrentValue(2100);
  EXPECT_EQ(value->currentValue().toInt(), 2000);
  bar->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(value->currentValue().toInt(), 2400);
  EXPECT_EQ(bar->childCount(), 0);
}

TEST_F(AccessibilityTest, AMenuPanelHasAnItemPerRowThatChoosesIt) {
  ConnectMouse();
  Activate();
  Button("Key3")->setFocus(Qt::TabFocusReason);
  Key(Button("Key3"), Qt::Key_Return);
  MenuPanelView* main = window_->KeyEditor().Menus().Panel(MenuPanel::Main);
  ASSERT_TRUE(main->hasFocus());
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(main);
  EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(menu->text(QAccessible::Name), "Functions of button 3");
  ASSERT_EQ(menu->childCount(), static_cast<int>(main->Rows().size()));
  QAccessibleInterface* first = menu->child(0);
  EXPECT_EQ(first->role(), QAccessible::MenuItem);
  EXPECT_EQ(first->text(QAccessible::Name), "Standard Mouse Key");
  EXPECT_TRUE(first->state().hasPopup);
  EXPECT_EQ(menu->child(0), first);
  EXPECT_EQ(menu->indexOfChild(first), 0);
  Key(main, Qt::Key_Down);
  EXPECT_EQ(menu->focusChild(), first);
  EXPECT_TRUE(first->state().focused);
  Key(main, Qt::Key_Right);
  QAccessibleInterface* keys =
      QAccessible::queryAccessibleInterface(window_->KeyEditor().Menus().Panel(MenuPanel::MouseKey));
  EXPECT_EQ(keys->text(QAccessible::Name), "Standard Mouse Key");
  for (int i = 0; i < keys->childCount(); ++i) {
    if (keys->child(i)->text(QAccessible::Name) != "Middle Key") continue;
    keys->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  EXPECT_EQ(NameOf("Key3"), "Button 3: Middle Key");
  // The keyboard goes on from the label the menu was opened for.
  EXPECT_EQ(QApplication::focusWidget(), Button("Key3"));
}

TEST_F(AccessibilityTest, TabRunsInReadingOrderAndCtrlPageDownStepsThePages) {
  ConnectMouse();
  Activate();
  Button("Btn_Lang1_1")->setFocus(Qt::TabFocusReason);
  QStringList order;
  for (QWidget* at = Button("Btn_Lang1_1"); order.size() < 30; at = at->nextInFocusChain()) {
    if (at->isVisible() && (at->focusPolicy() & Qt::TabFocus)) order << at->objectName();
  }
  const QStringList expected{"Btn_Lang1_1",  "Btn_Lang2_1", "Btn_Lang3_1", "Btn_Main_1", "Btn_Second_1", "Btn_Adv_1",
                             "Btn_Breath_1", "Btn_Macro_1", "Btn_Save_1",  "Btn_Load_1", "Key1",         "Key2",
                             "Key3",         "Key4",        "Key5",        "Key6"};
  EXPECT_EQ(order.mid(0, expected.size()), expected);
  const qsizetype read = order.indexOf(QStringLiteral("Btn_Read_1"));
  ASSERT_GT(read, 0);
  EXPECT_EQ(order.mid(read - 3, 7), (QStringList{"Btn_Confirm1_1", "Btn_Confirm2_1", "Btn_Confirm3_1", "Btn_Read_1",
                                                 "Btn_Apply_1", "Btn_Mini_1", "Btn_Exit_1"}));

  auto step = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); };
  step(Qt::Key_PageDown);
  EXPECT_EQ(window_->CurrentPage(), Page::ModeB);
  step(Qt::Key_PageDown);
  EXPECT_EQ(window_->CurrentPage(), Page::Advanced);
  EXPECT_EQ(QApplication::focusWidget(), Button("Btn_Adv_2"));
  step(Qt::Key_PageUp);
  step(Qt::Key_PageUp);
  step(Qt::Key_PageUp);
  // Round from Mode A to the last page the skin shows.
  EXPECT_EQ(window_->CurrentPage(), Page::Macro);
  EXPECT_EQ(QApplication::focusWidget(), Button("Btn_Macro_4"));
}

TEST_F(AccessibilityTest, TheWindowSaysTheMouseIsBusyAndThatAWriteWasVerified) {
  ConnectMouse();
  QStringList said;
  QObject::connect(Announcements(), &Announcer::Said, [&said](const QString& text) { said << text; });
  RunFlow(DeviceFlow::Apply);
  EXPECT_EQ(said, (QStringList{"The mouse is busy, please wait", "Written to the mouse and verified"}));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Announcements())->role(), QAccessible::Notification);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&loading_)->text(QAccessible::Name),
            "The mouse is busy, please wait");
}

// The status line is a label a screen reader reads whole, also where it
// shows a long reason cut short; no Tab stop.
TEST_F(AccessibilityTest, TheStatusLineIsALabelReadWhole) {
  auto* status = window_->findChild<QLabel*>(QStringLiteral("lbl_Status"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->focusPolicy(), Qt::NoFocus);
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
  EXPECT_EQ(line->role(), QAccessible::StaticText);
  window_->LanguageButtonClick(2);
  EXPECT_EQ(line->text(QAccessible::Name), QString::fromUtf8("（模擬滑鼠）   找不到指定的裝置"));
  window_->LanguageButtonClick(1);
  mouse_.Faults().denied = true;
  mouse_.Faults().extraInterfaces = 1;
  Tick();
  ASSERT_FALSE(status->toolTip().isEmpty());
  EXPECT_EQ(line->text(QAccessible::Name), status->toolTip());
}

TEST_F(AccessibilityTest, TheEngineerPageButtonsRunLeftToRight) {
  ConnectMouse();
  window_->PageButtonClick(Page::Engineer);
  QWidget* import = Widget("Btn_ImportBaseMacro");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(import)->role(), QAccessible::Button);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(import)->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(Widget("Btn_Default")->nextInFocusChain(), import);
  QStringList row;
  for (QWidget* at = import; row.size() < 4; at = at->nextInFocusChain()) {
    if (at->focusPolicy() & Qt::TabFocus) row << at->objectName();
  }
  EXPECT_EQ(row, (QStringList{"Btn_ImportBaseMacro", "Btn_Load_6", "Btn_Save_6", "btn_Write"}));
}

// The question before closing with settings not applied: an alert named by
// its title that says the question, whose buttons say what they do, in the
// window's language; Tab runs through them as they lie, Escape cancels.
TEST_F(AccessibilityTest, TheCloseQuestionIsAnAlertOfNamedButtons) {
  ConnectMouse();
  window_->SetDialogs(std::make_unique<WidgetDialogs>(window_.get(), [](const QString&) { return QPixmap(); }));
  window_->LanguageButtonClick(2);
  window_->State().controls.cb_FireCount.Select(7);  // not applied
  QString title;
  QString question;
  QStringList buttons;
  QStringList tabs;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(box);
    EXPECT_EQ(dialog->role(), QAccessible::AlertMessage);
    title = dialog->text(QAccessible::Name);
    question = dialog->text(QAccessible::Value);
    QList<QPushButton*> shown = box->findChildren<QPushButton*>();
    std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    for (QPushButton* button : shown) {
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button);
      EXPECT_EQ(control->role(), QAccessible::Button);
      buttons << control->text(QAccessible::Name);
    }
    for (QWidget* at = shown.front(); tabs.size() < shown.size(); at = at->nextInFocusChain()) {
      if (qobject_cast<QPushButton*>(at)) tabs << QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name);
    }
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(title, QString::fromUtf8("設定尚未套用"));
  EXPECT_EQ(question, QString::fromUtf8("頁面上的設定尚未寫入滑鼠。要在關閉前套用到滑鼠嗎？"));
  EXPECT_EQ(tabs, buttons);
  QStringList words{window_->Text("Str001"), QString::fromUtf8("捨棄"), window_->Text("Str512")};
  words.sort();
  buttons.sort();
  EXPECT_EQ(buttons, words);
}

// The names of controls whose captions the pictures carry are the
// pictures' own words.
TEST(AccessibleTextsTest, NamesAreThePicturesWords) {
  for (int language = 1; language <= 3; ++language) {
    const AccessibleTexts& ours = AccessibleTextsOf(language);
    const skingen::Captions& pictures = skingen::CaptionsOf(language);
    const std::pair<QString, QString> same[] = {{ours.fireShots, pictures.fireShots},
                                                {ours.fireInterval, pictures.fireInterval},
                                                {ours.pointerSpeed, pictures.pointerSpeed},
                                                {ours.doubleClick, pictures.doubleClick},
                                                {ours.scrollLines, pictures.scrollLines},
                                                {ours.precision, pictures.precision},
                                                {ours.screenPerNotch, pictures.screenPerNotch},
                                                {ours.ledPower, pictures.ledPower},
                                                {ours.ledSwitch, pictures.ledSwitch},
                                                {ours.modeSwitch, pictures.modeSwitch},
                                                {ours.rememberMode, pictures.rememberMode},
                                                {ours.brightness, pictures.brightness},
                                                {ours.on, pictures.on},
                                                {ours.off, pictures.off},
                                                {ours.save, pictures.save},
                                                {ours.noSave, pictures.noSave},
                                                {ours.full, pictures.full},
                                                {ours.half, pictures.half},
                                                {ours.mode.arg(1), pictures.mode + QStringLiteral("1")},
                                                {ours.lightSpeed, pictures.lightSpeed},
                                                {ours.ledCount, pictures.ledCount},
                                                {ours.modeA, pictures.modeA},
                                                {ours.modeB, pictures.modeB},
                                                {ours.library, pictures.library},
                                                {ours.events, pictures.events},
                                                {ours.recordDelay, pictures.recordDelay},
                                                {ours.defaultDelay, pictures.defaultDelay},
                                                {ours.noDelay, pictures.noDelay},
                                                {ours.releaseStop, pictures.releaseStop},
                                                {ours.releaseContinue, pictures.releaseContinue}};
    for (const auto& [name, caption] : same) {
      EXPECT_EQ(name.compare(caption, Qt::CaseInsensitive), 0)
          << "language " << language << ": " << name.toStdString() << " / " << caption.toStdString();
    }
  }
}

}  // namespace
}  // namespace veltrax::gui
