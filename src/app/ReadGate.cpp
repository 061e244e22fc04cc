#include "app/ReadGate.h"

namespace veltrax {

bool DropWhenGone(DeviceLink& link) {
  if (!link.Gone()) return false;
  link.DropDevice();
  return true;
}

std::optional<ReadOutcome> OpenReadGate(DeviceLink& link) {
  const GateOutcome gate = link.IdentityGate(DeviceLink::ModelReset::Clear);
  if (DropWhenGone(link)) return ReadOutcome::Unplugged;
  if (gate == GateOutcome::NoMarker) return ReadOutcome::NoMarker;
  if (!NeedsTransactionEnd(gate)) return ReadOutcome::NoAnswer;
  if (gate == GateOutcome::Rejected) {
    (void)link.CloseTransaction();
    link.CloseHandle();
    return ReadOutcome::WrongModel;
  }
  return std::nullopt;
}

}  // namespace veltrax
