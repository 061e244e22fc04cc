#include "DiffCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <optional>

#include "ImageCommands.h"
#include "MouseRun.h"
#include "app/ImageDiff.h"
#include "app/MouseExchanges.h"
#include "base/FileIo.h"

namespace veltrax::ctl {
namespace {

constexpr int kTrouble = 2;

std::optional<DeviceImage> ReadImageFile(const std::string& file, std::ostream& err) {
  auto bytes = ReadWholeFile(file, kImageSize);
  if (!bytes) {
    err << "veltraxctl: " << bytes.error().context << "\n";
    return std::nullopt;
  }
  if (bytes.value().size() != kImageSize) {
    err << "veltraxctl: " << file << " is " << bytes.value().size() << " bytes, not a 2048-byte image\n";
    return std::nullopt;
  }
  DeviceImage image;
  std::copy(bytes.value().begin(), bytes.value().end(), image.begin());
  return image;
}

int Compare(const std::optional<DeviceImage>& first, const std::optional<DeviceImage>& second, bool json,
            std::ostream& out) {
  if (!first || !second) return kTrouble;
  const std::vector<SettingChange> changes = ImageDifferences(*first, *second);
  if (json) {
    out << ChangesJson(changes).dump(2) << "\n";
  } else {
    PrintChanges(changes, out);
  }
  return changes.empty() ? 0 : 1;
}

}  // namespace

std::vector<SettingChange> ImageDifferences(const DeviceImage& a, const DeviceImage& b) {
  std::vector<SettingChange> changes = ChangedSettings(Describe(ShownState(a), 1), Describe(ShownState(b), 1));
  for (const auto& parts : {ChangedMacroSlots(a, b), ChangedRawParts(a, b)}) {
    for (const ImagePartChange& c : parts) changes.push_back({c.name, c.before, c.after});
  }
  return changes;
}

std::optional<DeviceImage> ReadMouseImage(Session& session, std::ostream& err) {
  if (!session.OpenMouse(err)) return std::nullopt;
  const IdentifyRead read = IdentifyAndRead(session.Link(), CliAcceptedIdentities());
  if (read.outcome != ReadOutcome::Read) {
    ExplainMouseRead(read.outcome, err);
    return std::nullopt;
  }
  return read.image.image;
}

int DiffFilesCommand(const std::string& a, const std::string& b, bool json, std::ostream& out, std::ostream& err) {
  const std::optional<DeviceImage> first = ReadImageFile(a, err);
  return Compare(first, first ? ReadImageFile(b, err) : std::nullopt, json, out);
}

int DiffMouseCommand(Session& session, const std::string& a, bool json, std::ostream& out, std::ostream& err) {
  const std::optional<DeviceImage> first = ReadImageFile(a, err);
  return Compare(first, first ? ReadMouseImage(session, err) : std::nullopt, json, out);
}

void AddDiffCommand(CLI::App& app, Command& command) {
  auto a = std::make_shared<std::string>();
  auto b = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  auto* diff = app.add_subcommand(
      "diff",
      "Compare profile file A with file B, or with the mouse without B: exit 0 when equal, 1 when not, 2 on trouble");
  diff->add_option("A", *a, "A 2048-byte profile file")->required();
  diff->add_option("B", *b, "Another profile file; without it, the mouse");
  diff->add_flag("--json", *json, "Print a JSON list of {name, old, new}");
  diff->callback([&command, a, b, json] {
    if (b->empty()) {
      command = OnMouse([a, json](Session& s) { return DiffMouseCommand(s, *a, *json, std::cout, std::cerr); });
    } else {
      command = Without(Needs::File, [a, b, json] { return DiffFilesCommand(*a, *b, *json, std::cout, std::cerr); });
    }
    command.twoIsUsage = false;
  });
}

}  // namespace veltrax::ctl
