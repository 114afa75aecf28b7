// A host that shows nothing: the fuzz targets only look for crashes.  Its
// window exists between opening and closing, and takes every call without
// drawing anything.
#pragma once

#include "interp/run_host.h"

namespace oz::fuzz {

// Only the id passed to the latest Create exists, and every later Create replaces it. That control
// reads as a list box with empty text, no items, no selection (-1), one line, unchecked and scroll
// position 0. Any other id, including ones created earlier, gets nullopt from the getters and
// false from SetScrollRange.
class NullControls final : public ControlsHost {
 public:
  void Create(const ControlRequest& r) override { last_ = r.id; }
  bool Exists(int32_t id) const override { return id == last_; }
  std::optional<ControlKind> KindOf(int32_t id) const override {
    return Exists(id) ? std::optional<ControlKind>(ControlKind::ListBox) : std::nullopt;
  }
  void SetText(int32_t, std::string_view) override {}
  std::optional<std::string> Text(int32_t id) const override {
    return Exists(id) ? std::optional<std::string>("") : std::nullopt;
  }
  void AddItem(int32_t, std::string_view) override {}
  void InsertItem(int32_t, int32_t, std::string_view) override {}
  void DeleteItem(int32_t, int32_t) override {}
  std::string Item(int32_t, int32_t) const override { return {}; }
  std::optional<int32_t> ItemCount(int32_t id) const override { return Exists(id) ? std::optional<int32_t>(0) : std::nullopt; }
  std::optional<int32_t> Selected(int32_t id) const override { return Exists(id) ? std::optional<int32_t>(-1) : std::nullopt; }
  void ClearItems(int32_t) override {}
  std::optional<int32_t> LineCount(int32_t id) const override { return Exists(id) ? std::optional<int32_t>(1) : std::nullopt; }
  std::optional<std::string> Line(int32_t id, int32_t) const override {
    return Exists(id) ? std::optional<std::string>("") : std::nullopt;
  }
  std::optional<int32_t> CheckState(int32_t id) const override { return Exists(id) ? std::optional<int32_t>(0) : std::nullopt; }
  void SetCheckState(int32_t, bool) override {}
  void SetVisible(int32_t, bool) override {}
  void Move(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  std::optional<int32_t> ScrollPosition(int32_t id) const override { return Maybe(id, 0); }
  std::optional<int32_t> ThumbPosition(int32_t id) const override { return Maybe(id, 0); }
  bool SetScrollRange(int32_t id, int32_t, int32_t) override { return Exists(id); }
  void AddColumn(int32_t, int32_t, std::string_view) override {}
  void AddRow(int32_t, int32_t, std::string_view) override {}
  void SetCell(int32_t, int32_t, int32_t, std::string_view) override {}
  std::optional<std::string> Cell(int32_t id, int32_t, int32_t) const override {
    return Exists(id) ? std::optional<std::string>("") : std::nullopt;
  }
  std::optional<int32_t> SelectedRow(int32_t id) const override { return Maybe(id, -1); }
  void SetColumnWidth(int32_t, int32_t, int32_t) override {}
  void SetHorizontalExtent(int32_t, int32_t) override {}
  void SetColors(int32_t, uint32_t, uint32_t) override {}
  void SetKeyReports(int32_t, bool, bool) override {}
  void SetFont(int32_t, std::string_view, int32_t, int32_t, bool, bool) override {}

 private:
  // Gives v only for the current control, or nullopt otherwise, in the same way as the getters
  // written out above.
  std::optional<int32_t> Maybe(int32_t id, int32_t v) const { return Exists(id) ? std::optional<int32_t>(v) : std::nullopt; }
  int32_t last_ = -1;
};

// Serves as both the window and its own canvas, since Canvas returns *this, so every drawing call
// lands in an empty method. The client size is a default AreaSize, LoadImage gives 0, SaveBitmap
// reports success and no browser is ever made.
class NullWindow final : public WindowHost, public ScriptCanvas {
 public:
  void SetCaption(std::string_view) override {}
  void Move(int32_t, int32_t, int32_t, int32_t) override {}
  AreaSize ClientSize() const override { return {}; }
  ScriptCanvas& Canvas() override { return *this; }
  void Repaint() override {}
  void StartTimer(int32_t) override {}
  void StopTimer() override {}
  ControlsHost& Controls() override { return controls_; }
  BrowserHost* MakeBrowser(int32_t, int32_t, int32_t, int32_t) override { return nullptr; }
  BrowserHost* Browser() override { return nullptr; }
  void SetTextFont(const FontRequest&) override {}
  int32_t LoadImage(std::string_view, bool) override { return 0; }
  void DrawImage(int32_t, int32_t, int32_t) override {}
  bool SaveBitmap(std::string_view) override { return true; }
  // Menu handles are 1, 2, 3 and so on, in creation order. A handle is accepted when it lies in
  // 1..menus_, so after two CreateMenu calls, handles 1 and 2 pass while 0 and 3 are refused.
  int32_t CreateMenu(bool) override { return ++menus_; }
  bool AddMenuItem(int32_t menu, int32_t, std::string_view) override { return menu > 0 && menu <= menus_; }
  // Both the parent menu and the popup must already have been created.
  bool InsertSubmenu(int32_t menu, int32_t, int32_t popup, std::string_view) override {
    return menu > 0 && menu <= menus_ && popup > 0 && popup <= menus_;
  }
  bool SetMenu(int32_t menu) override { return menu > 0 && menu <= menus_; }

  void SetPixel(int32_t, int32_t, Color) override {}
  void Line(int32_t, int32_t, int32_t, int32_t, Color) override {}
  void Rectangle(int32_t, int32_t, int32_t, int32_t, Color, std::optional<Color>) override {}
  void Ellipse(int32_t, int32_t, int32_t, int32_t, Color, std::optional<Color>) override {}
  void FloodFill(int32_t, int32_t, Color) override {}
  int32_t Text(int32_t, int32_t, std::string_view, Color, Color) override { return 0; }
  void FillBackground(Color) override {}

 private:
  NullControls controls_;
  // The number of menus created so far, which is also the last handle given out.
  int32_t menus_ = 0;
};

// Errors and messages are dropped. Window returns the window only between OpenWindow and
// CloseWindow, and the same NullWindow is handed back after each reopening, so its menu count and
// current control carry over.
class NullHost final : public RunHost {
 public:
  void ShowError(std::string_view, int) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  void OpenWindow(const WindowRequest&) override { open_ = true; }
  void CloseWindow() override { open_ = false; }
  WindowHost* Window() const override { return open_ ? &window_ : nullptr; }

 private:
  bool open_ = false;
  // mutable because Window() is const yet returns a non-const pointer to it.
  mutable NullWindow window_;
};

}  // namespace oz::fuzz
