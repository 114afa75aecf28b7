// The file commands: file variables (OPENFILE, WRITEFILE, READFILE,
// READSTRING, CLOSEFILE), a control's text in one go (LOADFILEFAST,
// SAVEFILEFAST), lists and files (FILETOLISTBOX, LISTBOXTOFILE), COPYFILE
// and FILEDIALOG.  Files are the script's bytes; names are used as written.
// Where a file cannot be read and the language shows nothing, the run stops
// quietly ("the error state"), with its reason for the IDE and stderr; a
// file that cannot be written stops the run with a message, since the
// script would otherwise carry on as if its lines were kept.  Every read is
// bounded, and what a control cannot hold is cut, with a note.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "base/messages.h"
#include "base/text.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "platform/platform.h"

namespace oz {

namespace {

// A string value: a quoted text (read from the line, from this word's
// opening quote to the next quote) or a string variable.
std::optional<std::string> StringValue(Interpreter& m, const Statement& st, std::string_view word) {
  if (word.empty()) return std::nullopt;
  if (word[0] == '"') {
    const size_t at = size_t(word.data() - st.text().data()) + 1;
    const size_t close = st.text().find('"', at);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(st.text().substr(at, close - at));
  }
  if (const std::string* s = m.vars().GetString(word)) return *s;
  return std::nullopt;
}

// The file variable of word 1, checked: its slot, or the error.
Status FileVariable(Interpreter& m, std::string_view word, int32_t& slot) {
  switch (m.vars().TypeOf(word)) {
    case VarType::None: return Status::Error(msg::Format(msg::kVariableNotFoundTitle, word));
    case VarType::File: m.vars().GetFileSlot(word, slot); return Ok();
    default: return Status::Error(msg::Format(msg::kVariableWrongType, word));
  }
}

// A control number: a literal starting with 1 to 9, otherwise a numeric
// variable (a word starting with 0 is a name); nothing for an undeclared one.
std::optional<int32_t> ControlNumber(Interpreter& m, std::string_view word) {
  if (!word.empty() && word[0] >= '1' && word[0] <= '9') return TruncToInt(Val(word));
  float v = 0.0f;
  if (!m.vars().GetNumericValue(word, v)) return std::nullopt;
  return RoundToInt(v);
}

ControlsHost* ControlsOf(Interpreter& m) {
  WindowHost* w = m.host().Window();
  return w ? &w->Controls() : nullptr;
}

// READFILE keeps appending lines while it holds fewer than this many characters.
constexpr size_t kReadFileLimit = 16127;
// What one command reads of a file at most: past this a file that has not
// ended is left where it is, with a note.
constexpr size_t kReadScanLimit = size_t(16) << 20;
// A file put into a control: what the control holds and a user can read.
constexpr size_t kControlFileBytes = size_t(1) << 20;
constexpr size_t kControlLineLength = kLongStringLimit;
constexpr int32_t kListFileLines = 100000;

std::string Number(size_t n) { return std::to_string(n); }

// The run stops: `path` could not be written.
Status CannotWrite(std::string_view path, std::string_view why) {
  return Status::Error(msg::Format(msg::kCannotWriteFile, path, why));
}

}  // namespace

Status CmdOpenFile(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2].empty() || w[3].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  int32_t slot = 0;
  if (Status s = FileVariable(m, w[1], slot); !s) return s;
  const std::optional<std::string> name = StringValue(m, st, w[3]);
  if (!name) return Ok();
  const bool write = w[2] == "<WRITE>";
  if (!write && w[2] != "<READ>") return Ok();
  std::string why;
  const int32_t opened = m.files().Open(*name, write, &why);
  // A file that cannot be read shows nothing, as it always did (a note says
  // why); one that cannot be written would lose every line written to it.
  if (opened == 0 && !write) m.Note(msg::Format(msg::kNoteCannotOpenToRead, *name, why));
  if (opened == 0) return write ? CannotWrite(*name, why) : Ok();
  // A file variable still open lets go of its earlier file first.
  m.files().Close(slot);
  m.vars().SetFileSlot(w[1], opened);
  return Ok();
}

Status CmdWriteFile(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  int32_t slot = 0;
  if (Status s = FileVariable(m, w[1], slot); !s) return s;
  const std::string* value = nullptr;
  switch (m.vars().TypeOf(w[2])) {
    case VarType::String: value = m.vars().GetString(w[2]); break;
    case VarType::LongString: value = m.vars().GetLongString(w[2]); break;
    // Only an undeclared name sets the error state; a literal or a number
    // writes nothing and says nothing.
    case VarType::None: return StartsName(w[2]) ? Status::Silent(msg::Format(msg::kQuietNotDeclared, "WRITEFILE", w[2])) : Ok();
    default: return Ok();
  }
  std::FILE* f = m.files().Get(slot);
  if (!f || !value) return Ok();
  // A write that does not reach the file is not taken for one that did.
  errno = 0;
  if (!OpenFiles::WriteLine(f, *value))
    return CannotWrite(m.files().PathOf(slot), SystemReason("the write failed"));
  return Ok();
}

Status CmdReadFile(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  int32_t slot = 0;
  if (Status s = FileVariable(m, w[1], slot); !s) return s;
  const VarType type = m.vars().TypeOf(w[2]);
  if (type == VarType::None) return Status::Error(msg::Format(msg::kReadFileVariableNotFound, w[2]));
  if (type != VarType::LongString) return Ok();
  std::FILE* f = m.files().Get(slot);
  if (!f) m.Note(msg::Format(msg::kNoteReadClosed, "READFILE"));
  else if (std::feof(f)) m.Note(msg::Format(msg::kNoteReadPastEnd, "READFILE", m.files().PathOf(slot)));
  std::string text, line;
  size_t consumed = 0;
  while (f && OpenFiles::ReadLine(f, line, kLongStringLimit, consumed)) {
    if (consumed > kReadScanLimit) {
      m.Note(msg::Format(msg::kNoteReadStopped, "READFILE", m.files().PathOf(slot), Number(consumed)));
      break;
    }
    if (text.size() >= kReadFileLimit) continue;  // lines past the limit are read and dropped
    text += line;
    text += "\r\n";
  }
  m.vars().SetLongStringValue(w[2], text);
  return Ok();
}

Status CmdReadString(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[2].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  int32_t slot = 0;
  if (Status s = FileVariable(m, w[1], slot); !s) return s;
  const VarType type = m.vars().TypeOf(w[2]);
  if (type == VarType::None) return Status::Error(msg::Format(msg::kReadStringVariableNotFound, w[2]));
  if (type != VarType::String) return Ok();
  std::string line;
  std::FILE* f = m.files().Get(slot);
  if (!f) {
    m.Note(msg::Format(msg::kNoteReadClosed, "READSTRING"));
  } else if (!OpenFiles::ReadLine(f, line, kStringLimit)) {
    m.Note(msg::Format(msg::kNoteReadPastEnd, "READSTRING", m.files().PathOf(slot)));
    line.clear();
  }
  m.vars().SetStringValue(w[2], line);
  return Ok();
}

Status CmdCloseFile(Interpreter& m, const Statement& st) {
  int32_t slot = 0;
  if (Status s = FileVariable(m, st.words[1], slot); !s) return s;
  const std::string path = m.files().PathOf(slot);
  std::string why;
  const bool closed = m.files().Close(slot, &why);
  m.vars().SetFileSlot(st.words[1], 0);
  return closed ? Ok() : CannotWrite(path, why);
}

Status CmdLoadFileFast(Interpreter& m, const Statement& st) {
  const std::optional<int32_t> id = ControlNumber(m, st.words[2]);
  const std::optional<std::string> name = StringValue(m, st, st.words[1]);
  std::string why = "no file name";
  std::FILE* f = name ? m.files().OpenRaw(*name, false, &why) : nullptr;
  if (!f) return Status::Silent(msg::Format(msg::kCannotReadFile, name.value_or(std::string()), why));
  // As much as a control holds, one byte more to tell whether there was more.
  std::string text(kControlFileBytes + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  const std::string shown = std::to_string(id.value_or(0));
  if (text.size() > kControlFileBytes) {
    text.resize(kControlFileBytes);
    m.Note(msg::Format(msg::kNoteFileCutForControl, "LOADFILEFAST", Number(kControlFileBytes), *name, shown));
  }
  // The control's text ends at the first zero byte, as it always did.
  if (const size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  // A line is laid out whole: none is handed more than a long string holds.
  std::string cut;
  bool wasCut = false;
  size_t run = 0;
  for (char c : text) {
    run = c == '\n' || c == '\r' ? 0 : run + 1;
    if (run > kControlLineLength) {
      wasCut = true;
      continue;
    }
    cut += c;
  }
  if (wasCut) m.Note(msg::Format(msg::kNoteLongLinesCut, *name, Number(kControlLineLength)));
  ControlsHost* controls = ControlsOf(m);
  if (controls && id && !controls->Exists(*id)) m.Note(msg::Format(msg::kNoteNoControl, "LOADFILEFAST", shown));
  if (controls && id) controls->SetText(*id, cut);
  return Ok();
}

Status CmdSaveFileFast(Interpreter& m, const Statement& st) {
  const std::optional<int32_t> id = ControlNumber(m, st.words[2]);
  const std::optional<std::string> name = StringValue(m, st, st.words[1]);
  ControlsHost* controls = ControlsOf(m);
  const std::optional<std::string> text = controls && id ? controls->Text(*id) : std::nullopt;
  std::string why = "no file name";
  std::FILE* f = name ? m.files().OpenRaw(*name, true, &why) : nullptr;
  if (!f) return CannotWrite(name.value_or(std::string()), why);
  const std::string bytes = text.value_or(std::string());
  errno = 0;
  const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  if (!whole) why = SystemReason("the write failed");
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  if (whole && !closed) why = SystemReason("the close failed");
  return whole && closed ? Ok() : CannotWrite(*name, why);
}

Status CmdFileToListBox(Interpreter& m, const Statement& st) {
  const std::optional<int32_t> id = ControlNumber(m, st.words[1]);
  if (!id) return Status::Silent(msg::Format(msg::kQuietNotDeclared, "FILETOLISTBOX", st.words[1]));
  const std::optional<std::string> name = StringValue(m, st, st.words[2]);
  std::string why = "no file name";
  std::FILE* f = name ? m.files().OpenRaw(*name, false, &why) : nullptr;
  if (!f) return Status::Silent(msg::Format(msg::kCannotReadFile, name.value_or(std::string()), why));
  ControlsHost* controls = ControlsOf(m);
  std::string line;
  size_t consumed = 0;
  int32_t k = 0;
  // A list item is no string variable: lines go in whole, up to a long string.
  while (OpenFiles::ReadLine(f, line, kLongStringLimit, consumed)) {
    if (k == kListFileLines) {
      m.Note(msg::Format(msg::kNoteListCut, Number(size_t(kListFileLines)), *name));
      break;
    }
    if (consumed > kReadScanLimit) {
      m.Note(msg::Format(msg::kNoteReadStopped, "FILETOLISTBOX", *name, Number(consumed)));
      break;
    }
    if (controls) controls->InsertItem(*id, k, line);
    ++k;
  }
  std::fclose(f);
  return Ok();
}

Status CmdListBoxToFile(Interpreter& m, const Statement& st) {
  const std::optional<int32_t> id = ControlNumber(m, st.words[1]);
  const std::optional<std::string> name = StringValue(m, st, st.words[2]);
  ControlsHost* controls = ControlsOf(m);
  const int32_t count = controls && id ? controls->ItemCount(*id).value_or(-1) : -1;
  std::string why = "no file name";
  std::FILE* f = name ? m.files().OpenRaw(*name, true, &why) : nullptr;
  if (!f) return CannotWrite(name.value_or(std::string()), why);
  bool whole = true;
  errno = 0;
  for (int32_t i = 0; i < count && whole; ++i) whole = OpenFiles::WriteLine(f, controls->Item(*id, i));
  if (!whole) why = SystemReason("the write failed");
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  if (whole && !closed) why = SystemReason("the close failed");
  return whole && closed ? Ok() : CannotWrite(*name, why);
}

Status CmdCopyFile(Interpreter& m, const Statement& st) {
  const std::optional<std::string> from = StringValue(m, st, st.words[1]);
  const std::optional<std::string> to = StringValue(m, st, st.words[2]);
  const bool copied = from && to && m.files().Allowed(*from) && m.files().Allowed(*to) &&
                      platform::CopyFileOver(platform::FilePath(*from), platform::FilePath(*to));
  // Its own box; the run goes on.
  if (!copied) m.host().ShowMessage(msg::kCopyFileErrorCaption, msg::kOperationFailed);
  return Ok();
}

Status CmdFileDialog(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty() || w[2].empty() || w[3].empty()) return Status::Error(msg::kWrongNumberOfParametersTitle);
  const std::string title = StringValue(m, st, w[2]).value_or(std::string());
  const int32_t mode = RoundToInt(Val(w[3]));
  if (mode != 0 && mode != 1) return Status::Error(msg::Format(msg::kSpecifierWrongValue, w[3]));
  const std::string filter = StringValue(m, st, w[4]).value_or(std::string());
  const std::optional<std::string> path = m.host().ChooseFile(title, filter, mode == 0, w[5]);
  if (!path) return Ok();
  if (!m.vars().SetStringValue(w[1], *path))
    return Status::Error(msg::Format(mode == 0 ? msg::kFd1StringVariableNotFound : msg::kFd2StringVariableNotFound, w[1]));
  return Ok();
}

}  // namespace oz
