#include "MouseModel.h"

namespace veltrax::rig {
namespace {

enum Code : uint8_t {
  kBegin = 1,
  kEnd = 2,
  kStatus = 3,
  kReadAddress = 4,
  kReadData = 5,
  kWriteAddress = 6,
  kWriteData = 7,
  kReload = 8,
};
constexpr uint8_t kMarker = 0xAA;
constexpr uint8_t kStatusFlag = 0x04;
constexpr int kChunk = 6;

}  // namespace

MouseModel::MouseModel(const Memory& memory) : memory_(memory) {}

bool MouseModel::Receive(const Report& request) {
  std::lock_guard lock(mutex_);
  if (request[0] != kReportId) return false;
  requests_.push_back(request);
  // Status-only replies carry the request back with the status in byte 7.
  reply_ = request;
  reply_[7] = Perform(request);
  notReadyLeft_ = notReadyPolls_;
  return true;
}

MouseModel::Report MouseModel::Answer() {
  std::lock_guard lock(mutex_);
  if (notReadyLeft_ > 0) {
    --notReadyLeft_;
    Report busy = reply_;
    busy[7] = 0;
    return busy;
  }
  return reply_;
}

// Every command but the one that opens it belongs inside a transaction.
uint8_t MouseModel::Perform(const Report& request) {
  const uint8_t code = request[1];
  if (code == kBegin) {
    inTransaction_ = true;
    readLeft_ = writeLeft_ = 0;
    return kDone;
  }
  if (!inTransaction_ || code < kBegin || code > kReload) return kRefused;
  switch (code) {
    case kEnd:
      inTransaction_ = false;
      return kDone;
    case kStatus:
      reply_ = {kReportId,
                kMarker,
                kStatusFlag,
                modelByte_,
                0,
                static_cast<uint8_t>(buttons_ & 0xFF),
                static_cast<uint8_t>(buttons_ >> 8),
                0};
      return kDone;
    case kReadAddress:
      return SetWindow(request, readAddress_, readLeft_);
    case kWriteAddress:
      return SetWindow(request, writeAddress_, writeLeft_);
    case kReadData:
      if (readLeft_ <= 0) return kRefused;
      for (int i = 0; i < kChunk; ++i) {
        const int address = readAddress_ + i;
        reply_[1 + i] = address < kMemoryBytes ? memory_[address] : 0xFF;
      }
      readAddress_ += kChunk;
      readLeft_ -= kChunk;
      return kDone;
    case kWriteData:
      if (writeLeft_ <= 0) return kRefused;
      for (int i = 0; i < kChunk && i < writeLeft_; ++i) memory_[writeAddress_ + i] = request[2 + i];
      writeAddress_ += kChunk;
      writeLeft_ -= kChunk;
      return kDone;
    default:
      return kDone;  // the reload
  }
}

uint8_t MouseModel::SetWindow(const Report& request, int& address, int& left) {
  const int start = request[2] | (request[3] << 8);
  const int length = request[4] | (request[5] << 8);
  if (length == 0 || start + length > kMemoryBytes) return kRefused;
  address = start;
  left = length;
  return kDone;
}

MouseModel::Memory MouseModel::memory() const {
  std::lock_guard lock(mutex_);
  return memory_;
}

void MouseModel::SetMemory(const Memory& memory) {
  std::lock_guard lock(mutex_);
  memory_ = memory;
}

std::vector<MouseModel::Report> MouseModel::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<int> MouseModel::Commands() const {
  std::lock_guard lock(mutex_);
  std::vector<int> codes;
  for (const Report& r : requests_) codes.push_back(r[1]);
  return codes;
}

void MouseModel::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool MouseModel::InTransaction() const {
  std::lock_guard lock(mutex_);
  return inTransaction_;
}

void MouseModel::SetModelByte(uint8_t byte) {
  std::lock_guard lock(mutex_);
  modelByte_ = byte;
}

void MouseModel::HoldButtons(uint16_t mask) {
  std::lock_guard lock(mutex_);
  buttons_ = mask;
}

void MouseModel::SetNotReadyPolls(int polls) {
  std::lock_guard lock(mutex_);
  notReadyPolls_ = polls;
}

MouseModel::Memory PatternMemory(uint8_t seed) {
  MouseModel::Memory memory;
  for (int i = 0; i < MouseModel::kMemoryBytes; ++i) memory[i] = static_cast<uint8_t>(i * 7 + seed + (i >> 8));
  memory[54] = 0xFF;
  memory[55] = 0xFF;
  return memory;
}

}  // namespace veltrax::rig
