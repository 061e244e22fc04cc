#pragma once
// Settings named as show --json names them, flattened: "dpi.value.3" for
// the third entry of dpi.values, "buttons.A.2.code", "lighting.on"; and
// what differs between two images, setting by setting.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "image/ImageLayout.h"
#include "image/ImageState.h"

namespace veltrax::ctl {

// Each setting of a show --json description once, in its order: objects
// by their keys, lists of positions (levels, buttons, colours) by the
// singular of their key and a number from 1; the lists that are sets
// (modes offered, repaired sections) stay one value.
std::vector<std::pair<std::string, nlohmann::json>> FlatSettings(const nlohmann::json& description);

// The state the pages hold after showing an image (repaired sections in
// their built-in defaults).
ImageState ShownState(const DeviceImage& image);

struct SettingChange {
  std::string name;
  nlohmann::json before;
  nlohmann::json after;
};

// The settings whose values differ, in the order of a's description.
std::vector<SettingChange> ChangedSettings(const nlohmann::json& a, const nlohmann::json& b);

// A value as the text output shows it: strings bare, lists joined by
// commas, nothing as "none".
std::string ValueText(const nlohmann::json& value);
// "name: old -> new", one a line.
void PrintChanges(const std::vector<SettingChange>& changes, std::ostream& out);
nlohmann::json ChangesJson(const std::vector<SettingChange>& changes);

}  // namespace veltrax::ctl
