#pragma once
// The backups veltraxctl keeps before it replaces the mouse's configuration
// wholesale (write, reset, set --full, macro area), and listing them.

#include <iosfwd>
#include <string_view>

#include "Command.h"
#include "app/BackupStore.h"
#include "image/ImageLayout.h"

namespace CLI {
class App;
}

namespace veltrax::ctl {

// The user's backup folder: $XDG_STATE_HOME/veltrax/backups.
BackupStore UserBackups();

// Reads the mouse's whole configuration and keeps it as a backup made for
// cause, unless the session was told --no-backup. False, having said why
// and that nothing was written, when the read or the backup failed: the
// caller must then not write.
bool BackUpMouse(Session& session, std::string_view cause, std::ostream& out, std::ostream& err);
// Keeps an image already read from the mouse; the same rules.
bool KeepBackup(Session& session, const DeviceImage& held, std::string_view cause, std::ostream& out,
                std::ostream& err);

// Adds backups; when chosen it is put into command.
void AddBackupsCommand(CLI::App& app, Command& command);
// Lists the backups, newest first: time, cause, whether the image was
// damaged, the file; given a session, what differs from its mouse now.
int BackupsCommand(Session* compareWith, bool json, std::ostream& out, std::ostream& err);

// Gives the commands that replace the mouse's configuration wholesale their
// --no-backup flag, bound to flag.
void AddNoBackupFlags(CLI::App& app, bool& flag);

}  // namespace veltrax::ctl
