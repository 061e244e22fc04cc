#pragma once
// The kernel's files for USB HID devices, laid out in a private mount
// namespace as the kernel lays them out: a tmpfs over /sys with the
// usb_device, its usb_interfaces, their hid devices and hidraw class
// devices, the subsystem links and /sys/class/hidraw; a tmpfs over /dev with
// the few real nodes a program needs and a plain file for each hidraw node.
// libudev takes this /sys only with SYSTEMD_DEVICE_VERIFY_SYSFS=0.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace veltrax::rig {

// Why the rig cannot run here; empty when it can. The process must have
// entered its own mount namespace first (EnterMountNamespace).
std::string RigUnavailableReason();
// Gives this process a mount namespace of its own, private from the
// system's; needs root. Call while the process has one thread.
void EnterMountNamespace();

struct InterfaceFiles {
  int number = 0;     // bInterfaceNumber
  int hidNumber = 1;  // the kernel's running number of hid devices
  int minor = 0;      // hidrawN
  std::vector<uint8_t> descriptor;
  mode_t nodeMode = 0666;
};

struct UsbDeviceFiles {
  int port = 1;  // the device is 1-<port> on bus 1
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  uint16_t release = 0;
  std::string manufacturer;
  std::string product;
  std::vector<InterfaceFiles> interfaces;
};

class FakeSysfs {
 public:
  // Mounts the two file systems over /sys and /dev; they go when it does.
  explicit FakeSysfs(const std::filesystem::path& scratch);
  ~FakeSysfs();
  FakeSysfs(const FakeSysfs&) = delete;
  FakeSysfs& operator=(const FakeSysfs&) = delete;

  void Add(const UsbDeviceFiles& device);
  void Remove(const UsbDeviceFiles& device);
  static std::string NodePath(int minor) { return "/dev/hidraw" + std::to_string(minor); }
};

}  // namespace veltrax::rig
