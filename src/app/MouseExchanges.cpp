#include "app/MouseExchanges.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/ReadGate.h"
#include "app/SpanExchanges.h"
#include "image/DefaultImages.h"

namespace veltrax {
namespace {

constexpr int kButtonPauses = 11;  // 110 ms
constexpr int kButtonPauseMs = 10;

}  // namespace

bool AcceptedIdentities::Accepts(uint8_t vendor, uint8_t product) const {
  const std::pair<int, int> pair{vendor, product};
  return pair == defaultImage || pair == reserve;
}

AcceptedIdentities AcceptedIdentitiesOf(std::pair<int, int> reserve) {
  const DeviceImage& reference = DefaultImage(1);
  return {{reference[kIdentityAddress], reference[kIdentityAddress + 1]}, reserve};
}

ImageRead ReadImageAndEnd(DeviceLink& link) {
  ImageRead result;
  result.read = link.ReadMemoryChecked(0, kImageSize, result.image, DeviceLink::Loading::Shown).complete();
  (void)link.CloseTransaction();  // how the mouse took the end changes nothing shown
  result.unplugged = !result.read && DropWhenGone(link);
  return result;
}

IdentifyRead IdentifyAndRead(DeviceLink& link, const AcceptedIdentities& accepted) {
  IdentifyRead result;
  if (const std::optional<ReadOutcome> ended = OpenReadGate(link)) {
    result.outcome = *ended;
    return result;
  }
  // A failed identity read leaves 0xFF 0xFF, the default pair: it must not
  // pass for an accepted identity.
  std::array<uint8_t, kIdentityLength> identity{};
  if (!link.ReadMemoryChecked(kIdentityAddress, kIdentityLength, identity, DeviceLink::Loading::Quiet).complete()) {
    (void)link.CloseTransaction();
    result.outcome = DropWhenGone(link) ? ReadOutcome::Unplugged : ReadOutcome::ReadFailed;
    return result;
  }
  result.identity = identity;
  if (!accepted.Accepts(identity[0], identity[1])) {
    (void)link.CloseTransaction();
    result.outcome = ReadOutcome::IdentityRejected;
    return result;
  }
  result.image = ReadImageAndEnd(link);
  if (result.image.read) {
    result.outcome = ReadOutcome::Read;
  } else {
    result.outcome = result.image.unplugged ? ReadOutcome::Unplugged : ReadOutcome::ReadFailed;
  }
  return result;
}

// The whole image is the one span written and read back.
WriteOutcome WriteAndVerify(DeviceLink& link, const DeviceImage& image) {
  const MemorySpan whole{0, kImageSize};
  return WriteSpansAndVerify(link, image, std::span(&whole, 1), std::span(&whole, 1)).outcome;
}

WriteOutcome GateAndWrite(DeviceLink& link, const DeviceImage& image) {
  const GateOutcome gate = link.IdentityGate();
  WriteOutcome outcome = WriteOutcome::GateFailed;
  if (gate == GateOutcome::Passed) outcome = WriteAndVerify(link, image);
  if (NeedsTransactionEnd(gate) && !link.CloseTransaction() && outcome == WriteOutcome::Verified) {
    outcome = WriteOutcome::EndRefused;
  }
  if (DropWhenGone(link)) outcome = WriteOutcome::Unplugged;
  return outcome;
}

WriteOutcome RestoreDefault(DeviceLink& link, int n) { return GateAndWrite(link, DefaultImage(n)); }

void ButtonPause(Sleeper& sleeper) {
  for (int i = 0; i < kButtonPauses; ++i) sleeper.SleepMs(kButtonPauseMs);
}

}  // namespace veltrax
