// WCONTROL and the commands on controls: text, list items, selection, lines,
// check state, visibility and size.  Each resolves its words in the written
// order, then finds the control by ID; a control that is not there makes
// most of them do nothing.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "commands/controls.h"

#include "base/messages.h"
#include "base/text.h"
#include "commands/params.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"

namespace oz {

namespace {

// The open window's controls; null when no window exists to hold any.
ControlsHost* ControlsOf(Interpreter& m) {
  WindowHost* w = m.host().Window();
  return w ? &w->Controls() : nullptr;
}

// Null without a window; otherwise it is whatever the window hands back, which every browser
// command tests before using it.
BrowserHost* BrowserOf(Interpreter& m) {
  WindowHost* w = m.host().Window();
  return w ? w->Browser() : nullptr;
}

// A whole-number word: a literal starting with a digit (truncated) or a
// numeric variable (rounded).  Otherwise `message` with the word.
Status ReadNumberWord(Interpreter& m, std::string_view word, std::string_view message, int32_t& out) {
  // The failing word itself goes into the message, so the script sees which word did not read.
  // Each caller picks the message that matches its command.
  if (!ReadWhole(m.vars(), word, out)) return Status::Error(msg::Format(message, word));
  return Ok();
}

// A list view's id in word 1 and the numbers in the words after it, in
// order; the first word that is neither a literal nor a name is the error.
Status ReadLvNumbers(Interpreter& m, const Words& w, int32_t& id, std::initializer_list<int32_t*> more) {
  // The ID gets its own message. Each later pointer is filled from the next word, so {&row,
  // &column} reads words 2 and 3. Reading stops at the first word that fails, and the words after
  // it are left unread.
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVaribleNotFound, id); !s) return s;
  int k = 2;
  for (int32_t* n : more)
    if (Status s = ReadNumberWord(m, w[k++], msg::kVaribleNotFound, *n); !s) return s;
  return Ok();
}

// The text between the line's first and second double quote.
std::optional<std::string_view> Quoted(std::string_view line) {
  // Both quotes are searched for in the whole line, not in one word. Fewer than two quotes means
  // there is no text. For example, a line X 5 "a b" yields a b.
  const size_t q1 = line.find('"');
  const size_t q2 = q1 == std::string_view::npos ? q1 : line.find('"', q1 + 1);
  if (q2 == std::string_view::npos) return std::nullopt;
  return line.substr(q1 + 1, q2 - q1 - 1);
}

// An item's text: a quoted literal on the line, or a string variable.
std::string ItemText(Interpreter& m, const Statement& st, std::string_view word) {
  // Only the word's first character decides. The text comes from the line's first quoted pair, and
  // an unclosed quote gives an empty item rather than an error. Any other word is read by name as
  // a string.
  if (!word.empty() && word[0] == '"') return std::string(Quoted(st.text()).value_or(std::string_view{}));
  return m.GetStringValue(word);
}

Status StoreNumber(Interpreter& m, std::string_view name, int32_t value, std::string_view message) {
  // Fails with the name in the message when the store does not take the value under that name. The
  // integer is passed on as it is.
  if (!m.vars().SetNumericValue(name, value)) return Status::Error(msg::Format(message, name));
  return Ok();
}

Status StoreString(Interpreter& m, std::string_view name, std::string_view value, std::string_view message) {
  if (!m.vars().SetStringValue(name, value)) return Status::Error(msg::Format(message, name));
  return Ok();
}

// One style a type accepts: the word as written in the style slot, the style it maps to, and the
// font size copied into the request.
struct StyleWord {
  std::string_view word;
  ControlStyle style;
  int fontPoints;
};

struct TypeWord {
  std::string_view word;
  ControlKind kind;
  // Every type has four slots. Types with fewer styles leave the rest value-initialised with empty
  // words, and each lookup skips those.
  std::array<StyleWord, 4> styles;
};

// Looked up by the upper-cased type word. Style words are matched exactly as written, so their
// case matters.
constexpr TypeWord kTypes[] = {
    {"WBUTTON", ControlKind::Button,
     {{{"SYS_TYPE", ControlStyle::SystemButton, 8}, {"FLAT_TYPE", ControlStyle::FlatButton, 8},
       {"XP_TYPE", ControlStyle::ThemedButton, 8}, {"BMP_TYPE", ControlStyle::BitmapButton, 0}}}},
    {"WEDITBOX", ControlKind::EditBox,
     {{{"CLASSIC", ControlStyle::ClassicEdit, 0}, {"FLAT", ControlStyle::FlatEdit, 8},
       {"MULTILINE", ControlStyle::MultiLineEdit, 0}}}},
    {"WRICHEDIT", ControlKind::RichEdit,
     {{{"SINGLE", ControlStyle::SingleLineRich, 0}, {"MULTILINE", ControlStyle::MultiLineRich, 0}}}},
    {"WCOMBOBOX", ControlKind::ComboBox,
     {{{"DROPLIST", ControlStyle::DropList, 9}, {"DROPDOWN", ControlStyle::DropDown, 9}}}},
    {"WLISTBOX", ControlKind::ListBox,
     {{{"LSORT", ControlStyle::SortedList, 8}, {"LSTANDARD", ControlStyle::StandardList, 8},
       {"LSTANDARD|LNOTIFY", ControlStyle::NotifyList, 8}}}},
    {"WSCROLLBAR", ControlKind::ScrollBar,
     {{{"HSCROLL", ControlStyle::Horizontal, 0}, {"VSCROLL", ControlStyle::Vertical, 0}}}},
    {"WLISTVIEW", ControlKind::ListView,
     {{{"NORMAL", ControlStyle::ReportView, 0}, {"FULLSELECT", ControlStyle::FullRowSelect, 0},
       {"EXTENDED", ControlStyle::ExtendedView, 0}}}},
    {"WCHECKBOX", ControlKind::CheckBox,
     {{{"BORDER", ControlStyle::Bordered, 8}, {"NORMAL", ControlStyle::Plain, 8}, {"FLAT", ControlStyle::FlatCheck, 8}}}},
    {"WRADIOBUTTON", ControlKind::RadioButton,
     {{{"BORDER", ControlStyle::Bordered, 8}, {"NORMAL", ControlStyle::Plain, 8}}}},
    {"WSTATICBOX", ControlKind::StaticBox,
     {{{"BORDER", ControlStyle::Bordered, 8}, {"NORMAL", ControlStyle::Plain, 8}, {"BITMAP", ControlStyle::Bitmap, 0}}}},
};

// The browser has no row in kTypes: it takes no ID, and its one style is checked on its own.
constexpr std::string_view kBrowser = "WBROWSER";
constexpr std::string_view kBrowserStyle = "BORDER";

// A linear scan over the ten rows. It returns null for any word not listed, the browser's
// included.
const TypeWord* FindType(std::string_view upperType) {
  for (const TypeWord& t : kTypes)
    if (t.word == upperType) return &t;
  return nullptr;
}

}  // namespace

// Expects the type already upper-cased; the style is compared as given.
bool IsControlType(std::string_view upperType) { return upperType == kBrowser || FindType(upperType); }

bool ControlTypeKnowsStyle(std::string_view upperType, std::string_view style) {
  if (upperType == kBrowser) return style == kBrowserStyle;
  const TypeWord* t = FindType(upperType);
  // An empty style is refused here, since it would otherwise match a padding slot.
  if (!t || style.empty()) return false;
  for (const StyleWord& s : t->styles)
    if (s.word == style) return true;
  return false;
}

// Words: 1 is the type, 2 to 5 are left, top, width and height, 6 is the style, and 7 is the ID
// (or the browser's address variable). Checks run in this order: read the ID, open window,
// duplicate ID, ID range, type and style present, known type, geometry words present, at least one
// geometry word readable.
Status CmdWControl(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  const std::string type = Upper(w[1]);
  const bool browser = type == kBrowser;
  int32_t id = 0;
  if (!browser) {
    // The ID is read before the window check, so an unreadable ID fails even when no window is
    // open.
    if (Status s = ReadNumberWord(m, w[7], msg::kIdVariableForIdNotFound, id); !s) return s;
  }
  if (!m.window().active) {
    // The window was closed (CLOSEWIN or an error): a box says so, and the
    // run ends where it stands.
    m.host().ShowMessage(msg::kControlIdErrorCaption,
                         msg::Format(msg::kWindowNotOpenAtLine, NumberText(m.state().currentLine + 1, 0)));
    return Status::Silent(msg::Format(msg::kQuietWindowClosed, "WCONTROL"));
  }
  ControlsHost* controls = ControlsOf(m);
  if (!browser) {
    // A duplicate is caught before the range check. IDs up to 99 are refused, so 100 is the lowest
    // a control can have; CmdShowControl keeps the same bound.
    if (controls && controls->Exists(id)) return Status::Error(msg::kDuplicateId);
    if (id <= 99) return Status::Error(msg::kInvalidId);
  }
  // These presence checks come after the ID checks, so a line with a bad ID reports the ID first.
  if (w[1].empty()) return Status::Error(msg::kControlTypeNotDefine);
  if (w[6].empty()) return Status::Error(msg::kControlStyleNotDefine);
  const TypeWord* t = FindType(type);
  if (!t && !browser) return Status::Error(msg::kInvalidControl);
  // All four geometry words must be present, even though only one of them needs to read.
  for (int k = 2; k <= 5; ++k)
    if (w[k].empty()) return Status::Error(msg::kInvalidControlParams);
  ControlRequest r{};
  int32_t* const fields[] = {&r.left, &r.top, &r.width, &r.height};
  bool any = false;
  // Each field is clamped whether or not its word read. The command fails only when none of the
  // four words is a literal or a numeric variable.
  for (int k = 0; k < 4; ++k) {
    any |= ReadWhole(m.vars(), w[k + 2], *fields[k]);
    *fields[k] = ClampGeometry(*fields[k]);
  }
  if (!any) return Status::Error(msg::kDimensionVariableNotFound);
  if (browser) {
    // The browser's host takes no ID; word 7, if any, names a string
    // variable whose address it opens at once.
    if (w[6] != kBrowserStyle) return Ok();
    WindowHost* window = m.host().Window();
    // With no window there is no host, and nothing is made. A browser the window does not make
    // opens no address.
    BrowserHost* b = window ? window->MakeBrowser(r.left, r.top, r.width, r.height) : nullptr;
    if (b && !w[7].empty()) b->Open(m.GetStringValue(w[7]));
    return Ok();
  }
  // A style word the type does not know makes nothing, and says nothing.
  for (const StyleWord& s : t->styles) {
    // Each type's style words differ, so at most one row matches and at most one control is made.
    // With no window the request is filled but never sent.
    if (s.word.empty() || s.word != w[6]) continue;
    r.kind = t->kind;
    r.style = s.style;
    r.id = id;
    r.fontPoints = s.fontPoints;
    if (controls) controls->Create(r);
  }
  return Ok();
}

// Word 2 picks the source by its first character: a quote, or an opening parenthesis for an
// expression. Anything else is a name, tried first as a string and then as a long string.
Status CmdSetText(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVariableNotFoundLower, id); !s) return s;
  const std::string_view word = w[2];
  std::string text;
  // A word that is a single blank counts as missing, as an empty one does.
  if (word.empty() || word == " ") return Status::Error(msg::kStringMissingOrInvalidOne);
  if (word[0] == '"') {
    const std::optional<std::string_view> quoted = Quoted(st.text());
    if (!quoted) return Status::Error(msg::kInvalidString);
    text = *quoted;
  } else if (word[0] == '(') {
    float v = 0;
    if (Status s = m.EvalExpr(word, v); !s) return s;
    text = NumberText(v, m.decimals());
  } else if (const std::string* s = m.vars().GetString(word)) {
    text = *s;
  } else if (const std::string* l = m.vars().GetLongString(word)) {
    text = *l;
  } else {
    return Status::Error(msg::Format(msg::kStStringVariableNotFound, word));
  }
  // The control is checked only after the text is read, so a bad text is reported even for a
  // missing control. No window counts as a missing control.
  ControlsHost* controls = ControlsOf(m);
  if (!controls || !controls->Exists(id)) return Status::Error(msg::kControlNotFoundLower);
  controls->SetText(id, text);
  return Ok();
}

// Word 2 must already exist as a long string. A missing control and a missing window give the same
// not-found error, and the variable is then left alone.
Status CmdGetLongText(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (w[2].empty()) return Status::Error(msg::kMissingStringVariable);
  if (!m.vars().GetLongString(w[2])) return Status::Error(msg::Format(msg::kGsVariableNotFound, w[2]));
  ControlsHost* controls = ControlsOf(m);
  const std::optional<std::string> text = controls ? controls->Text(id) : std::nullopt;
  if (!text) return Status::Error(msg::kIdNotFound);
  m.vars().SetLongStringValue(w[2], *text);
  return Ok();
}

Status CmdClearControl(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  if (!controls || !controls->Exists(id)) return Status::Error(msg::kIdNotFound);
  // Clearing is done by setting the empty text, through the same host call CmdSetText uses.
  controls->SetText(id, {});
  return Ok();
}

// The open window's controls when control `id` is among them; otherwise
// null, with a note: the language says nothing where a control is missing.
ControlsHost* NotedControls(Interpreter& m, const Statement& st, int32_t id) {
  // Without a window it also returns null, but adds no note; only a window that lacks the ID is
  // noted.
  ControlsHost* controls = ControlsOf(m);
  if (controls && !controls->Exists(id)) {
    m.Note(msg::Format(msg::kNoteNoControl, Upper(st.words[0]), std::to_string(id)));
    return nullptr;
  }
  return controls;
}

Status CmdAddString(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  const std::string text = ItemText(m, st, st.words[2]);
  // A missing control still lets the handler succeed, with only the note NotedControls leaves.
  if (ControlsHost* controls = NotedControls(m, st, id)) controls->AddItem(id, text);
  return Ok();
}

Status CmdInsertString(Interpreter& m, const Statement& st) {
  int32_t id = 0, index = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (Status s = ReadNumberWord(m, st.words[2], msg::kVaribleNotFound, index); !s) return s;
  const std::string text = ItemText(m, st, st.words[3]);
  // The index is passed to the host unchanged; this code puts no bound on it.
  if (ControlsHost* controls = NotedControls(m, st, id)) controls->InsertItem(id, index, text);
  return Ok();
}

Status CmdGetString(Interpreter& m, const Statement& st) {
  int32_t id = 0, index = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (Status s = ReadNumberWord(m, st.words[2], msg::kVaribleNotFound, index); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  // A missing control or window leaves word 3 untouched and raises no error. Only a store that
  // refuses the name fails.
  if (!controls || !controls->Exists(id)) return Ok();
  return StoreString(m, st.words[3], controls->Item(id, index), msg::kVariableNotFoundTitle);
}

Status CmdDeleteItem(Interpreter& m, const Statement& st) {
  int32_t id = 0, index = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (Status s = ReadNumberWord(m, st.words[2], msg::kVaribleNotFound, index); !s) return s;
  if (ControlsHost* controls = NotedControls(m, st, id)) controls->DeleteItem(id, index);
  return Ok();
}

Status CmdGetSelected(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  // When no selection comes back, or there is no window, the command ends quietly with the
  // variable unchanged. CmdGetItemCount fails on the same lack instead.
  const std::optional<int32_t> selected = controls ? controls->Selected(id) : std::nullopt;
  if (!selected) return Ok();
  return StoreNumber(m, st.words[2], *selected, msg::kVariableNotFoundTitle);
}

Status CmdGetItemCount(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  const std::optional<int32_t> count = controls ? controls->ItemCount(id) : std::nullopt;
  if (!count) return Status::Error(msg::kIdControlNotFound);
  return StoreNumber(m, st.words[2], *count, msg::kVaribleNotFound);
}

Status CmdLbResetContent(Interpreter& m, const Statement& st) {
  // The ID is the literal in word 1, as the list box reset always read it.
  const int32_t id = TruncToInt(Val(st.words[1]));
  // Word 1 is not looked up as a variable. Val reads it as a literal and TruncToInt drops any
  // fraction, so 101.9 names control 101.
  if (ControlsHost* controls = NotedControls(m, st, id)) controls->ClearItems(id);
  return Ok();
}

Status CmdGetLineCount(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  const std::optional<int32_t> count = controls ? controls->LineCount(id) : std::nullopt;
  if (!count) return Status::Error(msg::kIdControlNotFound);
  return StoreNumber(m, st.words[2], *count, msg::kVaribleNotFound);
}

Status CmdGetLine(Interpreter& m, const Statement& st) {
  int32_t id = 0, line = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (Status s = ReadNumberWord(m, st.words[2], msg::kVaribleNotFound, line); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  const std::optional<std::string> text = controls ? controls->Line(id, line) : std::nullopt;
  if (!text) return Status::Error(msg::kIdControlNotFound);
  return StoreString(m, st.words[3], *text, msg::kVaribleNotFound);
}

Status CmdGetState(Interpreter& m, const Statement& st) {
  // Both words are checked for presence before either is read, so a missing variable word reports
  // the parameter count rather than a lookup failure.
  if (st.words[1].empty() || st.words[2].empty()) return Status::Error(msg::kWrongNumberOfParamsTitle);
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  const std::optional<int32_t> state = controls ? controls->CheckState(id) : std::nullopt;
  if (!state) return Status::Error(msg::kIdControlNotFound);
  return StoreNumber(m, st.words[2], *state, msg::kVaribleNotFound);
}

Status CmdSetState(Interpreter& m, const Statement& st) {
  int32_t id = 0, state = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (Status s = ReadNumberWord(m, st.words[2], msg::kVaribleNotFound, state); !s) return s;
  // Any nonzero state checks the control, so 2 and -1 act as 1.
  if (ControlsHost* controls = NotedControls(m, st, id)) controls->SetCheckState(id, state != 0);
  return Ok();
}

Status CmdShowControl(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, st.words[1], msg::kIdVaribleNotFound, id); !s) return s;
  // IDs below 100 are refused, as in CmdWControl, before the control is looked up; the word as
  // written goes into the message.
  if (id < 100) return Status::Error(msg::Format(msg::kIdInvalidId, st.words[1]));
  ControlsHost* controls = ControlsOf(m);
  if (!controls || !controls->Exists(id)) return Status::Error(msg::kIdControlNotFound);
  // Any word other than <HIDE> or <SHOW>, in that exact case, succeeds and changes nothing.
  if (st.words[2] == "<HIDE>") controls->SetVisible(id, false);
  else if (st.words[2] == "<SHOW>") controls->SetVisible(id, true);
  return Ok();
}

Status CmdSetControlSize(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  // All five words must be there. The geometry then follows CmdWControl's rule: one readable word
  // of the four is enough, and every value is clamped.
  for (int k = 1; k <= 5; ++k)
    if (w[k].empty()) return Status::Error(msg::kWrongNumberOfParamsTitle);
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVaribleNotFound, id); !s) return s;
  int32_t box[4] = {0, 0, 0, 0};
  bool any = false;
  for (int k = 0; k < 4; ++k) {
    any |= ReadWhole(m.vars(), w[k + 2], box[k]);
    box[k] = ClampGeometry(box[k]);
  }
  if (!any) return Status::Error(msg::kParamsVariableNotFound);
  ControlsHost* controls = ControlsOf(m);
  if (!controls || !controls->Exists(id)) return Status::Error(msg::kIdControlNotFound);
  controls->Move(id, box[0], box[1], box[2], box[3]);
  return Ok();
}

Status CmdGetScrollPosition(Interpreter& m, const Statement& st) {
  // -1 and -2 name the window's own bars: a signed literal here.
  int32_t id = 0;
  // Unlike ReadNumberWord, a literal here may start with a minus sign. When the host returns no
  // position, word 2 is left untouched and there is no error.
  if (!ReadWholeFrom(m.vars(), st.words[1], "-0123456789", id))
    return Status::Error(msg::Format(msg::kIdVariableNotFoundTitle, st.words[1]));
  ControlsHost* controls = ControlsOf(m);
  const std::optional<int32_t> pos = controls ? controls->ScrollPosition(id) : std::nullopt;
  if (!pos) return Ok();
  return StoreNumber(m, st.words[2], *pos, msg::kVariableNotFoundTitle);
}

Status CmdGetThumbPosition(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  // Reads the ID the same way as CmdGetScrollPosition, with a different message when it does not
  // read.
  if (!ReadWholeFrom(m.vars(), st.words[1], "-0123456789", id))
    return Status::Error(msg::Format(msg::kIdVaribleNotFound, st.words[1]));
  ControlsHost* controls = ControlsOf(m);
  const std::optional<int32_t> pos = controls ? controls->ThumbPosition(id) : std::nullopt;
  if (!pos) return Ok();
  return StoreNumber(m, st.words[2], *pos, msg::kVariableNotFoundTitle);
}

Status CmdSetScrollRange(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  // -1 and -2 name the window's own bars: a signed literal here.
  int32_t id = 0, low = 0, high = 0;
  // Low and high are read as ordinary whole words, then clamped like geometry. A host that rejects
  // the ID and a missing window give the same error.
  if (!ReadWholeFrom(m.vars(), w[1], "-0123456789", id)) return Status::Error(msg::Format(msg::kIdVaribleNotFound, w[1]));
  if (Status s = ReadNumberWord(m, w[2], msg::kVaribleNotFound, low); !s) return s;
  if (Status s = ReadNumberWord(m, w[3], msg::kVaribleNotFound, high); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  if (!controls || !controls->SetScrollRange(id, ClampGeometry(low), ClampGeometry(high)))
    return Status::Error(msg::kSrIdNotFound);
  return Ok();
}

Status CmdAddLvColumn(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 3)) return Status::Error(msg::kWrongNumberOfParameters);
  int32_t id = 0, column = 0;
  // Words: 1 is the list view ID, 2 the column and 3 the caption. Without a window the line does
  // nothing and leaves no note, unlike the commands that use NotedControls.
  if (Status s = ReadLvNumbers(m, w, id, {&column}); !s) return s;
  const std::string text = ItemText(m, st, w[3]);
  if (ControlsHost* controls = ControlsOf(m)) controls->AddColumn(id, column, text);
  return Ok();
}

Status CmdAddLvItem(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 3)) return Status::Error(msg::kWrongNumberOfParameters);
  int32_t id = 0, row = 0;
  if (Status s = ReadLvNumbers(m, w, id, {&row}); !s) return s;
  const std::string text = ItemText(m, st, w[3]);
  if (ControlsHost* controls = ControlsOf(m)) controls->AddRow(id, row, text);
  return Ok();
}

Status CmdAddLvText(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 4)) return Status::Error(msg::kWrongNumberOfParameters);
  int32_t id = 0, row = 0, column = 0;
  // The row is in word 2, the column in word 3 and the text in word 4.
  if (Status s = ReadLvNumbers(m, w, id, {&row, &column}); !s) return s;
  const std::string text = ItemText(m, st, w[4]);
  if (ControlsHost* controls = ControlsOf(m)) controls->SetCell(id, row, column, text);
  return Ok();
}

Status CmdGetLvText(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 4)) return Status::Error(msg::kWrongNumberOfParameters);
  int32_t id = 0, row = 0, column = 0;
  if (Status s = ReadLvNumbers(m, w, id, {&row, &column}); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  // When the host returns no cell, or there is no window, the command ends quietly with word 4
  // unchanged.
  const std::optional<std::string> text = controls ? controls->Cell(id, row, column) : std::nullopt;
  if (!text) return Ok();
  return StoreString(m, w[4], *text, msg::kVariableNotFoundTitle);
}

Status CmdGetLvSelected(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 2)) return Status::Error(msg::kWrongNumberOfParameters);
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVaribleNotFound, id); !s) return s;
  ControlsHost* controls = ControlsOf(m);
  const std::optional<int32_t> row = controls ? controls->SelectedRow(id) : std::nullopt;
  if (!row) return Ok();
  return StoreNumber(m, w[2], *row, msg::kVariableNotFoundTitle);
}

// There is no presence check here: words 1 to 3 go straight to ReadLvNumbers, and its first
// unreadable word is the error.
Status CmdLvColumnHSize(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  int32_t id = 0, column = 0, width = 0;
  if (Status s = ReadLvNumbers(m, w, id, {&column, &width}); !s) return s;
  if (ControlsHost* controls = ControlsOf(m)) controls->SetColumnWidth(id, column, width);
  return Ok();
}

// An ID or width that does not read returns success with nothing done and no note, because the
// control is looked up only after both have read.
Status CmdSetHorizontalW(Interpreter& m, const Statement& st) {
  int32_t id = 0, width = 0;
  // Literals here start with 1 to 9, as this command always read them.
  if (!ReadWholeFrom(m.vars(), st.words[1], "123456789", id) || !ReadWholeFrom(m.vars(), st.words[2], "123456789", width))
    return Ok();
  if (ControlsHost* controls = NotedControls(m, st, id)) controls->SetHorizontalExtent(id, width);
  return Ok();
}

Status CmdControlColor(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  int32_t id = 0;
  if (!ReadWhole(m.vars(), w[1], id)) return Status::Error(msg::kInvalidControlId);
  // Word 2 must be RGB in upper case. Words 3 to 8 hold two red, green and blue triples, each a
  // literal or a numeric variable.
  if (w[2] != "RGB") return Status::Error(msg::kKeywordRgbNotFound);
  int32_t c[6] = {};
  for (int k = 0; k < 6; ++k) {
    const std::string_view word = w[3 + k];
    float v = 0.0f;
    if (!word.empty() && std::string_view("0123456789.-").find(word[0]) != std::string_view::npos) v = ToSingle(Val(word));
    else if (StartsName(word)) m.vars().GetNumericValue(word, v);
    else return Status::Error(msg::Format(msg::kVariableNotFound, word));
    // Each part is rounded and held to 0..255, so 300 becomes 255 and -7 becomes 0.
    c[k] = std::clamp(RoundToInt(v), 0, 255);
  }
  // Words 3 to 5 make the first color and words 6 to 8 the second. Without a window nothing is
  // set.
  if (ControlsHost* controls = ControlsOf(m)) controls->SetColors(id, MakeColor(c[0], c[1], c[2]), MakeColor(c[3], c[4], c[5]));
  return Ok();
}

Status CmdControlNotify(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  int32_t id = 0, tab = 0, enter = 0;
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (Status s = ReadNumberWord(m, w[2], msg::kVariableNotFound, tab); !s) return s;
  if (Status s = ReadNumberWord(m, w[3], msg::kVariableNotFound, enter); !s) return s;
  ControlsHost* controls = NotedControls(m, st, id);
  // Word 4 must be exactly 0, <LBDCLICK> or <SELCHANGED>. Any other word, or a missing control,
  // leaves the key reports and listNotify as they were, without error.
  const bool known = w[4] == "0" || w[4] == "<LBDCLICK>" || w[4] == "<SELCHANGED>";
  if (!known || !controls) return Ok();
  // Tab and Enter reports are on for any nonzero word. A 0 in word 4 sets only these and keeps
  // listNotify as it was.
  controls->SetKeyReports(id, tab != 0, enter != 0);
  // <LBDCLICK>: only a list box's double click runs the subroutine;
  // <SELCHANGED>: its selection changes do again.
  if (w[4] == "<LBDCLICK>") m.events().listNotify = true;
  else if (w[4] == "<SELCHANGED>") m.events().listNotify = false;
  return Ok();
}

Status CmdSetTextAtStartPath(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  int32_t id = 0;
  if (Status s = ReadNumberWord(m, w[1], msg::kIdVaribleNotFound, id); !s) return s;
  if (w[2].empty() || w[2] == " ") return Status::Error(msg::kStringMissingOrInvalidOne);
  // The folder, then a quoted text or a string variable, then optionally
  // "&" and a second string variable.
  std::string text = m.host().StartFolder();
  // Example: a start folder F and the words "a.txt" & s$ give F, then a.txt, then the value of s$.
  // The folder is joined exactly as the host gives it, with no separator added.
  if (w[2][0] == '"') {
    const std::optional<std::string_view> quoted = Quoted(st.text());
    if (!quoted) return Status::Error(msg::kInvalidStringThree);
    text += *quoted;
  } else if (const std::string* s = m.vars().GetString(w[2])) {
    text += *s;
  } else {
    return Status::Error(msg::Format(msg::kSt2StringVariableNotFound, w[2]));
  }
  // "&" and a string variable may follow the text.
  for (int k = 3; k + 1 <= kWordSlots; ++k) {
    // Only the first & word from word 3 on is used. The loop breaks after it, so anything after a
    // second & is ignored.
    if (w[k] != "&") continue;
    if (w[k + 1].empty()) return Status::Error(msg::kAmpersandStringMissing);
    const std::string* after = m.vars().GetString(w[k + 1]);
    if (!after) return Status::Error(msg::Format(msg::kStringAfterAmpersandNotFound, w[k + 1]));
    text += *after;
    break;
  }
  ControlsHost* controls = ControlsOf(m);
  // As in CmdSetText, the control is checked last, after the whole text has been built.
  if (!controls || !controls->Exists(id)) return Status::Error(msg::kControlNotFoundBare);
  controls->SetText(id, text);
  return Ok();
}

Status CmdBrowse(Interpreter& m, const Statement& st) {
  // The address is fetched before the browser is looked for. With no browser the line does nothing
  // and still succeeds.
  const std::string& address = m.GetStringValue(st.words[1]);
  if (BrowserHost* b = BrowserOf(m)) b->Open(address);
  return Ok();
}

Status CmdBrowseBack(Interpreter& m, const Statement&) {
  // Each of these browser commands does nothing without a window or a browser, and every one
  // returns success.
  if (BrowserHost* b = BrowserOf(m)) b->Back();
  return Ok();
}

Status CmdBrowseForward(Interpreter& m, const Statement&) {
  if (BrowserHost* b = BrowserOf(m)) b->Forward();
  return Ok();
}

Status CmdBrowseStop(Interpreter& m, const Statement&) {
  if (BrowserHost* b = BrowserOf(m)) b->Stop();
  return Ok();
}

Status CmdBrowseRefresh(Interpreter& m, const Statement&) {
  if (BrowserHost* b = BrowserOf(m)) b->Refresh();
  return Ok();
}

Status CmdBrowseHome(Interpreter& m, const Statement&) {
  if (BrowserHost* b = BrowserOf(m)) b->Home();
  return Ok();
}

}  // namespace oz
