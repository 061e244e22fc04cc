#include "app/DeviceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace veltrax {
namespace {

constexpr std::chrono::milliseconds kRetryPause{50};

std::string ReadHolder(int fd) {
  std::array<char, 256> text{};
  const ssize_t n = ::pread(fd, text.data(), text.size() - 1, 0);
  return n > 0 ? std::string(text.data(), static_cast<size_t>(n)) : std::string();
}

}  // namespace

std::string DescribeHolder(const std::string& lockFileText) {
  std::istringstream in(lockFileText);
  std::string program;
  long pid = 0;
  if (!(in >> program >> pid) || pid <= 0) return "another program";
  return program + " (pid " + std::to_string(pid) + ")";
}

DeviceLock::DeviceLock(std::string program, std::chrono::milliseconds wait, Waiting waiting,
                       std::optional<std::string> key)
    : program_(std::move(program)), wait_(wait), waiting_(std::move(waiting)), key_(std::move(key)) {}

std::unique_ptr<DeviceLock> DeviceLock::ForMouse(std::string program, std::chrono::milliseconds wait, Waiting waiting,
                                                 bool simulate, const std::string& stateFile) {
  if (simulate && stateFile.empty()) return nullptr;
  std::optional<std::string> key;
  if (simulate) key = std::filesystem::absolute(stateFile).lexically_normal().string();
  return std::make_unique<DeviceLock>(std::move(program), wait, std::move(waiting), std::move(key));
}

std::filesystem::path DeviceLock::LockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime == '/') return runtime;
  // Without a runtime folder: one of the user's own, which others cannot
  // fill with lock files of their making.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veltrax-" + std::to_string(::getuid()));
  ::mkdir(folder.c_str(), 0700);
  return folder;
}

std::filesystem::path DeviceLock::LockFile(const std::string& node) {
  std::string name = "veltrax";
  for (char c : node) name += (c == '/' || c == ':') ? '-' : c;
  return LockFolder() / (name + ".lock");
}

std::filesystem::path DeviceLock::FileFor(const std::string& devicePath) const {
  return LockFile(key_.value_or(devicePath));
}

bool DeviceLock::TryLock(int fd) const {
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

void DeviceLock::SignIn(int fd) const {
  const std::string text = program_ + " " + std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

std::string DeviceLock::Take(const std::string& devicePath) {
  Release();
  FileDescriptor fd(::open(FileFor(devicePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  // Without a lock file there is nothing to coordinate with: go on.
  if (!fd.valid()) return {};
  const auto until = std::chrono::steady_clock::now() + wait_;
  bool told = false;
  while (!TryLock(fd.get())) {
    const std::string holder = DescribeHolder(ReadHolder(fd.get()));
    if (std::chrono::steady_clock::now() >= until) return holder;
    if (!told && waiting_) waiting_(holder);
    told = true;
    std::this_thread::sleep_for(kRetryPause);
  }
  SignIn(fd.get());
  held_ = std::move(fd);
  return {};
}

void DeviceLock::Release() {
  if (!held_.valid()) return;
  (void)!::ftruncate(held_.get(), 0);
  held_ = FileDescriptor();  // closing it unlocks it
}

std::string DeviceLock::Holder(const std::string& devicePath) {
  FileDescriptor fd(::open(FileFor(devicePath).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd.valid() || TryLock(fd.get())) return {};  // closing it gives the lock back
  return DescribeHolder(ReadHolder(fd.get()));
}

}  // namespace veltrax
