#pragma once
// The simulated mouse of --simulate=STATE_FILE: its memory read from the
// file when the file exists, and written back to it atomically at the end
// of every transaction that wrote to the memory, so that separate runs of
// the programs see the same mouse.

#include <filesystem>
#include <memory>

#include "base/Error.h"
#include "sim/SimulatedMouse.h"

namespace veltrax {

// options.initialMemory is the memory of a mouse whose file does not exist
// yet; the file is written at once then. Fails when the file exists but is
// not a 2048-byte memory image, or cannot be written.
Result<std::unique_ptr<SimulatedMouse>> SimulatedMouseWithState(const SimOptions& options,
                                                                const std::filesystem::path& stateFile);

}  // namespace veltrax
