#include "app/ImageDiff.h"

#include <algorithm>
#include <cstdio>

#include "macro/BaseMacroTable.h"

namespace veltrax {
namespace {

std::string HexBytes(std::span<const uint8_t> bytes) {
  std::string text;
  char two[3];
  for (uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02X", b);
    text += two;
  }
  return text;
}

std::string ContentText(const MacroContent& content) {
  auto end = content.end();
  while (end != content.begin() && *(end - 1) == 0) --end;
  return HexBytes(std::span(content.begin(), end));
}

bool InSection(int address) {
  if (address >= kMacroAreaAddress) return true;
  return std::any_of(kParameterSections.begin(), kParameterSections.end(),
                     [address](const Section& s) { return s.Contains(static_cast<uint16_t>(address)); });
}

}  // namespace

std::vector<ImagePartChange> ChangedMacroSlots(const DeviceImage& a, const DeviceImage& b) {
  const BaseMacroTable ta = ReadAndRefreshMacro(MacroAreaBytes(a.data() + kMacroAreaAddress, kMacroAreaBytes));
  const BaseMacroTable tb = ReadAndRefreshMacro(MacroAreaBytes(b.data() + kMacroAreaAddress, kMacroAreaBytes));
  std::vector<ImagePartChange> changes;
  for (int k = 0; k < kBaseMacroSlots; ++k) {
    const std::string slot = "macro." + std::to_string(k + 1) + ".";
    if (ta.names[k] != tb.names[k]) changes.push_back({slot + "name", ta.names[k], tb.names[k]});
    const std::string ca = ContentText(ta.records[k].content);
    const std::string cb = ContentText(tb.records[k].content);
    if (ca != cb) changes.push_back({slot + "content", ca, cb});
  }
  return changes;
}

std::vector<ImagePartChange> ChangedRawParts(const DeviceImage& a, const DeviceImage& b) {
  std::vector<ImagePartChange> changes;
  for (const Section& s : {kSection080, kSection0B0, kSection0D0}) {
    const auto pa = std::span(a).subspan(s.address, s.length);
    const auto pb = std::span(b).subspan(s.address, s.length);
    if (!std::equal(pa.begin(), pa.end(), pb.begin()))
      changes.push_back({std::string(s.name), HexBytes(pa), HexBytes(pb)});
  }
  for (int address = 0; address < kMacroAreaAddress; ++address) {
    if (InSection(address) || a[address] == b[address]) continue;
    char name[16];
    std::snprintf(name, sizeof name, "gap.0x%03X", address);
    changes.push_back({name, HexBytes(std::span(a).subspan(address, 1)), HexBytes(std::span(b).subspan(address, 1))});
  }
  return changes;
}

}  // namespace veltrax
