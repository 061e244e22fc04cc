#include "gui/accessibility/AccessibleTexts.h"

namespace veltrax::gui {

namespace {

AccessibleTexts English(const QString& dpi) {
  AccessibleTexts t;
  t.minimise = QStringLiteral("Minimise");
  t.close = QStringLiteral("Close");
  t.website = QStringLiteral("Web site");
  t.keyLabel = QStringLiteral("Button %1: %2");
  t.functionMenu = QStringLiteral("Functions of button %1");
  t.levelCount = QStringLiteral("Levels");
  t.currentLevel = QStringLiteral("%1 current");
  t.levelColor = QStringLiteral("%1 colour: %2");
  t.fireShots = QStringLiteral("Shots per press");
  t.fireInterval = QString::fromUtf8("Interval (× 8 ms)");
  t.pointerSpeed = QStringLiteral("Pointer speed");
  t.doubleClick = QStringLiteral("Double-click speed");
  t.scrollLines = QStringLiteral("Scroll lines per notch");
  t.precision = QStringLiteral("Enhance pointer precision");
  t.screenPerNotch = QStringLiteral("One screen per notch");
  t.colorNames = {QStringLiteral("Red"),    QStringLiteral("Green"), QStringLiteral("Yellow"), QStringLiteral("Blue"),
                  QStringLiteral("Purple"), QStringLiteral("Cyan"),  QStringLiteral("White")};
  t.ledPower = QStringLiteral("LED");
  t.ledSwitch = QStringLiteral("LED switch (M + %1)").arg(dpi);
  t.modeSwitch = QStringLiteral("Mode switch (L + %1)").arg(dpi);
  t.rememberMode = QStringLiteral("Remember key mode");
  t.brightness = QStringLiteral("Brightness");
  t.on = QStringLiteral("On");
  t.off = QStringLiteral("Off");
  t.save = QStringLiteral("Save");
  t.noSave = QStringLiteral("Don't save");
  t.full = QStringLiteral("Full");
  t.half = QStringLiteral("Half");
  t.choice = QStringLiteral("%1: %2");
  t.mode = QStringLiteral("Mode %1");
  t.lightSpeed = QStringLiteral("Effect speed");
  t.ledCount = QStringLiteral("LED count");
  t.modeA = QStringLiteral("Mode A");
  t.modeB = QStringLiteral("Mode B");
  t.library = QStringLiteral("Macro library");
  t.events = QStringLiteral("Events");
  t.recordDelay = QStringLiteral("Record delay");
  t.defaultDelay = QStringLiteral("Default delay");
  t.noDelay = QStringLiteral("No delay");
  t.releaseStop = QStringLiteral("Release key: stop");
  t.releaseContinue = QStringLiteral("Release key: continue");
  t.contextMenu = QStringLiteral("More");
  t.busy = QStringLiteral("The mouse is busy, please wait");
  t.readDone = QStringLiteral("Read from the mouse");
  t.writeVerified = QStringLiteral("Written to the mouse and verified");
  t.profileSaved = QStringLiteral("Profile saved");
  t.profileLoaded = QStringLiteral("Profile written to the mouse and verified");
  return t;
}

AccessibleTexts TraditionalChinese() {
  AccessibleTexts t;
  t.minimise = QString::fromUtf8("最小化");
  t.close = QString::fromUtf8("關閉");
  t.website = QString::fromUtf8("網站");
  t.keyLabel = QString::fromUtf8("按鍵 %1：%2");
  t.functionMenu = QString::fromUtf8("按鍵 %1 的功能");
  t.levelCount = QString::fromUtf8("段數");
  t.currentLevel = QString::fromUtf8("%1 目前段位");
  t.levelColor = QString::fromUtf8("%1 顏色：%2");
  t.fireShots = QString::fromUtf8("每次連發次數");
  t.fireInterval = QString::fromUtf8("間隔（× 8 毫秒）");
  t.pointerSpeed = QString::fromUtf8("指標速度");
  t.doubleClick = QString::fromUtf8("連按兩下速度");
  t.scrollLines = QString::fromUtf8("滾輪每格捲動行數");
  t.precision = QString::fromUtf8("提高指標準確度");
  t.screenPerNotch = QString::fromUtf8("滾輪每格捲動一頁");
  t.colorNames = {QString::fromUtf8("紅"), QString::fromUtf8("綠"), QString::fromUtf8("黃"), QString::fromUtf8("藍"),
                  QString::fromUtf8("紫"), QString::fromUtf8("青"), QString::fromUtf8("白")};
  t.ledPower = QString::fromUtf8("LED 燈");
  t.ledSwitch = QString::fromUtf8("LED 開關（中鍵 + DPI）");
  t.modeSwitch = QString::fromUtf8("燈效切換（左鍵 + DPI）");
  t.rememberMode = QString::fromUtf8("記住按鍵模式");
  t.brightness = QString::fromUtf8("亮度");
  t.on = QString::fromUtf8("開");
  t.off = QString::fromUtf8("關");
  t.save = QString::fromUtf8("記住");
  t.noSave = QString::fromUtf8("不記住");
  t.full = QString::fromUtf8("全亮");
  t.half = QString::fromUtf8("半亮");
  t.choice = QString::fromUtf8("%1：%2");
  t.mode = QString::fromUtf8("模式 %1");
  t.lightSpeed = QString::fromUtf8("燈效速度");
  t.ledCount = QString::fromUtf8("LED 數量");
  t.modeA = QString::fromUtf8("模式A");
  t.modeB = QString::fromUtf8("模式B");
  t.library = QString::fromUtf8("巨集庫");
  t.events = QString::fromUtf8("事件");
  t.recordDelay = QString::fromUtf8("記錄延遲");
  t.defaultDelay = QString::fromUtf8("預設延遲");
  t.noDelay = QString::fromUtf8("無延遲");
  t.releaseStop = QString::fromUtf8("放開按鍵即停止");
  t.releaseContinue = QString::fromUtf8("放開按鍵後繼續");
  t.contextMenu = QString::fromUtf8("更多");
  t.busy = QString::fromUtf8("滑鼠忙碌中，請稍候");
  t.readDone = QString::fromUtf8("已從滑鼠讀取");
  t.writeVerified = QString::fromUtf8("已寫入滑鼠並驗證");
  t.profileSaved = QString::fromUtf8("設定檔已儲存");
  t.profileLoaded = QString::fromUtf8("設定檔已寫入滑鼠並驗證");
  return t;
}

}  // namespace

const AccessibleTexts& AccessibleTextsOf(int language) {
  static const AccessibleTexts first = English(QStringLiteral("DPI"));
  static const AccessibleTexts second = TraditionalChinese();
  static const AccessibleTexts third = English(QStringLiteral("CPI"));
  return language == 2 ? second : language == 3 ? third : first;
}

}  // namespace veltrax::gui
