#pragma once
// The mouse's configuration memory as both its protocol and its format see
// it: how large it is, and where the mouse keeps the identity pair (vendor
// byte, product byte) that tells a program whether it may use it.

#include <cstdint>

namespace veltrax {

constexpr int kMemorySize = 2048;
constexpr uint16_t kIdentityAddress = 0x036;
constexpr int kIdentityLength = 2;

}  // namespace veltrax
