// The rig's tests run in a mount namespace of their own, entered before
// any thread starts.

#include <gtest/gtest.h>

#include "FakeSysfs.h"

int main(int argc, char** argv) {
  veltrax::rig::EnterMountNamespace();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
