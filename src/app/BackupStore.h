#pragma once
// Backups of the mouse's configuration, kept before every write that
// replaces it wholesale: profile files in the user's state folder named by
// date, time and cause ("2026-12-13T10-42-05-apply.bin"), written
// atomically. The newest 50 are kept. An image that fails its section
// checks says so in its name ("...-apply-damaged.bin"); two backups of one
// second and cause are told apart by a number ("...-apply-2.bin").

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "image/ImageLayout.h"

namespace veltrax {

struct Backup {
  std::filesystem::path file;
  std::string time;      // local time as the name has it: "2026-12-13T10-42-05"
  std::string cause;     // "apply"
  bool damaged = false;  // the image failed its section checks
};

// $XDG_STATE_HOME/veltrax/backups, or ~/.local/state/veltrax/backups when
// XDG_STATE_HOME is unset or empty. The caller passes the two environment
// values (null when unset).
std::filesystem::path DefaultBackupFolder(const char* xdgStateHome, const char* home);

// "2026-12-13 10:42:05" for a backup's time.
std::string ReadableTime(const std::string& time);

class BackupStore {
 public:
  static constexpr int kKept = 50;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  explicit BackupStore(
      std::filesystem::path folder, Clock clock = [] { return std::chrono::system_clock::now(); });

  const std::filesystem::path& Folder() const { return folder_; }

  // Keeps image as a backup made for cause (lower-case letters, digits and
  // inner hyphens), creating the folder when missing, then removes all but
  // the newest kKept backups. Gives the file written.
  Result<std::filesystem::path> Keep(const DeviceImage& image, std::string_view cause) const;

  // The backups in the folder, newest first; other files are left out.
  std::vector<Backup> List() const;

 private:
  void RemoveOldest() const;

  std::filesystem::path folder_;
  Clock clock_;
};

}  // namespace veltrax
