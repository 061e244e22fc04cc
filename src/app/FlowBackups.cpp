#include "app/FlowBackups.h"

namespace veltrax {

std::string_view BackupCause(DeviceFlow flow) {
  switch (flow) {
    case DeviceFlow::Apply:
      return "apply";
    case DeviceFlow::Confirm:
      return "confirm";
    case DeviceFlow::Restore1:
      return "reset1";
    case DeviceFlow::Restore2:
      return "reset2";
    case DeviceFlow::Restore3:
      return "reset3";
    case DeviceFlow::RestoreBuiltIn:
      return "defaults";
    case DeviceFlow::LoadProfile:
      return "load";
    case DeviceFlow::Read:
    case DeviceFlow::SaveProfile:
      break;
  }
  return "write";  // the flows that do not write keep no backup
}

Status FlowBackups::Keep(const DeviceImage& held, DeviceFlow flow) { return KeepFor(held, BackupCause(flow)); }

Status FlowBackups::KeepFor(const DeviceImage& held, std::string_view cause) const {
  const Result<std::filesystem::path> kept = store_.Keep(held, cause);
  if (!kept)
    return Error{kept.error().kind, "The mouse's configuration could not be backed up: " + kept.error().context};
  return Success();
}

}  // namespace veltrax
