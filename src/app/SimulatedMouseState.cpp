#include "app/SimulatedMouseState.h"

#include <algorithm>
#include <string>

#include "base/FileIo.h"

namespace veltrax {
namespace {

class FileKeeper final : public MemoryKeeper {
 public:
  explicit FileKeeper(std::filesystem::path file) : file_(std::move(file)) {}
  Status Keep(const MemoryImage& memory) override { return WriteFileAtomically(file_, memory); }

 private:
  std::filesystem::path file_;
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
