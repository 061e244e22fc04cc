#pragma once
// What differs between two images beyond their settings: the base macro
// slots by name and content, the pass-through sections, the gap bytes.

#include <string>
#include <vector>

#include "image/ImageLayout.h"

namespace veltrax {

struct ImagePartChange {
  std::string name;    // "macro.3.name", "macro.3.content", "section080", "gap.0x03C"
  std::string before;  // the part as text: a name, or bytes in hexadecimal
  std::string after;
};

// Slot by slot: the names the buttons show, and the contents as the window
// takes them (an invalid content counts as empty), in hexadecimal without
// their trailing zero bytes.
std::vector<ImagePartChange> ChangedMacroSlots(const DeviceImage& a, const DeviceImage& b);

// The pass-through sections whole, and each gap byte that differs.
std::vector<ImagePartChange> ChangedRawParts(const DeviceImage& a, const DeviceImage& b);

}  // namespace veltrax
