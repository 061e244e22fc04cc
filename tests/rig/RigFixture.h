#pragma once
// A test over the device rig: a fresh fake kernel for each test, and the
// programs of the project run against it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "FakeKernel.h"
#include "MouseModel.h"
#include "RigProgram.h"
#include "common/TempFolder.h"

namespace veltrax::rig {

class RigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = RigUnavailableReason(); !why.empty()) GTEST_SKIP() << why;
    scratch_ = std::make_unique<test::TempFolder>("veltrax-rig");
    std::filesystem::permissions(scratch_->path(), std::filesystem::perms(0755));
    for (const char* dir : {"home", "run", "run-unprivileged", "outputs"}) {
      std::filesystem::create_directories(scratch_->path() / dir);
    }
    (void)!::chown((scratch_->path() / "run-unprivileged").c_str(), RigProgram::kUnprivilegedId,
                   RigProgram::kUnprivilegedId);
    kernel_ = std::make_unique<FakeKernel>(scratch_->path());
  }

  void TearDown() override { kernel_.reset(); }

  FakeKernel& Kernel() { return *kernel_; }
  std::filesystem::path Scratch(const std::string& name) const { return scratch_->path() / name; }

  // The mouse as it left the factory, plugged in.
  std::shared_ptr<MouseModel> PlugMouse(const DeviceShape& shape = VeltraxMouse(), int* device = nullptr) {
    auto model = std::make_shared<MouseModel>(FactoryMemory());
    const int id = kernel_->Plug(shape, model);
    if (device) *device = id;
    return model;
  }

  static MouseModel::Memory FactoryMemory() {
    MouseModel::Memory memory{};
    std::ifstream(std::string(VELTRAX_TEST_DATA) + "/factory_image.bin", std::ios::binary)
        .read(reinterpret_cast<char*>(memory.data()), memory.size());
    return memory;
  }

  Environment RigEnvironment(bool unprivileged = false) const {
    return {{"LD_PRELOAD", VELTRAX_RIG_SHIM},
            {"VELTRAX_RIG_SOCKET", kernel_->Socket().string()},
            {"SYSTEMD_DEVICE_VERIFY_SYSFS", "0"},
            // The shim is preloaded ahead of a sanitizer's runtime.
            {"ASAN_OPTIONS", "verify_asan_link_order=0"},
            {"HOME", Scratch("home").string()},
            {"XDG_CONFIG_HOME", Scratch("home").string() + "/.config"},
            {"XDG_DATA_HOME", Scratch("home").string() + "/.local/share"},
            {"XDG_STATE_HOME", Scratch("home").string() + "/.local/state"},
            {"XDG_RUNTIME_DIR", Scratch(unprivileged ? "run-unprivileged" : "run").string()}};
  }

  std::unique_ptr<RigProgram> StartCtl(const std::vector<std::string>& args, bool unprivileged = false) {
    std::vector<std::string> argv{VELTRAXCTL};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<RigProgram>(argv, RigEnvironment(unprivileged), Scratch("outputs"), unprivileged);
  }

  ProgramResult Ctl(const std::vector<std::string>& args, bool unprivileged = false) {
    return StartCtl(args, unprivileged)->Wait();
  }

  // Waits until the condition holds, at most the timeout.
  template <typename Condition>
  static bool Eventually(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  std::unique_ptr<test::TempFolder> scratch_;
  std::unique_ptr<FakeKernel> kernel_;
};

}  // namespace veltrax::rig
