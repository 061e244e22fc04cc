#include "gui/engineer/BaseMacroImport.h"

#include <algorithm>
#include <memory>

#include "base/FileIo.h"
#include "app/DeviceJob.h"
#include "gui/dialogs/UserDialogs.h"
#include "app/MacroAreaImport.h"
#include "macro/MacroFileKinds.h"

namespace veltrax::gui {

BaseMacroImport::BaseMacroImport(const PageContext& context, EditedImage image, DeviceRunner& runner,
                                 QPushButton* button)
    : QObject(button), context_(context), image_(std::move(image)), runner_(runner) {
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
  Result<std::vector<uint8_t>> area = bytes ? MacroAreaOfFile(bytes.value()) : Result<std::vector<uint8_t>>(bytes.error());
  if (!area) {
    const std::string why = bytes ? path.string() + ": " + area.error().context : area.error().context;
    context_.ShowMessageText(QString::fromStdString(why));
    return;
  }
  MacroWorkingBuffer& buffer = image_().macroBuffer;
  std::copy(area.value().begin(), area.value().end(), buffer.begin());
  emit BufferReplaced();

  auto written = std::make_shared<AreaImportOutcome>(AreaImportOutcome::NoAnswer);
  auto run = [written, buffer](DeviceWork& work) { *written = WriteMacroArea(work.link, buffer); };
  auto finish = [this, written]() -> std::unique_ptr<DeviceJob> {
    // As with Apply: a write the mouse did not take whole says "Fail".
    if (*written == AreaImportOutcome::Written) {
      emit AreaWritten();
    } else {
      context_.ShowMessageText(context_.Text("Str109"));
    }
    return nullptr;
  };
  (void)runner_.Start(MakeDeviceJob(run, finish));  // starts: no flow runs
}

}  // namespace veltrax::gui
