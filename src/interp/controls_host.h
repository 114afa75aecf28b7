// The script window's controls as the interpreter needs them: made by
// WCONTROL, found by ID, read and changed by the control commands.  Texts
// cross as bytes.  Every call on an ID that has no control does nothing and
// answers nothing (std::nullopt, false); the commands decide what that means.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oz {

enum class ControlKind : uint8_t {
  Button,       // WBUTTON
  EditBox,      // WEDITBOX
  RichEdit,     // WRICHEDIT
  ComboBox,     // WCOMBOBOX
  ListBox,      // WLISTBOX
  ScrollBar,    // WSCROLLBAR
  ListView,     // WLISTVIEW
  CheckBox,     // WCHECKBOX
  RadioButton,  // WRADIOBUTTON
  StaticBox,    // WSTATICBOX
};

// How a control of a kind looks and behaves, from its style word.
enum class ControlStyle : uint8_t {
  // WBUTTON
  SystemButton, FlatButton, ThemedButton, BitmapButton,
  // WEDITBOX
  ClassicEdit, FlatEdit, MultiLineEdit,
  // WRICHEDIT
  SingleLineRich, MultiLineRich,
  // WCOMBOBOX
  DropList, DropDown,
  // WLISTBOX
  SortedList, StandardList, NotifyList,
  // WSCROLLBAR
  Horizontal, Vertical,
  // WLISTVIEW
  ReportView, FullRowSelect, ExtendedView,
  // WCHECKBOX, WRADIOBUTTON, WSTATICBOX
  Bordered, Plain, FlatCheck, Bitmap,
};

struct ControlRequest {
  ControlKind kind;
  ControlStyle style;
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t id = 0;
  int fontPoints = 0;  // 0: the toolkit's own font
};

// The notification codes a control sends with its ID, as the event table
// expects them.
namespace notify {
inline constexpr int32_t kClicked = 0;       // a button, check box or radio button
inline constexpr int32_t kSelChange = 1;     // a list or combo box's selection
inline constexpr int32_t kDoubleClick = 2;   // a list box item
inline constexpr int32_t kViewDoubleClick = -3;  // a list view item
inline constexpr int32_t kKeyReport = 2560;      // Tab or Enter, where the control reports them
}  // namespace notify

class ControlsHost {
 public:
  virtual ~ControlsHost() = default;

  virtual void Create(const ControlRequest& request) = 0;
  virtual bool Exists(int32_t id) const = 0;
  virtual std::optional<ControlKind> KindOf(int32_t id) const = 0;

  // The control's whole text (edit boxes, buttons, static boxes).
  virtual void SetText(int32_t id, std::string_view text) = 0;
  virtual std::optional<std::string> Text(int32_t id) const = 0;

  // Items of list and combo boxes, 0-based.
  virtual void AddItem(int32_t id, std::string_view text) = 0;
  virtual void InsertItem(int32_t id, int32_t index, std::string_view text) = 0;
  virtual void DeleteItem(int32_t id, int32_t index) = 0;
  // The item's text; empty for an index with no item.
  virtual std::string Item(int32_t id, int32_t index) const = 0;
  virtual std::optional<int32_t> ItemCount(int32_t id) const = 0;
  // The selected item, -1 for none.
  virtual std::optional<int32_t> Selected(int32_t id) const = 0;
  virtual void ClearItems(int32_t id) = 0;

  // Lines of an edit box.
  virtual std::optional<int32_t> LineCount(int32_t id) const = 0;
  virtual std::optional<std::string> Line(int32_t id, int32_t line) const = 0;

  // Check boxes and radio buttons: 1 ticked, 0 not.
  virtual std::optional<int32_t> CheckState(int32_t id) const = 0;
  virtual void SetCheckState(int32_t id, bool ticked) = 0;

  virtual void SetVisible(int32_t id, bool visible) = 0;
  virtual void Move(int32_t id, int32_t left, int32_t top, int32_t width, int32_t height) = 0;

  // Scroll bars: a scroll bar control, or with ID kWindowHorizontalBar or
  // kWindowVerticalBar the window's own bar (nothing when it has none).
  virtual std::optional<int32_t> ScrollPosition(int32_t id) const = 0;
  // The thumb's position while it is being dragged.
  virtual std::optional<int32_t> ThumbPosition(int32_t id) const = 0;
  // The range, then the position at its low end; false when there is no such bar.
  virtual bool SetScrollRange(int32_t id, int32_t low, int32_t high) = 0;

  // List views: columns, items (rows) and their cells, 0-based.
  virtual void AddColumn(int32_t id, int32_t column, std::string_view heading) = 0;
  virtual void AddRow(int32_t id, int32_t row, std::string_view text) = 0;
  virtual void SetCell(int32_t id, int32_t row, int32_t column, std::string_view text) = 0;
  virtual std::optional<std::string> Cell(int32_t id, int32_t row, int32_t column) const = 0;
  virtual std::optional<int32_t> SelectedRow(int32_t id) const = 0;
  virtual void SetColumnWidth(int32_t id, int32_t column, int32_t width) = 0;

  // How far a list or combo box scrolls sideways, in pixels.
  virtual void SetHorizontalExtent(int32_t id, int32_t width) = 0;
  // Text and background colours (red | green << 8 | blue << 16).
  virtual void SetColors(int32_t id, uint32_t text, uint32_t background) = 0;
  // Whether the control reports the Tab and the Enter key to the script.
  virtual void SetKeyReports(int32_t id, bool tab, bool enter) = 0;
  // The control's font: face, points, weight, italic, underline.
  virtual void SetFont(int32_t id, std::string_view face, int32_t points, int32_t weight, bool italic,
                       bool underline) = 0;
};

inline constexpr int32_t kWindowHorizontalBar = -1;
inline constexpr int32_t kWindowVerticalBar = -2;

}  // namespace oz
