// A host that shows nothing: the fuzz targets only look for crashes.  Its
// window exists between opening and closing, and has nothing to draw on.
#pragma once

#include "interp/script_host.h"

namespace oz::fuzz {

class NullHost final : public ScriptHost {
 public:
  void ShowError(std::string_view, int) override {}
  void OpenWindow(const WindowSpec&) override { window_ = true; }
  void CloseWindow() override { window_ = false; }
  bool WindowExists() const override { return window_; }

 private:
  bool window_ = false;
};

}  // namespace oz::fuzz
