#pragma once
// A program run inside the rig: the shim preloaded, libudev told to take the
// rig's /sys, its output kept in files; as root or as an unprivileged user.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace veltrax::rig {

using Environment = std::vector<std::pair<std::string, std::string>>;

struct ProgramResult {
  int status = -1;  // the exit status; -1 when killed or not run
  std::string out;
  std::string err;
};

class RigProgram {
 public:
  static constexpr uid_t kUnprivilegedId = 65534;  // nobody, nogroup

  // env is added to this process's environment.
  RigProgram(const std::vector<std::string>& argv, const Environment& env, const std::filesystem::path& outputs,
             bool unprivileged = false);
  // Kills the program if it still runs.
  ~RigProgram();
  RigProgram(const RigProgram&) = delete;
  RigProgram& operator=(const RigProgram&) = delete;

  // Waits for its end; kills it after the timeout.
  ProgramResult Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
  bool Running();
  // What it wrote on stderr so far.
  std::string ErrSoFar() const;
  pid_t Pid() const { return pid_; }

 private:
  std::filesystem::path out_;
  std::filesystem::path err_;
  pid_t pid_ = -1;
  int status_ = -1;
  bool ended_ = false;
};

std::string ReadText(const std::filesystem::path& file);

}  // namespace veltrax::rig
