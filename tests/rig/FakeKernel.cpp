#include "FakeKernel.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "RigWire.h"

namespace veltrax::rig {
namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Generic desktop mouse: five buttons, X, Y and wheel; with report ID 1
// when it shares its interface.
Bytes PointerCollection(bool reportId) {
  Bytes head = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01};
  if (reportId) head.insert(head.end(), {0x85, 0x01});
  return Join({head, {0xA1, 0x00, 0x05, 0x09, 0x19, 0x01, 0x29, 0x05, 0x15, 0x00, 0x25, 0x01, 0x95, 0x05, 0x75,
                      0x01, 0x81, 0x02, 0x95, 0x01, 0x75, 0x03, 0x81, 0x01, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31,
                      0x09, 0x38, 0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x03, 0x81, 0x06, 0xC0, 0xC0}});
}

// Consumer control, report ID 2.
Bytes ConsumerCollection() {
  return {0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x19, 0x00, 0x2A, 0x3C, 0x02,
          0x15, 0x00, 0x26, 0x3C, 0x02, 0x75, 0x10, 0x95, 0x01, 0x81, 0x00, 0xC0};
}

// The vendor collection of the configuration reports: report ID 4 and
// featureLength - 1 bytes.
Bytes ConfigurationCollection(int featureLength) {
  return {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x04, 0x09,
          0x02, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, static_cast<uint8_t>(featureLength - 1),
          0xB1, 0x02, 0xC0};
}

}  // namespace

DeviceShape VeltraxMouse() {
  DeviceShape shape;
  shape.interfaces = {{0, Join({PointerCollection(true), ConsumerCollection(), ConfigurationCollection(8)}), true}};
  return shape;
}

DeviceShape VeltraxMouseTwoInterfaces() {
  DeviceShape shape;
  shape.interfaces = {{0, PointerCollection(false), false},
                      {1, Join({ConsumerCollection(), ConfigurationCollection(8)}), true}};
  return shape;
}

DeviceShape VeltraxMouseLongReports() {
  DeviceShape shape = VeltraxMouse();
  shape.featureLength = 16;
  shape.interfaces[0].descriptor =
      Join({PointerCollection(true), ConsumerCollection(), ConfigurationCollection(shape.featureLength)});
  return shape;
}

DeviceShape OtherKeyboard() {
  DeviceShape shape;
  shape.vendorId = 0x046D;
  shape.productId = 0xC31C;
  shape.release = 0x6400;
  shape.manufacturer = "Logitech";
  shape.product = "USB Keyboard";
  shape.interfaces = {{0,
                       {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x05, 0x07, 0x19, 0xE0, 0x29, 0xE7, 0x15,
                        0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x06, 0x75, 0x08,
                        0x15, 0x00, 0x25, 0x65, 0x19, 0x00, 0x29, 0x65, 0x81, 0x00, 0xC0},
                       false}};
  return shape;
}

struct FakeKernel::Device {
  DeviceShape shape;
  std::shared_ptr<MouseModel> model;
  UsbDeviceFiles files;
  bool plugged = false;
  int refusal = 0;
};

struct FakeKernel::Connection {
  int fd = -1;
  Device* device = nullptr;  // null until opened
  size_t interface = 0;
};

struct FakeKernel::Timed {
  int requestsLeft = -1;  // before this many more feature requests; -1: by time
  Clock::time_point due;
  std::function<void()> action;
};

FakeKernel::FakeKernel(const std::filesystem::path& scratch) : socket_(scratch / "kernel.sock"), sysfs_(scratch) {
  listen_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
  if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_, 64) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("rig kernel socket: ") + std::strerror(errno));
  }
  // Programs that run as another user connect too.
  std::filesystem::permissions(socket_, std::filesystem::perms::all);
  thread_ = std::thread([this] { Serve(); });
}

FakeKernel::~FakeKernel() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  Wake();
  thread_.join();
  for (auto& c : connections_) ::close(c->fd);
  for (int fd : {listen_, wake_[0], wake_[1]}) ::close(fd);
}

void FakeKernel::Wake() { (void)!::write(wake_[1], "w", 1); }

int FakeKernel::LowestFreeMinor() const {
  for (int minor = 0;; ++minor) {
    bool used = false;
    for (const auto& d : devices_) {
      if (!d->plugged) continue;
      for (const InterfaceFiles& i : d->files.interfaces) used = used || i.minor == minor;
    }
    if (!used) return minor;
  }
}

void FakeKernel::PlugLocked(Device& d) {
  for (InterfaceFiles& i : d.files.interfaces) {
    i.hidNumber = nextHidNumber_++;
    i.minor = LowestFreeMinor();
    d.plugged = true;  // its minors count as used from here on
  }
  d.plugged = true;
  sysfs_.Add(d.files);
}

int FakeKernel::Plug(const DeviceShape& shape, std::shared_ptr<MouseModel> model) {
  std::lock_guard lock(mutex_);
  auto d = std::make_unique<Device>();
  d->shape = shape;
  d->model = std::move(model);
  d->files = {static_cast<int>(devices_.size()) + 1,
              shape.vendorId,
              shape.productId,
              shape.release,
              shape.manufacturer,
              shape.product,
              {}};
  for (const InterfaceSpec& i : shape.interfaces) {
    d->files.interfaces.push_back({i.number, 0, -1, i.descriptor, shape.nodeMode});
  }
  devices_.push_back(std::move(d));
  PlugLocked(*devices_.back());
  return static_cast<int>(devices_.size()) - 1;
}

void FakeKernel::UnplugLocked(Device& d) {
  if (!d.plugged) return;
  d.plugged = false;
  sysfs_.Remove(d.files);
  for (auto& c : connections_) {
    if (c->device != &d) continue;
    ::close(c->fd);  // the program's poll sees POLLHUP, its ioctls ENODEV
    c->fd = -1;      // removed by the serving loop
    c->device = nullptr;
  }
}

void FakeKernel::Unplug(int device) {
  std::lock_guard lock(mutex_);
  UnplugLocked(*devices_.at(device));
  Wake();
}

void FakeKernel::Replug(int device) {
  std::lock_guard lock(mutex_);
  UnplugLocked(*devices_.at(device));
  PlugLocked(*devices_.at(device));
  Wake();
}

void FakeKernel::RefuseOpens(int device, int error) {
  std::lock_guard lock(mutex_);
  devices_.at(device)->refusal = error;
}

std::vector<std::string> FakeKernel::Nodes(int device) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> nodes;
  const Device& d = *devices_.at(device);
  if (d.plugged) {
    for (const InterfaceFiles& i : d.files.interfaces) nodes.push_back(FakeSysfs::NodePath(i.minor));
  }
  return nodes;
}

std::string FakeKernel::ConfigurationNode(int device) const {
  std::lock_guard lock(mutex_);
  const Device& d = *devices_.at(device);
  for (size_t i = 0; i < d.shape.interfaces.size(); ++i) {
    if (d.shape.interfaces[i].configuration && d.plugged) return FakeSysfs::NodePath(d.files.interfaces[i].minor);
  }
  return {};
}

int FakeKernel::OpenConnections(int device) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(connections_.begin(), connections_.end(),
                                        [&](const auto& c) { return c->device == devices_.at(device).get(); }));
}

int FakeKernel::FeatureRequests() const {
  std::lock_guard lock(mutex_);
  return featureRequests_;
}

void FakeKernel::AtRequest(int n, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  actions_.push_back(std::make_unique<Timed>(Timed{n, {}, std::move(action)}));
}

void FakeKernel::After(std::chrono::milliseconds delay, std::function<void()> action) {
  std::lock_guard lock(mutex_);
  actions_.push_back(std::make_unique<Timed>(Timed{-1, Clock::now() + delay, std::move(action)}));
  Wake();
}

void FakeKernel::RunDueActions() {
  for (size_t i = 0; i < actions_.size();) {
    Timed& t = *actions_[i];
    const bool due = t.requestsLeft == 0 || (t.requestsLeft < 0 && Clock::now() >= t.due);
    if (!due) {
      ++i;
      continue;
    }
    auto action = std::move(t.action);
    actions_.erase(actions_.begin() + static_cast<long>(i));
    action();
    i = 0;  // an action may have scheduled or ended others
  }
}

void FakeKernel::Serve() {
  for (;;) {
    std::vector<pollfd> fds;
    int timeout = -1;
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      RunDueActions();
      fds.push_back({wake_[0], POLLIN, 0});
      fds.push_back({listen_, POLLIN, 0});
      for (const auto& c : connections_) fds.push_back({c->fd, POLLIN, 0});
      for (const auto& t : actions_) {
        if (t->requestsLeft >= 0) continue;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(t->due - Clock::now()).count();
        const int ms = static_cast<int>(std::max<long long>(wait, 0)) + 1;
        timeout = timeout < 0 ? ms : std::min(timeout, ms);
      }
    }
    if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) return;
    std::lock_guard lock(mutex_);
    if (fds[0].revents & POLLIN) {
      char drained[64];
      (void)!::read(wake_[0], drained, sizeof drained);
    }
    if (fds[1].revents & POLLIN) Accept();
    for (size_t i = 2; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      auto it =
          std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) { return c->fd == fds[i].fd; });
      if (it == connections_.end()) continue;  // hung up meanwhile
      if (!Handle(**it)) {
        ::close((*it)->fd);
        connections_.erase(it);
      }
    }
    std::erase_if(connections_, [](const auto& c) { return c->fd < 0; });
  }
}

void FakeKernel::Accept() {
  const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  auto c = std::make_unique<Connection>();
  c->fd = fd;
  connections_.push_back(std::move(c));
}

// False when the program closed its end.
bool FakeKernel::Handle(Connection& c) {
  RigRequest request{};
  const ssize_t got = ::recv(c.fd, &request, sizeof request, MSG_DONTWAIT);
  if (got < 0 && errno == EAGAIN) return true;
  if (got <= 0) return false;
  RigAnswer answer{};
  if (request.op == RIG_OPEN) {
    AnswerOpen(c, std::string(reinterpret_cast<const char*>(request.data), request.size), answer);
  } else if (c.device != nullptr) {
    AnswerIoctl(c, request, answer);
  } else {
    answer = {-1, EBADF, 0, {}};
  }
  if (c.fd < 0) return true;  // an action hung up on it: the program sees ENODEV
  (void)::send(c.fd, &answer, offsetof(RigAnswer, data) + answer.size, MSG_NOSIGNAL);
  return true;
}

void FakeKernel::AnswerOpen(Connection& c, const std::string& name, RigAnswer& answer) {
  for (auto& d : devices_) {
    if (!d->plugged) continue;
    for (size_t i = 0; i < d->files.interfaces.size(); ++i) {
      if ("hidraw" + std::to_string(d->files.interfaces[i].minor) != name) continue;
      if (d->refusal != 0) {
        answer = {-1, d->refusal, 0, {}};
        return;
      }
      c.device = d.get();
      c.interface = i;
      answer = {0, 0, 0, {}};
      return;
    }
  }
  answer = {-1, ENOENT, 0, {}};
}

void FakeKernel::AnswerIoctl(Connection& c, const RigRequest& request, RigAnswer& answer) {
  Device& d = *c.device;
  const std::vector<uint8_t>& descriptor = d.files.interfaces[c.interface].descriptor;
  const bool configuration = d.shape.interfaces[c.interface].configuration && d.model;
  answer = {0, 0, 0, {}};
  switch (request.op) {
    case RIG_GET_DESC_SIZE:
      answer.result = static_cast<int32_t>(descriptor.size());
      return;
    case RIG_GET_DESC:
      answer.size = static_cast<uint32_t>(descriptor.size());
      std::copy(descriptor.begin(), descriptor.end(), answer.data);
      return;
    case RIG_GET_RAW_INFO: {
      hidraw_devinfo info{3, static_cast<int16_t>(d.shape.vendorId), static_cast<int16_t>(d.shape.productId)};
      answer.size = sizeof info;
      std::memcpy(answer.data, &info, sizeof info);
      return;
    }
    case RIG_SET_FEATURE:
    case RIG_GET_FEATURE:
      break;
    default:
      answer = {-1, ENOTTY, 0, {}};
      return;
  }
  if (request.op == RIG_SET_FEATURE) {
    ++featureRequests_;
    for (auto& t : actions_) {
      if (t->requestsLeft > 0) --t->requestsLeft;
    }
    RunDueActions();
    if (c.fd < 0) {
      answer = {-1, ENODEV, 0, {}};
      return;
    }
  }
  // A report the interface does not have stalls, as a USB device does.
  if (!configuration || request.size != static_cast<uint32_t>(d.shape.featureLength) ||
      request.data[0] != MouseModel::kReportId) {
    answer = {-1, EPIPE, 0, {}};
    return;
  }
  MouseModel::Report report{};
  std::copy_n(request.data, report.size(), report.begin());
  if (request.op == RIG_SET_FEATURE) {
    if (!d.model->Receive(report)) {
      answer = {-1, EPIPE, 0, {}};
      return;
    }
    answer.result = static_cast<int32_t>(request.size);
    return;
  }
  report = d.model->Answer();
  answer.result = static_cast<int32_t>(request.size);
  answer.size = request.size;
  std::copy(report.begin(), report.end(), answer.data);
}

}  // namespace veltrax::rig
