#include "Session.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/DeviceLock.h"
#include "device/OpenProblems.h"
#include "device/ServedModel.h"
#include "image/DefaultImages.h"

namespace veltrax::ctl {
namespace {

// A command waits a while for another program's transaction, saying for
// whom; one that cannot have the mouse then ends here, with that reason.
class WaitingLock final : public TransactionLock {
 public:
  explicit WaitingLock(std::unique_ptr<DeviceLock> lock) : lock_(std::move(lock)) {}

  std::string Take(const std::string& devicePath) override {
    const std::string holder = lock_->Take(devicePath);
    if (holder.empty()) return {};
    std::cerr << "veltraxctl: gave up after " << DeviceLock::kCommandLineWait.count() / 1000
              << " s: the mouse is still in use by " << holder << "\n";
    std::exit(1);
  }
  void Release() override { lock_->Release(); }
  // A command does not turn back at a taken mouse: it waits in Take.
  std::string Holder(const std::string&) override { return {}; }

 private:
  std::unique_ptr<DeviceLock> lock_;
};

}  // namespace

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

Result<std::unique_ptr<Session>> Session::Create(const GlobalOptions& options) {
  // A new simulated mouse leaves the factory with default image 1.
  auto backend = DeviceBackend::Create(options.device, DefaultImage(1));
  if (!backend) return backend.error();
  std::unique_ptr<Session> session(new Session());
  session->backend_ = std::move(backend).value();
  session->keepsBackups_ = !options.noBackup;
  auto lock = DeviceLock::ForMouse(
      "veltraxctl", DeviceLock::kCommandLineWait,
      [](const std::string& holder) {
        std::cerr << "veltraxctl: the mouse is in use by " << holder << "; waiting for it\n";
      },
      options.device.simulate, options.device.stateFile);
  if (lock) {
    session->lock_ = std::make_unique<WaitingLock>(std::move(lock));
    session->Link().SetTransactionLock(session->lock_.get());
  }
  if (options.trace) session->Link().SetTrace([](const std::string& line) { std::cerr << line << "\n"; });
  return session;
}

bool Session::OpenMouse(std::ostream& err) {
  if (Link().OpenDevice(kServedVendorId, kServedProductId, kRequiredRelease)) return true;
  err << "veltraxctl: " << WhyNoMouse(Link()) << "\n";
  return false;
}

std::string WhyNoMouse(const DeviceLink& link) {
  if (link.OpenProblems().empty()) return NoMouseFoundText() + " Plug it in, or try --simulate.";
  return DescribeOpenProblems(link.OpenProblems());
}

}  // namespace veltrax::ctl
