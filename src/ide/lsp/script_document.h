// A script an editor has open, as the language server keeps it: its text in
// UTF-8 (what a script file saved by the editor holds) and where its lines
// start (after LF, CR LF or a CR alone, as the protocol and the run loop
// both count them), with the conversion between the editor's positions (line and
// character, the character counted in UTF-16 units or in bytes, as agreed
// at start) and byte offsets.  A position past a line's end stands for its
// end; a line past the last stands for the end of the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oz::ide {

enum class PositionUnits { Utf16, Utf8 };

struct TextPosition {
  int line = 0;
  int character = 0;
};

class ScriptDocument {
 public:
  ScriptDocument(std::string text, int version, PositionUnits units);

  const std::string& Text() const { return text_; }
  int Version() const { return version_; }
  int LineCount() const { return int(starts_.size()); }
  // Line `line` without its line break; empty outside the text.
  std::string_view Line(int line) const;

  size_t Offset(TextPosition p) const;
  // The position of byte `column` of line `line`.
  TextPosition PositionOf(int line, size_t column) const;
  // The byte column of `p` in its line.
  size_t Column(TextPosition p) const { return Offset(p) - LineStart(p.line); }

  // An edit: the text between two positions replaced.
  void Replace(TextPosition from, TextPosition to, std::string_view with, int version);
  void SetText(std::string text, int version);

 private:
  size_t LineStart(int line) const;
  void Index();

  std::string text_;
  int version_;
  PositionUnits units_;
  std::vector<size_t> starts_;
};

}  // namespace oz::ide
