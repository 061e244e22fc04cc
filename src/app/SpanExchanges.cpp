#include "app/SpanExchanges.h"

#include <algorithm>
#include <optional>

#include "app/ReadGate.h"

namespace veltrax {
namespace {

constexpr int kRepairPasses = 3;

std::span<uint8_t> Part(DeviceImage& image, const MemorySpan& s) {
  return std::span(image).subspan(s.address, s.length);
}
std::span<const uint8_t> Part(const DeviceImage& image, const MemorySpan& s) {
  return std::span(image).subspan(s.address, s.length);
}

// Ends a read that found nothing to go on with.
ReadOutcome EndRead(DeviceLink& link, ReadOutcome outcome) {
  (void)link.CloseTransaction();
  return DropWhenGone(link) ? ReadOutcome::Unplugged : outcome;
}

// Reads the spans back and gives the addresses where the mouse does not
// hold the wanted bytes. A byte that was not read back counts among them:
// the buffer's fill proves nothing, least of all where the image itself
// holds that value. Nothing when a read's address command was refused.
std::optional<std::vector<uint16_t>> ReadBackMismatches(DeviceLink& link, const DeviceImage& wanted,
                                                        std::span<const MemorySpan> spans) {
  std::vector<uint16_t> addresses;
  for (const MemorySpan& s : spans) {
    std::vector<uint8_t> readBack(s.length);
    const TransferResult read = link.ReadMemoryChecked(s.address, s.length, readBack, DeviceLink::Loading::Shown);
    if (!read.accepted) return std::nullopt;
    std::vector<bool> unread(s.length, false);
    for (int chunk : read.failedChunkIndexes) {
      const int from = chunk * kChunkBytes;
      std::fill(unread.begin() + from, unread.begin() + std::min<int>(from + kChunkBytes, s.length), true);
    }
    for (int i = 0; i < s.length; ++i) {
      const auto address = static_cast<uint16_t>(s.address + i);
      if (unread[i] || readBack[i] != wanted[address]) addresses.push_back(address);
    }
  }
  return addresses;
}

MemorySpan FromTo(int from, int to) { return {static_cast<uint16_t>(from), static_cast<uint16_t>(to - from)}; }

}  // namespace

MemorySpan ChunkSpan(const Section& section) {
  const int from = section.address / kChunkBytes * kChunkBytes;
  const int to = std::min(ChunkCount(section.address + section.length) * kChunkBytes, kImageSize);
  return FromTo(from, to);
}

std::vector<MemorySpan> JoinSpans(std::vector<MemorySpan> spans) {
  std::sort(spans.begin(), spans.end(), [](const MemorySpan& a, const MemorySpan& b) { return a.address < b.address; });
  std::vector<MemorySpan> joined;
  for (const MemorySpan& s : spans) {
    if (!joined.empty() && s.address <= joined.back().End()) {
      joined.back() = FromTo(joined.back().address, std::max(joined.back().End(), s.End()));
    } else {
      joined.push_back(s);
    }
  }
  return joined;
}

std::vector<MemorySpan> PageSectionSpans() {
  return JoinSpans({ChunkSpan(kParameterASection), ChunkSpan(kParameterBSection), ChunkSpan(kProfileSection),
                    ChunkSpan(kFireKeySection)});
}

SpansRead OpenAndReadSpans(DeviceLink& link, const AcceptedIdentities& accepted, std::span<const MemorySpan> spans) {
  SpansRead result;
  result.image.fill(0xFF);
  if (const std::optional<ReadOutcome> ended = OpenReadGate(link)) {
    result.outcome = *ended;
    return result;
  }
  for (const MemorySpan& s : spans) {
    if (!link.ReadMemoryChecked(s.address, s.length, Part(result.image, s), DeviceLink::Loading::Shown).complete()) {
      result.outcome = EndRead(link, ReadOutcome::ReadFailed);
      return result;
    }
  }
  const uint8_t vendor = result.image[kIdentityAddress];
  const uint8_t product = result.image[kIdentityAddress + 1];
  result.identity = std::array<uint8_t, kIdentityLength>{vendor, product};
  result.outcome = accepted.Accepts(vendor, product) ? ReadOutcome::Read : EndRead(link, ReadOutcome::IdentityRejected);
  return result;
}

std::vector<MemorySpan> ChangedChunkRuns(const DeviceImage& held, const DeviceImage& wanted,
                                         std::span<const MemorySpan> within) {
  std::vector<MemorySpan> runs;
  for (const MemorySpan& s : within) {
    for (int from = s.address; from < s.End(); from += kChunkBytes) {
      const int to = std::min(from + kChunkBytes, s.End());
      if (std::equal(held.begin() + from, held.begin() + to, wanted.begin() + from)) continue;
      if (!runs.empty() && runs.back().End() == from) {
        runs.back() = FromTo(runs.back().address, to);
      } else {
        runs.push_back(FromTo(from, to));
      }
    }
  }
  return runs;
}

std::vector<MemorySpan> TouchedSectionSpans(std::span<const MemorySpan> runs) {
  std::vector<MemorySpan> touched;
  for (const Section& section : kParameterSections) {
    const MemorySpan chunks = ChunkSpan(section);
    for (const MemorySpan& run : runs) {
      if (run.address < section.address + section.length && section.address < run.End()) {
        touched.push_back(chunks);
        break;
      }
    }
  }
  return JoinSpans(std::move(touched));
}

SpansWrite WriteSpansAndVerify(DeviceLink& link, const DeviceImage& wanted, std::span<const MemorySpan> runs,
                               std::span<const MemorySpan> readBack) {
  SpansWrite result;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!link.WriteMemory(runs[i].address, runs[i].length, Part(wanted, runs[i])).accepted) {
      // Only a refusal before anything was sent leaves the mouse as it was.
      result.outcome = i == 0 ? WriteOutcome::WriteRefused : WriteOutcome::Unverified;
      return result;
    }
  }
  result.outcome = WriteOutcome::Unverified;
  std::optional<std::vector<uint16_t>> mismatches = ReadBackMismatches(link, wanted, readBack);
  for (int pass = 0; pass < kRepairPasses && mismatches && !mismatches->empty(); ++pass) {
    result.repairs.push_back(*mismatches);
    for (uint16_t address : *mismatches) {
      if (!link.WriteMemory(address, 1, std::span(wanted).subspan(address, 1)).accepted) return result;
    }
    mismatches = ReadBackMismatches(link, wanted, readBack);
  }
  if (mismatches && mismatches->empty()) result.outcome = WriteOutcome::Verified;
  return result;
}

WriteOutcome EndWrite(DeviceLink& link, WriteOutcome outcome) {
  if (!link.CloseTransaction() && outcome == WriteOutcome::Verified) outcome = WriteOutcome::EndRefused;
  if (DropWhenGone(link)) outcome = WriteOutcome::Unplugged;
  return outcome;
}

}  // namespace veltrax
