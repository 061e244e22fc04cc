#include "gui/BaseMacroImport.h"

#include <algorithm>
#include <memory>

#include "base/FileIo.h"
#include "gui/EngineerPage.h"
#include "gui/MainWindow.h"
#include "gui/UserDialogs.h"
#include "app/MacroAreaImport.h"
#include "macro/MacroFileKinds.h"

namespace veltrax::gui {

BaseMacroImport::BaseMacroImport(MainWindow& window, QPushButton* button) : QObject(button), window_(window) {
  connect(button, &QPushButton::clicked, this, &BaseMacroImport::Btn_ImportBaseMacroClick);
}

void BaseMacroImport::Btn_ImportBaseMacroClick() {
  window_.HideAllMenu();
  if (window_.FlowRunning()) return;
  const std::optional<QString> chosen = window_.Dialogs().PickOpenFile(QStringLiteral("LoadFile(*.bin)"));
  if (!chosen) return;
  const std::filesystem::path path(chosen->toStdU16String());
  // Only a whole macro area is taken: anything else would put stray bytes
  // into the mouse's macros.
  auto bytes = ReadWholeFile(path);
  Result<std::vector<uint8_t>> area = bytes ? MacroAreaOfFile(bytes.value()) : Result<std::vector<uint8_t>>(bytes.error());
  if (!area) {
    const std::string why = bytes ? path.string() + ": " + area.error().context : area.error().context;
    window_.ShowMessageText(QString::fromStdString(why));
    return;
  }
  MacroWorkingBuffer& buffer = window_.State().macroBuffer;
  std::copy(area.value().begin(), area.value().end(), buffer.begin());
  window_.Engineer()->Refresh();
  window_.RefreshKeyLabels();

  auto written = std::make_shared<AreaImportOutcome>(AreaImportOutcome::NoAnswer);
  auto run = [written, buffer](DeviceWork& work) { *written = WriteMacroArea(work.link, buffer); };
  auto finish = [this, written]() -> std::unique_ptr<DeviceJob> {
    // As with Apply: a write the mouse did not take whole says "Fail".
    if (*written == AreaImportOutcome::Written) {
      window_.Flows().MacroAreaWritten();
    } else {
      window_.ShowMessageText(window_.Text("Str109"));
    }
    return nullptr;
  };
  (void)window_.Runner().Start(MakeDeviceJob(run, finish));  // starts: no flow runs
}

}  // namespace veltrax::gui
