#pragma once
// The mouse's side of its command protocol, for the device rig: its memory,
// the eight commands with their 0xCC status, refusals, the status query and
// the held buttons. Written from the protocol alone, not from the program's
// simulated mouse, so that the two check each other.
//
// Like the mouse, it has one reply buffer: a set-feature request replaces
// it, every get-feature fetches it, whoever asks.

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace veltrax::rig {

class MouseModel {
 public:
  static constexpr int kMemoryBytes = 2048;
  static constexpr uint8_t kReportId = 4;
  static constexpr uint8_t kDone = 0xCC;
  static constexpr uint8_t kRefused = 0xEE;
  using Memory = std::array<uint8_t, kMemoryBytes>;
  using Report = std::array<uint8_t, 8>;

  explicit MouseModel(const Memory& memory);

  // A set-feature request; false: the mouse stalls it (not its report ID).
  bool Receive(const Report& request);
  // A get-feature request: the reply buffer.
  Report Answer();

  Memory memory() const;
  void SetMemory(const Memory& memory);
  // The requests in the order they came.
  std::vector<Report> Requests() const;
  // Just their command bytes.
  std::vector<int> Commands() const;
  void ClearRequests();
  bool InTransaction() const;
  // What the status query answers.
  void SetModelByte(uint8_t byte);
  void HoldButtons(uint16_t mask);
  // The first polls after each request find the reply not ready.
  void SetNotReadyPolls(int polls);

 private:
  uint8_t Perform(const Report& request);
  uint8_t SetWindow(const Report& request, int& address, int& left);

  mutable std::mutex mutex_;
  Memory memory_;
  std::vector<Report> requests_;
  Report reply_{};
  bool inTransaction_ = false;
  int readAddress_ = 0;
  int readLeft_ = 0;
  int writeAddress_ = 0;
  int writeLeft_ = 0;
  uint8_t modelByte_ = 0x75;
  uint16_t buttons_ = 0;
  int notReadyPolls_ = 0;
  int notReadyLeft_ = 0;
};

// A memory whose every byte tells its address apart from its neighbours,
// with the identity bytes (54, 55) the program accepts.
MouseModel::Memory PatternMemory(uint8_t seed);

}  // namespace veltrax::rig
