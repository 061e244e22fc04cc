#pragma once
// The window's backups: what the mouse held, kept in the backup store
// before each of its flows replaces it, named by the button's flow.

#include <string_view>

#include "app/BackupStore.h"
#include "app/WholesaleBackup.h"

namespace veltrax {

// "apply", "confirm", "reset1" to "reset3" (RESET, Confirm 2, Confirm 3),
// "defaults" (the engineer page's Default), "load".
std::string_view BackupCause(DeviceFlow flow);

class FlowBackups final : public WholesaleBackup {
 public:
  explicit FlowBackups(BackupStore store) : store_(std::move(store)) {}

  const BackupStore& Store() const { return store_; }
  Status Keep(const DeviceImage& held, DeviceFlow flow) override;
  // The same for a write that is no flow of the window's buttons: cause
  // names it ("macro-area").
  Status KeepFor(const DeviceImage& held, std::string_view cause) const;

 private:
  BackupStore store_;
};

}  // namespace veltrax
