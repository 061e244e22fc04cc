#include "Backups.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "DiffCommand.h"
#include "MouseRun.h"
#include "app/MouseExchanges.h"
#include "image/ProfileFile.h"

namespace veltrax::ctl {
namespace {

constexpr const char* kNothingWritten = "; nothing written (--no-backup writes without one)\n";

}  // namespace

BackupStore UserBackups() {
  return BackupStore(DefaultBackupFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
}

bool KeepBackup(Session& session, const DeviceImage& held, std::string_view cause, std::ostream& out,
                std::ostream& err) {
  if (!session.KeepsBackups()) return true;
  const Result<std::filesystem::path> kept = UserBackups().Keep(held, cause);
  if (!kept) {
    err << "veltraxctl: the mouse's configuration could not be backed up: " << kept.error().context << kNothingWritten;
    return false;
  }
  out << "backup of the mouse's configuration: " << kept.value().string() << "\n";
  return true;
}

bool BackUpMouse(Session& session, std::string_view cause, std::ostream& out, std::ostream& err) {
  if (!session.KeepsBackups()) return true;
  const IdentifyRead read = IdentifyAndRead(session.Link(), CliAcceptedIdentities());
  if (read.outcome != ReadOutcome::Read) {
    ExplainMouseRead(read.outcome, err);
    err << "veltraxctl: the mouse's configuration could not be read for its backup" << kNothingWritten;
    return false;
  }
  return KeepBackup(session, read.image.image, cause, out, err);
}

int BackupsCommand(Session* compareWith, bool json, std::ostream& out, std::ostream& err) {
  const BackupStore store = UserBackups();
  const std::vector<Backup> backups = store.List();
  std::optional<DeviceImage> mouse;
  if (compareWith != nullptr && !backups.empty() && !(mouse = ReadMouseImage(*compareWith, err))) return 1;
  nlohmann::json list = nlohmann::json::array();
  if (!json && backups.empty()) out << "no backups in " << store.Folder().string() << "\n";
  for (const Backup& b : backups) {
    nlohmann::json entry{
        {"file", b.file.string()}, {"time", ReadableTime(b.time)}, {"cause", b.cause}, {"damaged", b.damaged}};
    if (!json)
      out << ReadableTime(b.time) << "  " << b.cause << (b.damaged ? " (damaged)" : "") << "  " << b.file.string()
          << "\n";
    if (mouse) {
      const Result<DeviceImage> image = ReadProfileFile(b.file);
      if (!image) {
        err << "veltraxctl: " << image.error().context << "\n";
        entry["differences"] = nullptr;
      } else {
        // as the backup would change the mouse if written now
        const std::vector<SettingChange> changes = ImageDifferences(*mouse, image.value());
        entry["differences"] = ChangesJson(changes);
        if (!json && changes.empty()) out << "  the same as the mouse\n";
        if (!json) {
          for (const SettingChange& c : changes)
            out << "  " << c.name << ": " << ValueText(c.before) << " -> " << ValueText(c.after) << "\n";
        }
      }
    }
    list.push_back(entry);
  }
  if (json) out << list.dump(2) << "\n";
  return 0;
}

void AddBackupsCommand(CLI::App& app, Command& command) {
  auto compare = std::make_shared<bool>(false);
  auto json = std::make_shared<bool>(false);
  auto* backups = app.add_subcommand(
      "backups", "List the backups kept before each write that replaced the mouse's configuration, newest first");
  backups->add_flag("--compare", *compare, "Also read the mouse and say what writing each backup would change");
  backups->add_flag("--json", *json, "Print a JSON list of {file, time, cause, damaged[, differences]}");
  backups->callback([&command, compare, json] {
    if (*compare) {
      command = OnMouse([json](Session& s) { return BackupsCommand(&s, *json, std::cout, std::cerr); });
    } else {
      command = Without(Needs::Nothing, [json] { return BackupsCommand(nullptr, *json, std::cout, std::cerr); });
    }
  });
}

void AddNoBackupFlags(CLI::App& app, bool& flag) {
  const char* help = "Write without first keeping the mouse's configuration as a backup";
  for (const char* name : {"write", "reset", "set"}) app.get_subcommand(name)->add_flag("--no-backup", flag, help);
  app.get_subcommand("macro")->get_subcommand("area")->add_flag("--no-backup", flag, help);
}

}  // namespace veltrax::ctl
