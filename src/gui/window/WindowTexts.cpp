#include "gui/window/WindowTexts.h"

namespace veltrax::gui {

namespace {

WindowTexts English() {
  return {
      QStringLiteral("(simulated mouse)"),
      QStringLiteral("Settings not applied"),
      QStringLiteral("The pages hold settings that the mouse does not have yet. Apply them to the mouse before "
                     "closing?"),
      QStringLiteral("Discard"),
  };
}

WindowTexts TraditionalChinese() {
  return {
      QString::fromUtf8("（模擬滑鼠）"),
      QString::fromUtf8("設定尚未套用"),
      QString::fromUtf8("頁面上的設定尚未寫入滑鼠。要在關閉前套用到滑鼠嗎？"),
      QString::fromUtf8("捨棄"),
  };
}

}  // namespace

const WindowTexts& WindowTextsOf(int language) {
  static const WindowTexts english = English();
  static const WindowTexts chinese = TraditionalChinese();
  return language == 2 ? chinese : english;
}

}  // namespace veltrax::gui
