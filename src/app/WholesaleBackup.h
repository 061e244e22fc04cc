#pragma once
// Where the flows keep the mouse's configuration before a write replaces it
// wholesale, so that the user can go back to it.

#include "app/FlowResult.h"
#include "base/Error.h"
#include "image/ImageLayout.h"

namespace veltrax {

class WholesaleBackup {
 public:
  virtual ~WholesaleBackup() = default;
  // Keeps held, what the mouse holds, before flow replaces it. An error
  // stops the write.
  virtual Status Keep(const DeviceImage& held, DeviceFlow flow) = 0;
};

}  // namespace veltrax
