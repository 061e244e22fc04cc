#pragma once
// One program at a time talks to a mouse: an exclusive lock (flock) per
// mouse across processes, on a lock file named after the mouse's node in the
// user's runtime folder. The program that holds it writes its name and pid
// into the file, so that one that finds it taken can say for whom it waits.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/FileDescriptor.h"
#include "device/TransactionLock.h"

namespace veltrax {

class DeviceLock final : public TransactionLock {
 public:
  static constexpr std::chrono::milliseconds kCommandLineWait{10000};

  // Told once when the mouse is found taken, with who holds it.
  using Waiting = std::function<void(const std::string& holder)>;

  // program: the name written for others to read. wait: how long Take waits
  // for another program's transaction to end; zero: not at all. key: the
  // name of the lock file instead of the mouse's node (the simulated mouse
  // names its state file).
  DeviceLock(std::string program, std::chrono::milliseconds wait, Waiting waiting = {},
             std::optional<std::string> key = std::nullopt);

  // The lock of a program's mouse: none for a simulated mouse of its own
  // (empty stateFile), one named after the state file for a simulated mouse
  // shared through it, one per node for the system's mice.
  static std::unique_ptr<DeviceLock> ForMouse(std::string program, std::chrono::milliseconds wait, Waiting waiting,
                                              bool simulate, const std::string& stateFile);

  // $XDG_RUNTIME_DIR, or a folder of the user's own in the temp folder.
  static std::filesystem::path LockFolder();
  // The lock file of the mouse at a node: /dev/hidraw3 gives veltrax-dev-hidraw3.lock.
  static std::filesystem::path LockFile(const std::string& node);

  std::string Take(const std::string& devicePath) override;
  void Release() override;
  std::string Holder(const std::string& devicePath) override;

 private:
  std::filesystem::path FileFor(const std::string& devicePath) const;
  // Locks fd without waiting; true when this program holds it now.
  bool TryLock(int fd) const;
  void SignIn(int fd) const;

  std::string program_;
  std::chrono::milliseconds wait_;
  Waiting waiting_;
  std::optional<std::string> key_;
  FileDescriptor held_;
};

// "veltraxctl (pid 1234)" from what a lock file holds; "another program"
// when it names nobody.
std::string DescribeHolder(const std::string& lockFileText);

}  // namespace veltrax
