// The web browser a script places in its window (WCONTROL WBROWSER): it
// lives in a host window of its own, not among the controls, and the BROWSE
// commands and SETWINSIZE … @BROWSER reach it here.
#pragma once

#include <cstdint>
#include <string_view>

namespace oz {

class BrowserHost {
 public:
  virtual ~BrowserHost() = default;
  virtual void Open(std::string_view address) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Stop() = 0;
  virtual void Refresh() = 0;
  virtual void Home() = 0;
  virtual void Place(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
};

}  // namespace oz
