#include "gui/engineer/BaseMacroImport.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/DeviceJob.h"
#include "app/FlowMessages.h"
#include "base/FileIo.h"
#include "gui/dialogs/UserDialogs.h"
#include "macro/MacroFileKinds.h"

namespace veltrax::gui {

BaseMacroImport::BaseMacroImport(const PageContext& context, EditedImage image, DeviceRunner& runner,
                                 AreaImportBackup backup, QPushButton* button)
    : QObject(button), context_(context), image_(std::move(image)), runner_(runner), backup_(std::move(backup)) {
  connect(button, &QPushButton::clicked, this, &BaseMacroImport::Btn_ImportBaseMacroClick);
}

void BaseMacroImport::Btn_ImportBaseMacroClick() {
  emit HideMenusRequested();
  if (runner_.Busy()) return;
  const std::optional<QString> chosen = context_.dialogs.User().PickOpenFile(QStringLiteral("LoadFile(*.bin)"));
  if (!chosen) return;
  const std::filesystem::path path(chosen->toStdU16String());
  // Only a whole macro area is taken: anything else would put stray bytes
  // into the mouse's macros.
  auto bytes = ReadWholeFile(path);
  Result<std::vector<uint8_t>> area =
      bytes ? MacroAreaOfFile(bytes.value()) : Result<std::vector<uint8_t>>(bytes.error());
  if (!area) {
    const std::string why = bytes ? path.string() + ": " + area.error().context : area.error().context;
    context_.ShowMessageText(QString::fromStdString(why));
    return;
  }
  MacroWorkingBuffer& buffer = image_().macroBuffer;
  std::copy(area.value().begin(), area.value().end(), buffer.begin());
  emit BufferReplaced();

  auto written = std::make_shared<AreaImportOutcome>(AreaImportOutcome::NoAnswer);
  auto why = std::make_shared<std::string>();
  auto run = [written, why, buffer, backup = backup_](DeviceWork& work) {
    *written = BackUpAndWriteMacroArea(work.link, backup, buffer, *why);
  };
  auto finish = [this, written, why]() -> std::unique_ptr<DeviceJob> {
    emit AreaWriteEnded(*written == AreaImportOutcome::Written);
    // As with Apply: a write the mouse did not take whole says "Fail".
    if (*written == AreaImportOutcome::NotBackedUp) {
      context_.ShowMessageText(QString::fromStdString(NotBackedUpMessage(*why).text));
    } else if (*written != AreaImportOutcome::Written) {
      context_.ShowMessageText(context_.Text("Str109"));
    }
    return nullptr;
  };
  (void)runner_.Start(MakeDeviceJob(run, finish));  // starts: no flow runs
}

}  // namespace veltrax::gui
