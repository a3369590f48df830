#pragma once
// The hourglass for the length of a scope, back to normal also when the work throws.
#include "host/host.h"

namespace zamru {

class BusyPointer {
 public:
  explicit BusyPointer(Host& host) : host_(host) { host_.setBusy(true); }
  ~BusyPointer() { host_.setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Host& host_;
};

}  // namespace zamru
