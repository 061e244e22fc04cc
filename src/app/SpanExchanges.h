#pragma once
// Parts of the mouse's memory moved inside one transaction: the parameter
// sections the pages show and edit, read afresh; a write of only the 6-byte
// chunks that changed, read back and repaired as the whole-image write
// repairs.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/FlowResult.h"
#include "app/MouseExchanges.h"
#include "device/DeviceLink.h"
#include "image/ImageLayout.h"

namespace veltrax {

// A stretch of memory: [address, address + length).
struct MemorySpan {
  uint16_t address = 0;
  uint16_t length = 0;

  int End() const { return address + length; }
  bool operator==(const MemorySpan&) const = default;
};

// The span of whole 6-byte chunks (counted from address 0, as the
// whole-image transfer counts them) that holds a section.
MemorySpan ChunkSpan(const Section& section);
// Spans in address order with touching or overlapping ones joined.
std::vector<MemorySpan> JoinSpans(std::vector<MemorySpan> spans);
// What the pages show and write: ParameterASection, ParameterBSection
// (with the identity bytes), ProfileSection and FireKeySection, in whole
// chunks, so the gap bytes that share their chunks are known too.
std::vector<MemorySpan> PageSectionSpans();

// Opens a transaction, checks the mouse as ReadDevInfo does and reads the
// spans (which must hold the identity bytes) into image; every other byte
// is 0xFF. On Read the transaction is left open for the caller; on any
// other outcome it has been ended as ReadDevInfo ends it, and a mouse that
// went away or is not a served model has been dropped.
struct [[nodiscard]] SpansRead {
  ReadOutcome outcome = ReadOutcome::NoAnswer;
  std::optional<std::array<uint8_t, kIdentityLength>> identity;  // when read
  DeviceImage image{};
};
SpansRead OpenAndReadSpans(DeviceLink& link, const AcceptedIdentities& accepted, std::span<const MemorySpan> spans);

// The chunks inside `within` where wanted differs from held, as runs of
// consecutive chunks.
std::vector<MemorySpan> ChangedChunkRuns(const DeviceImage& held, const DeviceImage& wanted,
                                         std::span<const MemorySpan> within);

// Inside a transaction whose gate passed: writes each run behind one
// WriteAddressCmd, reads every span of readBack whole and compares it with
// wanted, and rewrites the mismatching bytes alone, at most three passes. A
// byte that was not read back counts as mismatching. The transaction stays
// open.
struct [[nodiscard]] SpansWrite {
  WriteOutcome outcome = WriteOutcome::WriteRefused;
  // The addresses each repair pass rewrote.
  std::vector<std::vector<uint16_t>> repairs;
};
SpansWrite WriteSpansAndVerify(DeviceLink& link, const DeviceImage& wanted, std::span<const MemorySpan> runs,
                               std::span<const MemorySpan> readBack);

// The spans a write of `runs` reads back: every section of the pages that
// a run touches, whole, in whole chunks.
std::vector<MemorySpan> TouchedSectionSpans(std::span<const MemorySpan> runs);

// Ends the transaction after a write: a write whose end the mouse did not
// acknowledge is not counted as done, and a mouse that went away is dropped.
WriteOutcome EndWrite(DeviceLink& link, WriteOutcome outcome);

}  // namespace veltrax
