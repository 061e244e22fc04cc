#include "gui/accessibility/KeyboardNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <array>

#include "gui/engineer/EngineerPage.h"
#include "gui/skin/SkinnedPage.h"
#include "gui/window/WindowChrome.h"

namespace veltrax::gui {

namespace {

// The furniture before and after a page's own controls, in reading order.
constexpr std::array kBefore{"Lang1",  "Lang2", "Lang3",    "Main", "Second", "Adv",
                             "Breath", "Macro", "Engineer", "Save", "Load"};
constexpr std::array kAfter{"Confirm1", "Confirm2", "Confirm3", "Read", "Apply", "Confirm", "Web", "Mini", "Exit"};

// Each page's own controls in reading order; controls not named here follow.
const QStringList& ContentOrder(int page) {
  static const QStringList keys = [] {
    QStringList names;
    for (int n = 1; n <= SkinnedPage::kKeyLabels; ++n) names << QStringLiteral("Key%1").arg(n);
    return names << QStringLiteral("IB_ComboKey1") << QStringLiteral("IB_ComboKey2");
  }();
  static const QStringList advanced = [] {
    QStringList names{QStringLiteral("cbb_DPICount")};
    for (int n = 1; n <= 7; ++n) {
      names << QStringLiteral("Img_DPI%1").arg(n) << QStringLiteral("lbl_DPI%1").arg(n)
            << QStringLiteral("Bar_DPI%1").arg(n) << QStringLiteral("lbl_DPI%1Col").arg(n);
    }
    return names << QStringLiteral("Bar_AIMKey") << QStringLiteral("Edt_Repeat1") << QStringLiteral("Edt_DelayTime1")
                 << QStringLiteral("Bar_Spd") << QStringLiteral("Bar_DbSpd") << QStringLiteral("Bar_ScrSpd")
                 << QStringLiteral("lbl_IsControl") << QStringLiteral("lbl_IsScreen");
  }();
  static const QStringList light = [] {
    QStringList names;
    for (const char* side : {"LEDOn", "LEDOff", "MCPIOn", "MCPIOff", "LCPIOn", "LCPIOff", "SaveKeyMode",
                             "NoSaveKeyMode", "MCULED3Control", "MCULED6Control"}) {
      names << QStringLiteral("lbl_") + QString::fromLatin1(side);
    }
    for (int mode = 1; mode <= 7; ++mode) names << QStringLiteral("lbl_MCULEDMode%1").arg(mode);
    return names << QStringLiteral("Bar_MCULEDStep") << QStringLiteral("Bar_MCULEDNum")
                 << QStringLiteral("IB_Mode1Color") << QStringLiteral("IB_Mode2Color");
  }();
  static const QStringList macro{QStringLiteral("LB_PCMacroName"),    QStringLiteral("Btn_New"),
                                 QStringLiteral("LB_macro"),          QStringLiteral("Btn_Start"),
                                 QStringLiteral("IB_RecDelay"),       QStringLiteral("IB_DelayTime"),
                                 QStringLiteral("Edt_Delay"),         QStringLiteral("IB_NoDelay"),
                                 QStringLiteral("IB_ReleaseStop"),    QStringLiteral("IB_ReleaseContiue"),
                                 QStringLiteral("CB_Insert"),         QStringLiteral("Edt_InsertDelay"),
                                 QStringLiteral("IB_InsertRecDelay"), QStringLiteral("IB_InsertDelayTime"),
                                 QStringLiteral("IB_InsertNoDelay"),  QStringLiteral("edt_XAxisValue"),
                                 QStringLiteral("edt_YAxisValue"),    QStringLiteral("edt_Repeat"),
                                 QStringLiteral("Btn_InsertStart"),   QStringLiteral("Btn_OK"),
                                 QStringLiteral("Btn_Cancel")};
  static const std::array<const QStringList*, 4> orders{&keys, &advanced, &light, &macro};
  return *orders.at(static_cast<size_t>(page - 1));
}

// The page buttons in the bar's order, with their pages.
constexpr std::array<std::pair<const char*, Page>, 6> kPageButtons{{{"Main", Page::ModeA},
                                                                    {"Second", Page::ModeB},
                                                                    {"Adv", Page::Advanced},
                                                                    {"Breath", Page::Light},
                                                                    {"Macro", Page::Macro},
                                                                    {"Engineer", Page::Engineer}}};

// The engineer page's own page buttons, in the same order.
constexpr std::array kEngineerButtons{"Btn_Main_6",   "Btn_Switch_6", "Btn_Adv_6",
                                      "Btn_Breath_6", "Btn_Macro_6",  "Btn_Engineer_6"};

// The engineer page's lower row, left to right.
constexpr std::array kEngineerRow{"Btn_Default", "Btn_ImportBaseMacro", "Btn_Load_6", "Btn_Save_6", "btn_Write"};

bool Takes(const QWidget* control) { return control->focusPolicy() & Qt::TabFocus; }

}  // namespace

KeyboardNavigation::KeyboardNavigation(const AccessibleWindow& window) : QObject(&window.window), window_(window) {
  ChainTabOrder();
  for (int n = 1; n <= 4; ++n) {
    SkinnedPage* page = window_.PageWidget(n);
    page->Overlay()->installEventFilter(this);
    if (window_.pagesLocked()) SetLocked(page, true);
  }
  const std::pair<QKeyCombination, int> steps[] = {{Qt::CTRL | Qt::Key_PageDown, 1},
                                                   {Qt::CTRL | Qt::Key_PageUp, -1},
                                                   {Qt::CTRL | Qt::Key_Tab, 1},
                                                   {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                                   {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1}};
  for (const auto& [keys, step] : steps) {
    auto* shortcut = new QShortcut(QKeySequence(keys), &window_.window);
    connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
  }
  connect(&window_.chrome, &WindowChrome::Clicked, this, [this] { KeepFocusOnPage(); });
  connect(&window_.engineer, &EngineerPage::PageClicked, this, [this] { KeepFocusOnPage(); });
}

void KeyboardNavigation::ChainTabOrder() {
  QList<QWidget*> chain;
  for (int n = 1; n <= 4; ++n) {
    SkinnedPage* page = window_.PageWidget(n);
    for (const char* base : kBefore) chain << page->Button(QString::fromLatin1(base));
    QList<QWidget*> content;
    for (const QString& name : ContentOrder(n)) {
      if (auto* control = page->findChild<QWidget*>(name)) content << control;
    }
    const QList<SkinButton*> furniture = page->Buttons().values();
    for (QWidget* control : page->findChildren<QWidget*>()) {
      auto* button = qobject_cast<SkinButton*>(control);
      const bool ofFurniture = button && furniture.contains(button);
      // Not the inside of a pop-up, such as a drop-down's list.
      const bool inWindow = control->window() == &window_.window;
      if (Takes(control) && inWindow && !ofFurniture && !content.contains(control)) content << control;
    }
    chain << content;
    for (const char* base : kAfter) chain << page->Button(QString::fromLatin1(base));
  }
  // Qt links only controls that take the focus now; those that take it
  // only at times (a level's name, a control of a locked page) are linked
  // all the same.
  QHash<QWidget*, Qt::FocusPolicy> resting;
  for (QWidget* control : chain) {
    if (control->focusPolicy() != Qt::NoFocus) continue;
    resting.insert(control, Qt::NoFocus);
    control->setFocusPolicy(Qt::TabFocus);
  }
  for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  for (auto it = resting.constBegin(); it != resting.constEnd(); ++it) it.key()->setFocusPolicy(it.value());
  // The engineer page's buttons were made in another order than they lie.
  for (size_t i = 1; i < kEngineerRow.size(); ++i) {
    auto* before = window_.engineer.findChild<QWidget*>(QString::fromLatin1(kEngineerRow[i - 1]));
    auto* after = window_.engineer.findChild<QWidget*>(QString::fromLatin1(kEngineerRow[i]));
    if (before && after) QWidget::setTabOrder(before, after);
  }
}

void KeyboardNavigation::StepPage(int step) {
  const int count = static_cast<int>(kPageButtons.size());
  int at = 0;
  while (at < count && kPageButtons[static_cast<size_t>(at)].second != window_.currentPage()) ++at;
  const SkinnedPage* bar = window_.PageWidget(1);
  for (int tried = 1; tried < count; ++tried) {
    const auto& [base, page] = kPageButtons[static_cast<size_t>(((at + step * tried) % count + count) % count)];
    // Only the pages whose buttons the skin shows.
    if (bar->Button(QString::fromLatin1(base))->isHidden()) continue;
    window_.showPage(page);
    if (window_.currentPage() == page) {
      // The focus goes to the new page's button, as a tab would have it.
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      KeepFocusOnPage();
    }
    return;
  }
}

void KeyboardNavigation::KeepFocusOnPage() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus && focus->isVisible()) return;
  const Page current = window_.currentPage();
  size_t index = 0;
  while (index < kPageButtons.size() && kPageButtons[index].second != current) ++index;
  if (index == kPageButtons.size()) return;
  QWidget* button = nullptr;
  if (current == Page::Engineer) {
    button = window_.engineer.findChild<QPushButton*>(QString::fromLatin1(kEngineerButtons[index]));
  } else {
    button = window_.PageWidget(ContainerOf(current))->Button(QString::fromLatin1(kPageButtons[index].first));
  }
  if (button && button->isVisible()) button->setFocus(Qt::ShortcutFocusReason);
}

void KeyboardNavigation::SetLocked(SkinnedPage* page, bool locked) {
  const QWidget* mini = page->Button(QStringLiteral("Mini"));
  const QWidget* exit = page->Button(QStringLiteral("Exit"));
  for (QWidget* control : page->findChildren<QWidget*>()) {
    if (control == mini || control == exit || control == page->Overlay()) continue;
    if (locked && Takes(control) && !parked_.contains(control)) {
      parked_.insert(control, control->focusPolicy());
      control->setFocusPolicy(Qt::NoFocus);
      control->installEventFilter(this);
    } else if (!locked && parked_.contains(control)) {
      // A control whose policy changed meanwhile keeps the new one.
      const Qt::FocusPolicy policy = parked_.take(control);
      if (control->focusPolicy() == Qt::NoFocus) control->setFocusPolicy(policy);
      control->removeEventFilter(this);
    }
  }
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShowToParent || type == QEvent::HideToParent) {
    for (int n = 1; n <= 4; ++n) {
      if (watched == window_.PageWidget(n)->Overlay()) SetLocked(window_.PageWidget(n), type == QEvent::ShowToParent);
    }
    return false;
  }
  // A control that kept the focus while its page locked takes no keys but
  // those that move the focus away.
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && parked_.contains(static_cast<QWidget*>(watched))) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key != Qt::Key_Tab && key != Qt::Key_Backtab;
  }
  return false;
}

}  // namespace veltrax::gui
