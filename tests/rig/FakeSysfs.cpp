#include "FakeSysfs.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace veltrax::rig {
namespace fs = std::filesystem;
namespace {

bool inOwnNamespace = false;
std::string namespaceError;

const fs::path kHostController = "/sys/devices/pci0000:00/0000:00:14.0";
constexpr int kHidrawMajor = 240;
constexpr const char* kDevNodes[] = {"null", "zero", "full", "random", "urandom", "tty"};

void Check(int result, const std::string& what) {
  if (result != 0) throw std::runtime_error(what + ": " + std::strerror(errno));
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string Hex(unsigned value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The subsystem link of a device: its target's last name is the subsystem.
void Subsystem(const fs::path& device, const std::string& target) {
  fs::create_directory_symlink(fs::relative(fs::path("/sys") / target, device), device / "subsystem");
}

fs::path UsbPath(const UsbDeviceFiles& d) { return kHostController / "usb1" / ("1-" + std::to_string(d.port)); }

void AddInterface(const UsbDeviceFiles& d, const fs::path& usb, const InterfaceFiles& i) {
  const std::string port = "1-" + std::to_string(d.port);
  const fs::path intf = usb / (port + ":1." + std::to_string(i.number));
  fs::create_directories(intf);
  WriteText(intf / "uevent", "DEVTYPE=usb_interface\nDRIVER=usbhid\nINTERFACE=3/0/0\n");
  WriteText(intf / "bInterfaceNumber", Hex(i.number, "%02x") + "\n");
  WriteText(intf / "bInterfaceClass", "03\n");
  Subsystem(intf, "bus/usb");

  const std::string hidName =
      "0003:" + Hex(d.vendorId, "%04X") + ":" + Hex(d.productId, "%04X") + "." + Hex(i.hidNumber, "%04X");
  const fs::path hid = intf / hidName;
  fs::create_directories(hid);
  WriteText(hid / "uevent", "DRIVER=hid-generic\nHID_ID=0003:" + Hex(d.vendorId, "%08X") + ":" +
                                Hex(d.productId, "%08X") + "\nHID_NAME=" + d.manufacturer + " " + d.product +
                                "\nHID_PHYS=usb-0000:00:14.0-" + std::to_string(d.port) + "/input" +
                                std::to_string(i.number) + "\nHID_UNIQ=\nMODALIAS=hid:b0003g0001v" +
                                Hex(d.vendorId, "%08X") + "p" + Hex(d.productId, "%08X") + "\n");
  WriteBytes(hid / "report_descriptor", i.descriptor);
  Subsystem(hid, "bus/hid");

  const std::string node = "hidraw" + std::to_string(i.minor);
  const fs::path raw = hid / "hidraw" / node;
  fs::create_directories(raw);
  WriteText(raw / "uevent", "MAJOR=" + std::to_string(kHidrawMajor) + "\nMINOR=" + std::to_string(i.minor) +
                                "\nDEVNAME=" + node + "\n");
  WriteText(raw / "dev", std::to_string(kHidrawMajor) + ":" + std::to_string(i.minor) + "\n");
  Subsystem(raw, "class/hidraw");
  fs::create_directory_symlink("../../../" + hidName, raw / "device");
  fs::create_directory_symlink(fs::relative(raw, "/sys/class/hidraw"), fs::path("/sys/class/hidraw") / node);

  const fs::path file = FakeSysfs::NodePath(i.minor);
  WriteText(file, "");
  fs::permissions(file, static_cast<fs::perms>(i.nodeMode));
}

}  // namespace

void EnterMountNamespace() {
  if (::geteuid() != 0) {
    namespaceError = "the device rig needs root (a mount namespace of its own); run the tests as root, as CI does";
    return;
  }
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    namespaceError = std::string("the device rig cannot have a mount namespace of its own: ") + std::strerror(errno);
    return;
  }
  inOwnNamespace = true;
}

std::string RigUnavailableReason() {
  if (inOwnNamespace) return {};
  return namespaceError.empty() ? "the device rig's mount namespace was not entered" : namespaceError;
}

FakeSysfs::FakeSysfs(const fs::path& scratch) {
  Check(::mount("rig-sys", "/sys", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=755"), "mount /sys");
  for (const char* dir : {"bus/usb/devices", "bus/hid/devices", "class/hidraw", "devices"}) {
    fs::create_directories(fs::path("/sys") / dir);
  }
  // The new /dev is built aside, with the real nodes bound into it, and then
  // moved over the old one.
  const fs::path dev = scratch / "dev";
  fs::create_directories(dev);
  Check(::mount("rig-dev", dev.c_str(), "tmpfs", MS_NOSUID | MS_NOEXEC, "mode=755"), "mount /dev");
  for (const char* node : kDevNodes) {
    WriteText(dev / node, "");
    const fs::path real = fs::path("/dev") / node;
    if (fs::exists(real))
      Check(::mount(real.c_str(), (dev / node).c_str(), nullptr, MS_BIND, nullptr), "bind " + real.string());
  }
  fs::create_directories(dev / "shm");
  fs::permissions(dev / "shm", fs::perms::all | fs::perms::sticky_bit);
  Check(::mount(dev.c_str(), "/dev", nullptr, MS_MOVE, nullptr), "move /dev");
}

FakeSysfs::~FakeSysfs() {
  ::umount2("/dev", MNT_DETACH);
  ::umount2("/sys", MNT_DETACH);
}

void FakeSysfs::Add(const UsbDeviceFiles& d) {
  const fs::path usb = UsbPath(d);
  fs::create_directories(usb);
  WriteText(usb / "uevent", "DEVTYPE=usb_device\nDRIVER=usb\nPRODUCT=" + Hex(d.vendorId, "%x") + "/" +
                                Hex(d.productId, "%x") + "/" + Hex(d.release, "%x") +
                                "\nBUSNUM=001\nDEVNUM=" + Hex(d.port + 1, "%03d") + "\n");
  WriteText(usb / "idVendor", Hex(d.vendorId, "%04x") + "\n");
  WriteText(usb / "idProduct", Hex(d.productId, "%04x") + "\n");
  WriteText(usb / "bcdDevice", Hex(d.release, "%04x") + "\n");
  WriteText(usb / "manufacturer", d.manufacturer + "\n");
  WriteText(usb / "product", d.product + "\n");
  Subsystem(usb, "bus/usb");
  for (const InterfaceFiles& i : d.interfaces) AddInterface(d, usb, i);
}

void FakeSysfs::Remove(const UsbDeviceFiles& d) {
  for (const InterfaceFiles& i : d.interfaces) {
    fs::remove(FakeSysfs::NodePath(i.minor));
    fs::remove(fs::path("/sys/class/hidraw") / ("hidraw" + std::to_string(i.minor)));
  }
  fs::remove_all(UsbPath(d));
}

}  // namespace veltrax::rig
