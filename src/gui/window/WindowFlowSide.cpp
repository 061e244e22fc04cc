#include "gui/window/WindowFlowSide.h"

namespace veltrax::gui {

namespace {

// The file dialogs' filters of profile files.
const QString kSaveFilter = QStringLiteral("SaveFile(*.bin)");
const QString kLoadFilter = QStringLiteral("LoadFile(*.bin)");

std::optional<std::filesystem::path> ToPath(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return std::filesystem::path(chosen->toStdU16String());
}

}  // namespace

void WindowFlowSide::ShowMessage(const Message& message) {
  const QString text = QString::fromStdString(message.text);
  if (message.style == MessageStyle::SystemBox) {
    dialogs_.User().ShowPlainMessage(text);
  } else {
    dialogs_.ShowMessageText(text);
  }
}

std::optional<std::filesystem::path> WindowFlowSide::ChooseSaveFile() {
  return ToPath(dialogs_.User().PickSaveFile(kSaveFilter));
}

std::optional<std::filesystem::path> WindowFlowSide::ChooseOpenFile() {
  return ToPath(dialogs_.User().PickOpenFile(kLoadFilter));
}

}  // namespace veltrax::gui
