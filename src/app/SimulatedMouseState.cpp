#include "app/SimulatedMouseState.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/FileIo.h"

namespace veltrax {
namespace {

// Each keep replaces the file (a new inode), so a file another program
// kept since shows another stamp, even within one tick of the clock.
struct FileStamp {
  ino_t inode = 0;
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

std::optional<MemoryImage> ReadMemoryFile(const std::filesystem::path& file) {
  auto bytes = ReadWholeFile(file, kMemorySize);
  if (!bytes || bytes.value().size() != kMemorySize) return std::nullopt;
  MemoryImage memory;
  std::copy(bytes.value().begin(), bytes.value().end(), memory.begin());
  return memory;
}

// The file is shared with the other programs that simulate the same mouse;
// their transactions take turns on it (DeviceLock).
class FileKeeper final : public MemoryKeeper {
 public:
  explicit FileKeeper(std::filesystem::path file) : file_(std::move(file)), seen_(StampOf(file_)) {}

  Status Keep(const MemoryImage& memory) override {
    Status kept = WriteFileAtomically(file_, memory);
    seen_ = StampOf(file_);
    return kept;
  }

  std::optional<MemoryImage> TakeChanged() override {
    const FileStamp now = StampOf(file_);
    if (now == seen_ || now == FileStamp{}) return std::nullopt;
    std::optional<MemoryImage> memory = ReadMemoryFile(file_);
    if (memory) seen_ = now;
    return memory;
  }

 private:
  std::filesystem::path file_;
  FileStamp seen_;  // the file as this keeper last read or wrote it
};

}  // namespace

Result<std::unique_ptr<SimulatedMouse>> SimulatedMouseWithState(const SimOptions& options,
                                                                const std::filesystem::path& stateFile) {
  MemoryImage memory = options.initialMemory;
  const bool exists = std::filesystem::exists(stateFile);
  if (exists) {
    auto bytes = ReadWholeFile(stateFile, kMemorySize);
    if (!bytes) return bytes.error();
    if (bytes.value().size() != memory.size()) {
      return Error{ErrorKind::BadFormat, "simulated mouse state " + stateFile.string() + " is " +
                                             std::to_string(bytes.value().size()) + " bytes, not 2048"};
    }
    std::copy(bytes.value().begin(), bytes.value().end(), memory.begin());
  }
  auto mouse = std::make_unique<SimulatedMouse>(options.faults, memory);
  // A state file that cannot be kept is said at once, not found out later.
  if (Status kept = mouse->KeepMemoryWith(std::make_unique<FileKeeper>(stateFile), !exists); !kept) {
    return Error{kept.error().kind, "the simulated mouse's state cannot be kept: " + kept.error().context};
  }
  return mouse;
}

}  // namespace veltrax
