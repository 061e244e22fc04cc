#include "Backups.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ostream>

#include "MouseReads.h"
#include "image/MouseExchanges.h"

namespace veltrax::ctl {
namespace {

constexpr const char* kNothingWritten = "; nothing written (--no-backup writes without one)\n";

}  // namespace

BackupStore UserBackups() { return BackupStore(DefaultBackupFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))); }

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

void AddNoBackupFlags(CLI::App& app, bool& flag) {
  const char* help = "Write without first keeping the mouse's configuration as a backup";
  for (const char* name : {"write", "reset", "set"}) app.get_subcommand(name)->add_flag("--no-backup", flag, help);
  app.get_subcommand("macro")->get_subcommand("area")->add_flag("--no-backup", flag, help);
}

}  // namespace veltrax::ctl
