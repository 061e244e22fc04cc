#pragma once
// The main window (TForm1): one frameless window shaped by its background,
// showing one page at a time. It composes the pages, the chrome and the
// dialogs and owns the working state of the whole run: each page gets a
// narrow context (PageContext and the state it edits) and tells the window
// of its edits by signals.

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "app/ConnectionWatch.h"
#include "app/ImageFlows.h"
#include "gui/skin/PageContext.h"
#include "gui/skin/Skin.h"
#include "gui/window/Navigation.h"
#include "gui/window/QtTranslations.h"
#include "macro/MacroLibraryStore.h"
#include "resources/GlobalOptions.h"
#include "resources/PictureStore.h"

namespace veltrax {
class DeviceLink;
class Sleeper;
}  // namespace veltrax

namespace veltrax::gui {

class AdvancedPage;
class EngineerPage;
class InputBlocker;
class KeyPageEditor;
class LightPage;
class LoadingWindow;
class MacroPage;
class SkinnedPage;
class FlowRunner;
class UserDialogs;
class WindowChrome;
class WindowDragger;
class WindowFlowSide;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "VELTRAX Gaming Mouse v1.0";

  // Runs FormCreate. sleeper times the flows' pauses; simulated only
  // changes the caption.
  MainWindow(DeviceLink& link, Sleeper& sleeper, bool simulated);
  ~MainWindow() override;

  // The loading window is created after the main window.
  void SetLoadingWindow(LoadingWindow* loading);
  // The dialogs the window and its pages open (tests answer instead).
  void SetDialogs(std::unique_ptr<UserDialogs> dialogs);
  // veltrax --engineer: the Engineer page buttons, hidden in the shipped
  // skin, are shown at 10, 10 for production lines and service.
  void ShowEngineerButtons();

  // Page and language buttons (any copy).
  void PageButtonClick(Page page);
  void LanguageButtonClick(int language);
  // A device button of any copy (with its pressed look); dropped while a
  // flow runs.
  void StartFlow(DeviceFlow flow);
  // The connection watch's tick.
  void DevTimerTimer();
  // Runs the event loop until no device flow runs.
  void WaitForFlows();
  void UnlockPages();
  // Closes the function menus and the macro page's context panels (a page
  // switch, a click elsewhere, a flow).
  void HideAllMenu();

  Page CurrentPage() const { return navigation_.CurrentPage(); }
  int CurrentLanguage() const { return look_.language; }
  const QString& ApplicationTitle() const { return applicationTitle_; }
  QSize BaseSize() const { return look_.baseSize; }
  bool PagesLocked() const;
  // Whether a device flow (or the watch's tick) runs on the device thread.
  bool FlowRunning() const;
  // Whether the pages hold settings the mouse does not have yet.
  bool UnappliedChanges() const { return flows_->UnappliedChanges(); }
  // The text of an id in the current language.
  QString Text(const char* id) const { return look_.Text(id); }

  // The parts the window is composed of.
  SkinnedPage* PageWidget(int number) const { return pages_.at(number - 1); }
  EngineerPage* Engineer() const { return engineer_; }
  AdvancedPage* Advanced() const { return advanced_; }
  LightPage* Light() const { return light_; }
  KeyPageEditor& KeyEditor() { return *keyEditor_; }
  MacroPage& Macros() { return *macroPage_; }
  WindowChrome& Chrome() { return *chrome_; }
  QTimer& DevTimer() { return devTimer_; }
  // The image the pages edit.
  ImageState& State() { return flows_->State(); }
  // Where the pages' own device flows run (the key test, the macro area
  // import): see device/DeviceJob.h.
  DeviceRunner& Runner();
  // The PC macro library, loaded (or created) at start: the macro page and
  // the button menus' macro list share it.
  MacroLibraryStore& MacroStore() { return *macroStore_; }

 protected:
  // FormCloseQuery: the device is dropped before the window closes.
  void closeEvent(QCloseEvent* event) override;
  // The application's hints go to lbl_Content.
  bool event(QEvent* event) override;

 private:
  void FormCreate();
  void Btn_Exit_0Click();
  void Btn_Mini_0Click();
  void Btn_Web_0Click();
  // Settings the mouse does not have yet: Apply (the window closes once the
  // write is verified), Discard or Cancel. True when the window may close
  // now.
  bool AskBeforeClose();
  void LockPages();
  void SetBaseWindowSize();
  void SetEngineerWindowSize();
  // Page 1 shown, the others hidden (the no-device state and a fresh read).
  void ShowFirstPage();
  // The Mode A button selected, every other page button normal.
  void ResetNavigationLook();
  void RefreshVisiblePage();
  // An image was shown: the key page, when on screen, switches to the key
  // profile the image marks as current (cb_KeyMode) and shows its labels.
  void ShowKeyPageOfImage();
  // The Advanced and Light pages show the image that was just shown.
  void ShowSettingsImage();
  // The status line (lbl_Status): "(simulated mouse)" with the simulated
  // mouse, and in the no-device state that the mouse is searched for, or
  // why the one plugged in cannot be used.
  void ShowStatusLine();
  // The window's message dialog in the language's font.
  void ShowMessageText(const QString& text);
  // CheckPCMacro: the library of the Path option's folder or the user's data
  // folder, created when missing.
  void OpenMacroLibrary();
  void BuildPages();
  void ConnectChrome();
  // What the pages are given of the window.
  PageContext Context();
  EditedImage EditedState();
  // A page (by) changed the engineer controls: every view shows them.
  void ShowEditedControls(QObject* by);
  void ConnectFlows();
  // What the flows ask of the pages, from the window's flow side.
  void ConnectFlowSide();
  void ShowReceivedImage(PagesChange change);
  void RefreshPageViews();
  void LoadBasePicture();
  void CentreOnScreen();
  void ApplyLanguage();
  // The language's title as the application's title.
  void ShowApplicationTitle();
  void ApplyLanguageTexts();
  void ApplySettingsPagesLanguage();
  void ShowContainer(int container);
  void ShowPageContent(Page page);
  void UpdateShape();
  QString LanguagePicture(const char* suffix) const;

  DeviceLink& link_;
  Sleeper& sleeper_;
  bool simulated_;
  PictureStore pictures_;
  Skin skin_;
  WindowLook look_;
  PageDialogs dialogs_{look_};
  std::array<SkinnedPage*, 4> pages_{};
  EngineerPage* engineer_ = nullptr;
  AdvancedPage* advanced_ = nullptr;
  LightPage* light_ = nullptr;
  WindowChrome* chrome_ = nullptr;
  WindowDragger* dragger_ = nullptr;
  InputBlocker* blocker_ = nullptr;
  QLabel* status_ = nullptr;
  KeyPageEditor* keyEditor_ = nullptr;
  MacroPage* macroPage_ = nullptr;
  LoadingWindow* loading_ = nullptr;
  std::unique_ptr<WindowFlowSide> flowSide_;
  std::unique_ptr<ImageFlows> flows_;
  std::unique_ptr<ConnectionWatch> watch_;
  std::unique_ptr<MacroLibraryStore> macroStore_;
  // Last: it stops before anything its jobs could reach goes away.
  std::unique_ptr<FlowRunner> runner_;

  Navigation navigation_;
  QtTranslations qtTexts_;
  GlobalOptions options_;
  QString applicationTitle_;
  QTimer devTimer_;
  // Whether the mouse was open when the last flow ended: the device
  // thread may change the link's own state meanwhile.
  bool deviceOpen_ = false;
  // A close asked for during a flow is carried out at its end.
  bool closeRequested_ = false;
};

}  // namespace veltrax::gui
