#include "app/ShownImage.h"

#include <algorithm>

#include "image/SectionChecks.h"
#include "keys/KeyFunctionCode.h"
#include "macro/MacroRecord.h"

namespace veltrax {

std::vector<int> BoundMacroSlots(const DeviceImage& image) {
  ImageState state;
  state.workingImage = image;
  ImageToDataBuf(state);
  std::vector<int> slots;
  for (KeyProfile profile : {KeyProfile::ModeA, KeyProfile::ModeB}) {
    for (int button = 1; button <= kButtonsPerProfile; ++button) {
      const auto code = state.dataBuf.ButtonCode(profile, button);
      const std::optional<int> slot = BaseMacroSlotOf({code[0], code[1], code[2]});
      if (slot && std::find(slots.begin(), slots.end(), *slot) == slots.end()) slots.push_back(*slot);
    }
  }
  std::sort(slots.begin(), slots.end());
  return slots;
}

SpansRead ReadShownImage(DeviceLink& link, const AcceptedIdentities& accepted) {
  SpansRead read = OpenAndReadSpans(link, accepted, PageSectionSpans());
  if (read.outcome != ReadOutcome::Read) return read;
  for (int slot : BoundMacroSlots(read.image)) {
    const auto address = static_cast<uint16_t>(kMacroAreaAddress + kMacroRecordSize * (slot - 1));
    const auto name = std::span(read.image).subspan(address, kMacroNameSize);
    if (!link.ReadMemoryChecked(address, kMacroNameSize, name, DeviceLink::Loading::Shown).complete()) {
      read.outcome = ReadOutcome::ReadFailed;
      break;
    }
  }
  (void)link.CloseTransaction();  // how the mouse took the end changes nothing shown
  if (read.outcome != ReadOutcome::Read && link.Gone()) {
    link.DropDevice();
    read.outcome = ReadOutcome::Unplugged;
  }
  return read;
}

}  // namespace veltrax
