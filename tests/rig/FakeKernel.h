#pragma once
// The kernel side of the device rig: USB HID devices that can be plugged in
// and out, their files (FakeSysfs), and the hidraw nodes behind the shim's
// connections. Feature requests on an interface that carries the mouse's
// configuration collection go to the device's MouseModel.
//
// Happenings can be scheduled: before the Nth feature request from now, or
// after a time; they run on the kernel's own thread.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeSysfs.h"
#include "MouseModel.h"
#include "RigWire.h"

namespace veltrax::rig {

struct InterfaceSpec {
  int number = 0;
  std::vector<uint8_t> descriptor;
  bool configuration = false;  // answers the mouse's feature reports
};

struct DeviceShape {
  uint16_t vendorId = 0x04D9;
  uint16_t productId = 0xFC55;
  uint16_t release = 0x0104;
  std::string manufacturer = "VELTRAX";
  std::string product = "Gaming Mouse";
  std::vector<InterfaceSpec> interfaces;
  int featureLength = 8;  // of the configuration report, report ID included
  mode_t nodeMode = 0666;
};

// The mouse as it ships: one interface with three top-level collections.
DeviceShape VeltraxMouse();
// The same mouse with its pointer on interface 0 and its configuration on interface 1.
DeviceShape VeltraxMouseTwoInterfaces();
// A mouse whose configuration reports are 16 bytes long.
DeviceShape VeltraxMouseLongReports();
// A keyboard of another maker.
DeviceShape OtherKeyboard();

class FakeKernel {
 public:
  FakeKernel(const std::filesystem::path& scratch);
  ~FakeKernel();
  FakeKernel(const FakeKernel&) = delete;
  FakeKernel& operator=(const FakeKernel&) = delete;

  // The socket the shim connects to (VELTRAX_RIG_SOCKET).
  const std::filesystem::path& Socket() const { return socket_; }

  // Plugs a device in; returns its number. A device with a configuration
  // interface needs a model.
  int Plug(const DeviceShape& shape, std::shared_ptr<MouseModel> model = nullptr);
  // Its nodes go and every open of them is hung up on.
  void Unplug(int device);
  // Plugged in again: new hid device numbers, the lowest free hidraw nodes.
  void Replug(int device);
  // Opens of the device's nodes fail with this errno; 0: they succeed.
  void RefuseOpens(int device, int error);
  // /dev/hidrawN of each of the device's interfaces, while plugged in.
  std::vector<std::string> Nodes(int device) const;
  std::string ConfigurationNode(int device) const;
  int OpenConnections(int device) const;
  int FeatureRequests() const;

  void AtRequest(int n, std::function<void()> action);
  void After(std::chrono::milliseconds delay, std::function<void()> action);

 private:
  struct Device;
  struct Connection;
  struct Timed;
  void Serve();
  void Accept();
  bool Handle(Connection& c);
  void AnswerOpen(Connection& c, const std::string& name, ::RigAnswer& answer);
  void AnswerIoctl(Connection& c, const ::RigRequest& request, ::RigAnswer& answer);
  void PlugLocked(Device& d);
  void UnplugLocked(Device& d);
  void RunDueActions();
  int LowestFreeMinor() const;
  void Wake();

  mutable std::recursive_mutex mutex_;
  std::filesystem::path socket_;
  FakeSysfs sysfs_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<std::unique_ptr<Timed>> actions_;
  int nextHidNumber_ = 1;
  int featureRequests_ = 0;
  int listen_ = -1;
  int wake_[2] = {-1, -1};
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace veltrax::rig
