// A host that shows nothing: the fuzz targets only look for crashes.  Its
// window exists between opening and closing, and takes every call without
// drawing anything.
#pragma once

#include "interp/run_host.h"

namespace oz::fuzz {

class NullWindow final : public WindowHost, public ScriptCanvas {
 public:
  void SetCaption(std::string_view) override {}
  void Move(int32_t, int32_t, int32_t, int32_t) override {}
  AreaSize ClientSize() const override { return {}; }
  ScriptCanvas& Canvas() override { return *this; }
  void Repaint() override {}
  void StartTimer(int32_t) override {}
  void StopTimer() override {}

  void SetPixel(int32_t, int32_t, Color) override {}
  void Line(int32_t, int32_t, int32_t, int32_t, Color) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t, Color, std::optional<Color>) override {}
  void Ellipse(int32_t, int32_t, int32_t, int32_t, Color, std::optional<Color>) override {}
  void FloodFill(int32_t, int32_t, Color) override {}
  int32_t Text(int32_t, int32_t, std::string_view, Color, Color) override { return 0; }
  void FillBackground(Color) override {}
};

class NullHost final : public RunHost {
 public:
  void ShowError(std::string_view, int) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  void OpenWindow(const WindowRequest&) override { open_ = true; }
  void CloseWindow() override { open_ = false; }
  WindowHost* Window() const override { return open_ ? &window_ : nullptr; }

 private:
  bool open_ = false;
  mutable NullWindow window_;
};

}  // namespace oz::fuzz
