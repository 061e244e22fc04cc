#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStatusTipEvent>
#include <QUrl>
#include <cstdlib>

#include "device/DeviceLink.h"
#include "gui/accessibility/WindowAccessibility.h"
#include "gui/dialogs/UserDialogs.h"
#include "gui/engineer/EngineerPage.h"
#include "gui/keys/KeyPageEditor.h"
#include "gui/macro/MacroPage.h"
#include "gui/settings/AdvancedPage.h"
#include "gui/settings/DpiRows.h"
#include "gui/settings/LightPage.h"
#include "gui/settings/PointerPanel.h"
#include "gui/skin/Furniture.h"
#include "gui/skin/LayoutLook.h"
#include "gui/skin/SkinnedPage.h"
#include "gui/window/FlowRunner.h"
#include "gui/window/InputBlocker.h"
#include "gui/window/LoadingWindow.h"
#include "gui/window/WindowChrome.h"
#include "gui/window/WindowDragger.h"
#include "gui/window/WindowFlowSide.h"
#include "gui/window/WindowShape.h"
#include "gui/window/WindowTexts.h"
#include "keys/KeyPages.h"
#include "macro/BaseMacroTable.h"
#include "macro/MacroLibraryFile.h"
#include "resources/BuiltInTexts.h"
#include "resources/EngineerCaptionTable.h"
#include "resources/SkinPictures.h"
#include "settings/FilePointerStore.h"
#include "settings/GnomePointerStore.h"
#include "settings/KeyModeOptions.h"

namespace veltrax::gui {

namespace {

// The status line's place in the header, beside the program's name: two
// lines at most.
constexpr QRect kStatusArea(240, 28, 275, 38);

// The first sentence of a text: the status line's share of a longer reason.
QString FirstSentence(const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n')) return text.left(i);
    if (text[i] == QLatin1Char('.') && (i + 1 == text.size() || text[i + 1].isSpace())) return text.left(i + 1);
  }
  return text;
}

}  // namespace

MainWindow::MainWindow(DeviceLink& link, Sleeper& sleeper, bool simulated)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      link_(link),
      sleeper_(sleeper),
      simulated_(simulated),
      skin_([this](const QString& name) { return pictures_.Picture(name.toStdString()); }) {
  FormCreate();
}

MainWindow::~MainWindow() {
  // The device thread stops before the flows and pages its jobs refer to.
  runner_.reset();
}

void MainWindow::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(simulated_ ? QStringLiteral("%1 (simulated mouse)").arg(QLatin1String(kCaption))
                            : QString::fromLatin1(kCaption));
  dialogs_.Set(std::make_unique<WidgetDialogs>(this, [this](const QString& name) { return skin_.Picture(name); }));
  backups_ = std::make_unique<FlowBackups>(
      BackupStore(DefaultBackupFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))));
  flowSide_ = std::make_unique<WindowFlowSide>(dialogs_, backups_->Store().Folder());
  runner_ = std::make_unique<FlowRunner>(link_, sleeper_);
  blocker_ = new InputBlocker(this);
  blocker_->Lock(this);
  if (auto options = LoadGlobalOptions()) options_ = options.value();
  OpenMacroLibrary();
  BuildPages();
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lbl_Status"));
  status_->setGeometry(kStatusArea);
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  dragger_->Watch(status_);  // the header moves the window, the status line too

  LoadBasePicture();
  SetBaseWindowSize();
  CentreOnScreen();
  // Maroon parts of the background are see-through: the window takes the
  // background's outline.
  setAttribute(Qt::WA_TranslucentBackground, false);
  UpdateShape();

  ShowContainer(1);

  chrome_->ShowStartPictures(1);
  chrome_->PlaceWebButton(options_, look_.baseSize);
  chrome_->SetRollingEnabled(options_.RollingCaptions());
  macroPage_ = new MacroPage(Context(), *macroStore_, *chrome_, *pages_[3]);
  connect(macroPage_, &MacroPage::HideMenusRequested, this, &MainWindow::HideAllMenu);

  engineer_->SetCaptions(EngineerCaptionColumnForLocale(QLocale::system().name().toStdString()));

  look_.language = 1;
  ApplyLanguage();

  flows_ = std::make_unique<ImageFlows>(*runner_, *flowSide_, *flowSide_, look_.texts);
  flows_->SetReserveIds(options_.revManuId, options_.revProId);
  flows_->SetBackups(backups_.get());
  engineer_->ApplyAccess();
  ShowApplicationTitle();
  watch_ = std::make_unique<ConnectionWatch>(link_, sleeper_, *flows_);
  ConnectFlows();
  flows_->RefreshErrorAP();
  advanced_->Pointer().RefreshPointerSettings();

  LanguageButtonClick(look_.language);

  devTimer_.setObjectName(QStringLiteral("DevTimer"));
  devTimer_.setInterval(ConnectionWatch::kIntervalMs);
  connect(&devTimer_, &QTimer::timeout, this, &MainWindow::DevTimerTimer);
  devTimer_.start();
  accessibility_ = new WindowAccessibility(AccessibleParts());
  update();
}

void MainWindow::OpenMacroLibrary() {
  const std::filesystem::path ownFolder = DefaultMacroFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const std::filesystem::path file = MacroLibraryPath(options_.path, ownFolder);
  auto store = MacroLibraryStore::Open(file, ownFolder);
  if (store) {
    macroStore_ = std::make_unique<MacroLibraryStore>(std::move(store).value());
    return;
  }
  // The window still starts, with an empty library bound to no file (the
  // file it could not take stays as it is), and says why.
  macroStore_ = std::make_unique<MacroLibraryStore>(MacroLibrary{}, std::filesystem::path());
  const QString why =
      QStringLiteral("The macro library could not be opened: %1").arg(FromUtf8Text(store.error().context));
  QTimer::singleShot(0, this, [this, why] { ShowMessageText(why); });
}

void MainWindow::BuildPages() {
  for (int n = 1; n <= 4; ++n) pages_[n - 1] = new SkinnedPage(n, this);
  advanced_ =
      new AdvancedPage(Context(), EditedState(), pages_[1],
                       OpenPointerStore(DefaultConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))));
  light_ = new LightPage(Context(), EditedState(), pages_[2]);
  AreaImportBackup importBackup{
      AcceptedIdentitiesOf({options_.revManuId, options_.revProId}),
      [backups = backups_.get()](const DeviceImage& held) { return backups->KeepFor(held, "macro-area"); }};
  engineer_ = new EngineerPage(Context(), EditedState(), *runner_, std::move(importBackup), this);
  chrome_ = new WindowChrome(pages_, skin_, this);
  chrome_->SetDeviceConnected([this] { return deviceOpen_; });
  dragger_ = new WindowDragger(this);
  for (SkinnedPage* page : pages_) {
    dragger_->Watch(page->Background());
    dragger_->Watch(page->Overlay());
    connect(page, &SkinnedPage::BackgroundPressed, this, [this] { HideAllMenu(); });
  }
  dragger_->Watch(engineer_->Banner());
  dragger_->Watch(engineer_->Parameters());
  keyEditor_ = new KeyPageEditor(Context(), EditedState(), *macroStore_, *chrome_, navigation_, *pages_[0], *engineer_);
  for (SkinnedPage* page : pages_) page->KeepOverlayOnTop();
  ConnectChrome();
}

void MainWindow::ConnectChrome() {
  connect(chrome_, &WindowChrome::KeyLabelClicked, keyEditor_, &KeyPageEditor::KeyClick);
  connect(chrome_, &WindowChrome::Clicked, this, [this](const QString& base) {
    // A click on any other control closes the menus.
    HideAllMenu();
    static const std::array<std::pair<const char*, Page>, 6> kPages{{{"Main", Page::ModeA},
                                                                     {"Second", Page::ModeB},
                                                                     {"Adv", Page::Advanced},
                                                                     {"Breath", Page::Light},
                                                                     {"Macro", Page::Macro},
                                                                     {"Engineer", Page::Engineer}}};
    for (const auto& [name, page] : kPages) {
      if (base == QLatin1String(name)) return PageButtonClick(page);
    }
    if (base.startsWith(QLatin1String("Lang"))) return LanguageButtonClick(base.mid(4).toInt());
    if (base == QLatin1String("Exit")) return Btn_Exit_0Click();
    if (base == QLatin1String("Mini")) return Btn_Mini_0Click();
    if (base == QLatin1String("Web")) return Btn_Web_0Click();
  });
  connect(engineer_, &EngineerPage::CloseClicked, this, &MainWindow::Btn_Exit_0Click);
  connect(engineer_, &EngineerPage::PageClicked, this, &MainWindow::PageButtonClick);
  connect(engineer_, &EngineerPage::KeyClicked, keyEditor_, &KeyPageEditor::EngineerKeyClick);
  connect(engineer_, &EngineerPage::HideMenusRequested, this, &MainWindow::HideAllMenu);
  connect(engineer_, &EngineerPage::MacroAreaWriteEnded, this,
          [this](bool written) { flows_->MacroAreaWriteEnded(written); });
  const auto shows = [this](QObject* by) { return [this, by] { ShowEditedControls(by); }; };
  connect(advanced_, &AdvancedPage::ControlsEdited, this, shows(advanced_));
  connect(&advanced_->Dpi(), &DpiRows::ControlsEdited, this, shows(&advanced_->Dpi()));
  connect(light_, &LightPage::ControlsEdited, this, shows(light_));
  connect(engineer_, &EngineerPage::ControlsEdited, this, shows(engineer_));
  connect(keyEditor_, &KeyPageEditor::ControlsEdited, this, shows(keyEditor_));
}

PageContext MainWindow::Context() { return PageContext{look_, skin_, dialogs_}; }

AccessibleWindow MainWindow::AccessibleParts() {
  return AccessibleWindow{.window = *this,
                          .look = look_,
                          .pages = pages_,
                          .engineer = *engineer_,
                          .chrome = *chrome_,
                          .menus = keyEditor_->Menus(),
                          .currentPage = [this] { return CurrentPage(); },
                          .pagesLocked = [this] { return PagesLocked(); },
                          .showPage = [this](Page page) { PageButtonClick(page); }};
}

EditedImage MainWindow::EditedState() {
  return [this]() -> ImageState& { return flows_->State(); };
}

void MainWindow::ShowEditedControls(QObject* by) {
  // A page's own edits keep what is being typed into it; the other pages
  // take the controls anew, as after an image.
  if (by == advanced_ || by == &advanced_->Dpi()) {
    advanced_->Refresh();
  } else {
    advanced_->ShowImage();
  }
  if (by == light_) {
    light_->Refresh();
  } else {
    light_->ShowImage();
  }
  engineer_->Refresh();
  keyEditor_->ShowKeyLabels();
  keyEditor_->ShowOptionLines();
}

void MainWindow::ShowEngineerButtons() {
  for (SkinButton* copy : chrome_->Copies(QStringLiteral("Engineer"))) copy->Place(10, 10, true);
}

void MainWindow::SetLoadingWindow(LoadingWindow* loading) {
  loading_ = loading;
  if (!loading_) return;
  blocker_->Lock(loading_);
  loading_->PlaceBelowCentreOf(geometry());
}

void MainWindow::SetDialogs(std::unique_ptr<UserDialogs> dialogs) { dialogs_.Set(std::move(dialogs)); }

QString MainWindow::LanguagePicture(const char* suffix) const {
  return QString::fromStdString(LanguagePictureName(look_.language, suffix));
}

void MainWindow::LoadBasePicture() {
  const QString name = QStringLiteral("L1_BackGround");
  pages_[0]->SetBackground(name, skin_.Picture(name));
  look_.baseSize = pages_[0]->size();
  if (look_.baseSize.isEmpty()) look_.baseSize = QSize(1030, 662);
  for (SkinnedPage* page : pages_) page->Overlay()->setGeometry(QRect(QPoint(0, 0), look_.baseSize));
}

void MainWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void MainWindow::UpdateShape() {
  if (engineer_->isVisibleTo(this)) {
    clearMask();
    return;
  }
  const QImage& background = skin_.Image(LanguagePicture("BackGround"));
  if (background.isNull()) {
    clearMask();
    return;
  }
  setMask(OutlineOf(background));
}

void MainWindow::SetBaseWindowSize() {
  setFixedSize(look_.baseSize);
  for (SkinnedPage* page : pages_) page->resize(look_.baseSize);
  engineer_->resize(EngineerPage::kWidth, EngineerPage::kHeight);
}

void MainWindow::SetEngineerWindowSize() {
  setFixedSize(EngineerPage::kWidth, EngineerPage::kHeight);
  for (SkinnedPage* page : pages_) page->resize(look_.baseSize);
  engineer_->resize(EngineerPage::kWidth, EngineerPage::kHeight);
}

bool MainWindow::PagesLocked() const { return pages_[0]->Overlay()->isVisibleTo(pages_[0]); }

void MainWindow::LockPages() {
  // Nothing is chosen on locked pages: the menus and the combination key
  // dialog go.
  HideAllMenu();
  keyEditor_->CloseDialog();
  // A recording ends with the input it records: a whole one is stored.
  if (macroPage_) macroPage_->EndRecording();
  for (SkinnedPage* page : pages_) page->SetLocked(true);
}

void MainWindow::HideAllMenu() {
  keyEditor_->HideAllMenu();
  if (macroPage_) macroPage_->CloseContextPanels();
}

void MainWindow::UnlockPages() {
  for (SkinnedPage* page : pages_) page->SetLocked(false);
}

void MainWindow::ShowContainer(int container) {
  for (SkinnedPage* page : pages_) page->setVisible(page->Number() == container);
  engineer_->setVisible(container == 6);
  UpdateShape();
  ShowStatusLine();
}

void MainWindow::ShowFirstPage() {
  // Page 1 is the key page: a choice of another page does not survive it.
  if (ContainerOf(navigation_.CurrentPage()) != 1) ResetNavigationLook();
  SetBaseWindowSize();
  ShowContainer(1);
}

void MainWindow::ResetNavigationLook() {
  navigation_.Reset();
  chrome_->ResetNavigationPictures();
  chrome_->SelectPageButton(QStringLiteral("Main"));
}

void MainWindow::PageButtonClick(Page page) {
  if (FlowRunning()) return;
  switch (navigation_.Request(page, deviceOpen_, flows_->State().noDevice)) {
    case NavigationOutcome::FindingDevice:
      dialogs_.User().ShowPlainMessage(Text("Str020"));
      return;
    case NavigationOutcome::Ignored:
      return;
    case NavigationOutcome::Switched:
      break;
  }
  HideAllMenu();
  // The selection is set before the pages change, so that the leave event
  // of a button hidden under the pointer restores the new selection.
  static const char* const kButtons[] = {"Main", "Second", "Adv", "Breath", "Macro", "Engineer"};
  chrome_->ResetNavigationPictures();
  chrome_->SelectPageButton(QString::fromLatin1(kButtons[static_cast<int>(page)]));
  if (page == Page::Engineer) {
    SetEngineerWindowSize();
  } else {
    SetBaseWindowSize();
  }
  ShowContainer(ContainerOf(page));
  if (page == Page::ModeA || page == Page::ModeB) {
    keyEditor_->ShowKeyLabels();
    // The key mode written to the mouse is the one on screen.
    ChooseKeyMode(flows_->State().controls, page == Page::ModeB);
    engineer_->Refresh();
  }
  ShowPageContent(page);
}

void MainWindow::ShowPageContent(Page page) {
  const int container = ContainerOf(page);
  if (container > 4) return;
  const QString name = LanguagePicture(QStringLiteral("Back%1").arg(container).toLatin1().constData());
  pages_[container - 1]->Content()->SetPicture(name, skin_.Picture(name));
}

void MainWindow::RefreshVisiblePage() {
  if (flows_->State().noDevice) {
    ShowContainer(1);
    return;
  }
  ShowContainer(ContainerOf(navigation_.CurrentPage()));
}

void MainWindow::LanguageButtonClick(int language) {
  if (FlowRunning() || language < 1 || language > 3) return;
  chrome_->SelectLanguage(language);
  look_.language = language;
  (void)qtTexts_.Apply(language);  // without Qt's catalogue its dialogs stay English
  ApplyLanguage();
  ShowApplicationTitle();
  RefreshVisiblePage();
  ShowStatusLine();
  if (accessibility_) accessibility_->ApplyLanguage();
  for (SkinButton* copy : chrome_->Copies(QStringLiteral("Lang%1").arg(language))) {
    if (copy->underMouse()) chrome_->RestartRolling(copy);
  }
}

void MainWindow::ShowApplicationTitle() {
  QGuiApplication::setApplicationDisplayName(applicationTitle_);
  // The system shows every window's title together with the application's,
  // formatted when the title is set: the windows already shown set theirs
  // again, so that they carry the new one.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->windowHandle()) continue;
    const QString title = window->windowTitle();
    window->setWindowTitle(title + QLatin1Char(' '));
    window->setWindowTitle(title);
  }
}

void MainWindow::ApplyLanguage() {
  const QString background = LanguagePicture("BackGround");
  for (SkinnedPage* page : pages_) page->SetBackground(background, skin_.Picture(background));
  UpdateShape();
  if (auto layout = LoadLayout(look_.language)) look_.layout = std::move(layout).value();
  chrome_->ApplyLayout(look_.layout, look_.baseSize);
  for (int k = 1; k <= 4; ++k) {
    const std::string key = "P" + std::to_string(k);
    pages_[k - 1]->Content()->move(look_.layout.IntOr(key + "_X", 0), look_.layout.IntOr(key + "_Y", 0));
  }
  // The other pages take their content picture when they are chosen.
  ShowPageContent(navigation_.CurrentPage());
  ApplyLanguageTexts();
  ApplySettingsPagesLanguage();
  // Controls raised while the language was applied stay under the overlays.
  for (SkinnedPage* page : pages_) page->KeepOverlayOnTop();
}

void MainWindow::ApplySettingsPagesLanguage() {
  const SettingsPageLook look{
      look_.layout,      look_.baseSize, options_.SliderBars() ? BarLook::Slider : BarLook::Progress,
      options_.numOrder, look_.language, look_.fontName};
  advanced_->ApplyLanguage(look);
  light_->ApplyLanguage(look);
  // At creation the first image is shown later, with the flows.
  if (!flows_) return;
  advanced_->Refresh();
  light_->Refresh();
}

void MainWindow::ShowSettingsImage() {
  ShowKeyModeMemory(flows_->State().controls);
  advanced_->ShowImage();
  light_->ShowImage();
}

void MainWindow::ApplyLanguageTexts() {
  LanguageTable next = LoadLanguageTable(look_.language);
  look_.fontName = FromUtf8Text(next.Text("FontName"));
  chrome_->SetFontFamily(look_.fontName);
  applicationTitle_ = FromUtf8Text(next.Text("Title"));
  for (const FurnitureItem& item : FurnitureItems()) {
    if (item.captionId) chrome_->SetCaption(QString::fromLatin1(item.base), FromUtf8Text(next.Text(item.captionId)));
  }
  chrome_->SetCaption(QStringLiteral("Engineer"), QStringLiteral("Engineer"));
  look_.texts = std::move(next);
  keyEditor_->ApplyLanguage(look_.layout, look_.fontName, look_.texts);
  // The key buttons of the engineer page name their functions in the
  // language; its captions stay in the caption table's column.
  if (flows_) engineer_->Refresh();
  if (macroPage_) macroPage_->ApplyLanguage(look_.layout, look_.fontName, look_.texts);
}

void MainWindow::ShowKeyPageOfImage() {
  const ImageState& state = flows_->State();
  const KeyPagesView view = ShowKeyPages(state.controls, look_.texts, BaseMacroNamesOf(state.macroBuffer));
  const bool modeB = view.profileOnScreen == KeyProfile::ModeB;
  if (!navigation_.FollowImageKeyMode(modeB)) return;
  // Only the two key page buttons change: a Load button keeps its look.
  chrome_->SetPicture(modeB ? QStringLiteral("Main") : QStringLiteral("Second"), QStringLiteral("SetS_01"));
  chrome_->SelectPageButton(modeB ? QStringLiteral("Second") : QStringLiteral("Main"));
  keyEditor_->ShowKeyLabels();
}

void MainWindow::ShowStatusLine() {
  if (!flows_) return;
  QStringList parts;
  if (simulated_) parts << WindowTextsOf(look_.language).simulatedMouse;
  const QString why = FromUtf8Text(flows_->OpenProblemsText());
  const bool noDevice = flows_->State().noDevice;
  if (noDevice) parts << (why.isEmpty() ? Text("Str020") : FirstSentence(why));
  const QString text = parts.join(QStringLiteral("   "));
  QFont font(look_.fontName);
  font.setPixelSize(12);
  status_->setFont(font);
  // A reason too long for the two lines ends in an ellipsis; the whole of
  // it shows as the tip (and in the message when the mouse was lost).
  const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, 2 * kStatusArea.width() - 60);
  status_->setText(shown);
  status_->setToolTip(shown == text ? QString() : text);
  // A screen reader reads the whole line (its name is the text otherwise).
  status_->setAccessibleName(shown == text ? QString() : text);
  status_->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(noDevice ? QStringLiteral("#E8B04A") : QStringLiteral("#8FD3E0")));
  // The engineer page has its own status line.
  status_->setVisible(!parts.isEmpty() && !engineer_->isVisibleTo(this));
  status_->raise();
}

void MainWindow::ShowMessageText(const QString& text) { dialogs_.ShowMessageText(text); }

void MainWindow::Btn_Exit_0Click() {
  if (FlowRunning()) return;
  close();
}

void MainWindow::Btn_Mini_0Click() {
  if (FlowRunning()) return;
  showMinimized();
}

void MainWindow::Btn_Web_0Click() {
  if (FlowRunning()) return;
  chrome_->ShowPressed(QStringLiteral("Web"));
  if (options_.WebEnabled()) QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(options_.web)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (FlowRunning()) {
    // A running flow finishes first (a key test at once); the window
    // closes at its end.
    closeRequested_ = true;
    runner_->RequestStop();
    event->ignore();
    return;
  }
  if (!AskBeforeClose()) {
    event->ignore();
    return;
  }
  devTimer_.stop();
  link_.DropDevice();
  if (loading_) loading_->hide();
  event->accept();
}

bool MainWindow::AskBeforeClose() {
  if (!flows_->UnappliedChanges()) return true;
  const WindowTexts& own = WindowTextsOf(look_.language);
  switch (dialogs_.User().AskBeforeClose(
      {own.unappliedTitle, own.unappliedQuestion, Text("Str001"), own.discard, Text("Str512")})) {
    case CloseChoice::Discard:
      return true;
    case CloseChoice::Cancel:
      return false;
    case CloseChoice::Apply:
      break;
  }
  // The window closes once the mouse holds the pages; a failed write has
  // said so, and the window stays.
  (void)flows_->Start(DeviceFlow::Apply, [this](const FlowResult& result) {
    if (result.write == WriteOutcome::Verified) close();
  });
  return false;
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    engineer_->Content()->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QWidget::event(event);
}

}  // namespace veltrax::gui
