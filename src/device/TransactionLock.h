#pragma once
// What keeps two programs from talking to one mouse at once: the mouse has
// one reply buffer, so one program's exchanges must not fall between
// another's. The device link takes it when a transaction begins and gives
// it back when the transaction ends or the device is dropped.

#include <string>

namespace veltrax {

class TransactionLock {
 public:
  virtual ~TransactionLock() = default;
  // Takes the lock of the mouse at devicePath, waiting as long as the
  // program is willing to. Empty when taken; else who holds it, for the user.
  virtual std::string Take(const std::string& devicePath) = 0;
  virtual void Release() = 0;
  // Who holds the lock of the mouse now, without taking it; empty when free.
  virtual std::string Holder(const std::string& devicePath) = 0;
};

}  // namespace veltrax
