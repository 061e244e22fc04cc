#include "SettingChanges.h"

#include <ostream>

#include "image/FieldConversions.h"
#include "image/SectionChecks.h"

namespace veltrax::ctl {
namespace {

bool IsSet(const std::string& key) { return key == "modesOffered" || key == "repaired"; }

std::string Singular(const std::string& key) {
  return key.size() > 1 && key.back() == 's' ? key.substr(0, key.size() - 1) : key;
}

void Flatten(const std::string& name, const std::string& key, const nlohmann::json& value,
             std::vector<std::pair<std::string, nlohmann::json>>& out) {
  const std::string prefix = name.empty() ? "" : name + ".";
  if (value.is_object()) {
    for (const auto& [k, v] : value.items()) Flatten(prefix + k, k, v, out);
  } else if (value.is_array() && !IsSet(key)) {
    const std::string base = name.substr(0, name.size() - key.size()) + Singular(key);
    for (size_t i = 0; i < value.size(); ++i) Flatten(base + "." + std::to_string(i + 1), "", value[i], out);
  } else {
    out.emplace_back(name, value);
  }
}

}  // namespace

std::vector<std::pair<std::string, nlohmann::json>> FlatSettings(const nlohmann::json& description) {
  std::vector<std::pair<std::string, nlohmann::json>> flat;
  Flatten("", "", description, flat);
  return flat;
}

ImageState ShownState(const DeviceImage& image) {
  ImageState state;
  state.workingImage = image;
  ImageToDataBuf(state);
  PageViews views;
  DataBufToUI(state.dataBuf, state.controls, views);
  return state;
}

std::vector<SettingChange> ChangedSettings(const nlohmann::json& a, const nlohmann::json& b) {
  const auto flatB = FlatSettings(b);
  std::vector<SettingChange> changes;
  for (const auto& [name, value] : FlatSettings(a)) {
    nlohmann::json other = nullptr;
    for (const auto& [nameB, valueB] : flatB) {
      if (nameB == name) other = valueB;
    }
    if (other != value) changes.push_back({name, value, other});
  }
  return changes;
}

std::string ValueText(const nlohmann::json& value) {
  if (value.is_null()) return "none";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    if (value.empty()) return "none";
    std::string text;
    for (const auto& item : value) text += (text.empty() ? "" : ",") + ValueText(item);
    return text;
  }
  return value.dump();
}

void PrintChanges(const std::vector<SettingChange>& changes, std::ostream& out) {
  for (const SettingChange& c : changes)
    out << c.name << ": " << ValueText(c.before) << " -> " << ValueText(c.after) << "\n";
}

nlohmann::json ChangesJson(const std::vector<SettingChange>& changes) {
  nlohmann::json list = nlohmann::json::array();
  for (const SettingChange& c : changes) list.push_back({{"name", c.name}, {"old", c.before}, {"new", c.after}});
  return list;
}

}  // namespace veltrax::ctl
