#include "RigProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace veltrax::rig {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

RigProgram::RigProgram(const std::vector<std::string>& argv, const Environment& env,
                       const std::filesystem::path& outputs, bool unprivileged) {
  static std::atomic<int> serial{0};
  const std::string name = "program-" + std::to_string(serial++);
  out_ = outputs / (name + ".out");
  err_ = outputs / (name + ".err");

  std::map<std::string, std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const auto equals = entry.find('=');
    if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  for (const auto& [key, value] : env) variables[key] = value;
  std::vector<std::string> envText;
  for (const auto& [key, value] : variables) envText.push_back(key + "=" + value);

  std::vector<std::string> args;
  if (unprivileged) {
    const std::string id = std::to_string(kUnprivilegedId);
    args = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
  }
  args.insert(args.end(), argv.begin(), argv.end());

  // Everything the child needs is made before the fork: the test process has threads.
  std::vector<char*> argp, envp;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int outFd = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int errFd = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    const int in = ::open("/dev/null", O_RDONLY);
    if (in >= 0) ::dup2(in, STDIN_FILENO);
    ::execve(argp[0], argp.data(), envp.data());
    ::_exit(127);
  }
  ::close(outFd);
  ::close(errFd);
}

RigProgram::~RigProgram() {
  if (pid_ > 0 && !ended_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool RigProgram::Running() {
  if (ended_ || pid_ <= 0) return false;
  int raw = 0;
  if (::waitpid(pid_, &raw, WNOHANG) != pid_) return true;
  ended_ = true;
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return false;
}

ProgramResult RigProgram::Wait(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (Running() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (Running()) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ended_ = true;
    status_ = -1;
  }
  return {status_, ReadText(out_), ReadText(err_)};
}

std::string RigProgram::ErrSoFar() const { return ReadText(err_); }

}  // namespace veltrax::rig
