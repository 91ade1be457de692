#pragma once

#include "base/seams.h"

namespace tq {

// Shows the hourglass for as long as it lives, also when the operation ends with an error.
class BusyCursor {
  public:
    explicit BusyCursor(Seams& seams) : seams_(seams) { seams_.SetBusyCursor(true); }
    ~BusyCursor() { seams_.SetBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    Seams& seams_;
};

}  // namespace tq
