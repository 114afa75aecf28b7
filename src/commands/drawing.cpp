// PRINT and the drawing commands: points, lines, boxes, ellipses, fills and
// the colours they draw in.
#include <algorithm>
#include <array>

#include "commands/elements.h"
#include "base/text.h"
#include "commands/params.h"
#include "commands/handlers.h"
#include "interp/interpreter.h"
#include "base/messages.h"

namespace oz {

namespace {

// The open window's image; null when there is no window to draw on.
ScriptCanvas* CanvasOf(Interpreter& m) {
  WindowHost* w = m.host().Window();
  return w ? &w->Canvas() : nullptr;
}

// Reads words first.. into the shared coordinate slots and returns the
// slots rounded as the platform takes them.  A word that is neither a
// literal nor a name keeps what the previous command left in its slot.
template <size_t N>
std::array<int32_t, N> Coords(Interpreter& m, const Words& w, int first,
                              std::string_view literalStarts = kSignedDigits) {
  std::array<float, 4>& slots = m.window().coords;
  std::array<int32_t, N> out{};
  for (size_t k = 0; k < N; ++k) {
    ReadNumber(m.vars(), w[first + int(k)], literalStarts, slots[k]);
    out[k] = RoundToInt(slots[k]);
  }
  return out;
}

// The three words of an RGB clause from `first`.  Components outside 0..255
// are held at the nearest end, so that one never spills into its neighbour.
Color RgbClause(Interpreter& m, const Words& w, int first) {
  std::array<int32_t, 3> c{};
  for (size_t k = 0; k < 3; ++k) {
    float v = 0.0f;
    ReadNumber(m.vars(), w[first + int(k)], kUnsignedDigits, v);
    c[k] = std::clamp(RoundToInt(v), 0, 255);
  }
  return MakeColor(c[0], c[1], c[2]);
}

// RECT and ELLIPSE: a box, outlined in the front colour, or with "RGB" an
// outline colour and a fill colour.
template <class Draw>
Status Box(Interpreter& m, const Statement& st, Draw draw) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 4)) return Status::Error(msg::kWrongNumberOfParams);
  const auto [left, top, width, height] = Coords<4>(m, w, 1);
  Color pen = m.window().front;
  std::optional<Color> fill;
  if (w[5] == "RGB") {
    if (AnyEmpty(w, 6, 11)) return Status::Error(msg::kMissingParamsAfterRgb);
    pen = RgbClause(m, w, 6);
    fill = RgbClause(m, w, 9);
  }
  if (ScriptCanvas* canvas = CanvasOf(m))
    draw(*canvas, left, top, SaturateToInt(double(left) + width), SaturateToInt(double(top) + height), pen, fill);
  return Ok();
}

}  // namespace

Status CmdPset(Interpreter& m, const Statement& st) {
  if (AnyEmpty(st.words, 1, 2)) return Status::Error(msg::kWrongNumberOfParams);
  const auto [x, y] = Coords<2>(m, st.words, 1);
  if (ScriptCanvas* canvas = CanvasOf(m)) canvas->SetPixel(x, y, m.window().front);
  return Ok();
}

Status CmdSetPos(Interpreter& m, const Statement& st) {
  if (AnyEmpty(st.words, 1, 2)) return Status::Error(msg::kWrongNumberOfParams);
  const auto [x, y] = Coords<2>(m, st.words, 1);
  m.window().posX = x;
  m.window().posY = y;
  return Ok();
}

Status CmdLineTo(Interpreter& m, const Statement& st) {
  if (AnyEmpty(st.words, 1, 2)) return Status::Error(msg::kWrongNumberOfParams);
  const auto [x, y] = Coords<2>(m, st.words, 1);
  WindowState& win = m.window();
  if (ScriptCanvas* canvas = CanvasOf(m)) canvas->Line(win.posX, win.posY, x, y, win.front);
  win.posX = x;
  win.posY = y;
  return Ok();
}

Status CmdLine(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 4)) return Status::Error(msg::kWrongNumberOfParams);
  const auto [x1, y1, x2, y2] = Coords<4>(m, w, 1);
  WindowState& win = m.window();
  Color pen = win.front;
  if (w[5] == "RGB") {
    if (AnyEmpty(w, 6, 8)) return Status::Error(msg::kMissingParamsAfterRgb);
    pen = RgbClause(m, w, 6);
  }
  if (ScriptCanvas* canvas = CanvasOf(m)) canvas->Line(x1, y1, x2, y2, pen);
  win.posX = x2;
  win.posY = y2;
  return Ok();
}

Status CmdRect(Interpreter& m, const Statement& st) {
  return Box(m, st, [](ScriptCanvas& c, auto... box) { c.Rectangle(box...); });
}

Status CmdEllipse(Interpreter& m, const Statement& st) {
  return Box(m, st, [](ScriptCanvas& c, auto... box) { c.Ellipse(box...); });
}

Status CmdCircle(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 3)) return Status::Error(msg::kWrongNumberOfParams);
  Coords<3>(m, w, 1);
  const std::array<float, 4>& c = m.window().coords;
  const double x = c[0], y = c[1], r = c[2];
  if (ScriptCanvas* canvas = CanvasOf(m))
    canvas->Ellipse(RoundToInt(x - r), RoundToInt(y - r), RoundToInt(x + r), RoundToInt(y + r), m.window().front,
                    std::nullopt);
  return Ok();
}

Status CmdFillColor(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (AnyEmpty(w, 1, 6)) return Status::Error(msg::kWrongNumberOfParams);
  if (w[3] != "RGB") return Status::Error(msg::kRgbNotFound);
  const auto [x, y] = Coords<2>(m, w, 1);
  const Color color = RgbClause(m, w, 4);
  if (ScriptCanvas* canvas = CanvasOf(m)) canvas->FloodFill(x, y, color);
  return Ok();
}

// FRONTCOLOR and BACKCOLOR: negative components are out of range too.
Status CmdFrontColor(Interpreter& m, const Statement& st) {
  if (AnyEmpty(st.words, 1, 3)) return Status::Error(msg::kWrongNumberOfParamsBare);
  if (!ReadColor(m.vars(), st.words, 1, ColorCheck::RoundsTo256, m.window().front))
    return Status::Error(msg::kValueOutOfRange);
  return Ok();
}

Status CmdBackColor(Interpreter& m, const Statement& st) {
  if (AnyEmpty(st.words, 1, 3)) return Status::Error(msg::kWrongNumberOfParamsBare);
  if (!ReadColor(m.vars(), st.words, 1, ColorCheck::ValueAbove255, m.window().textBackground))
    return Status::Error(msg::kValueOutOfRange);
  return Ok();
}

Status CmdPrint(Interpreter& m, const Statement& st) {
  const Words& w = st.words;
  if (w[1].empty() || w[2].empty()) return Status::Error(msg::kWrongParamsAfterPrint);
  const std::string_view item = w[3];
  if (item.empty()) return Status::Error(msg::kStringMissingOrInvalidBang);

  std::string text;
  // Coordinates of a quoted text, an expression or a plain numeric variable
  // start with a digit; those of an array element or a string variable may
  // also start with "." or "-".
  std::string_view literalStarts = kDigits;
  if (item[0] == '"') {
    const size_t open = st.text().find('"');
    const size_t close = open == std::string_view::npos ? open : st.text().find('"', open + 1);
    if (close == std::string_view::npos) return Status::Error(msg::kInvalidString);
    text = st.text().substr(open + 1, close - open - 1);
  } else if (item[0] == '(') {
    float v = 0.0f;
    if (Status s = m.EvalExpr(item, v); !s) return s;
    text = NumberText(v, m.decimals());
  } else {
    std::string name;
    VarType type = VarType::None;
    if (Status s = ResolveElement(m, item, name, type); !s) return s;
    if (type == VarType::None) return Status::Error(msg::Format(msg::kVariableNotFound, item));
    const bool element = name.size() != item.size() || item.find('.') != std::string_view::npos;
    if (type == VarType::Numeric) {
      float v = 0.0f;
      m.vars().GetNumericValue(name, v);
      text = NumberText(v, m.decimals());
      if (element) literalStarts = kSignedDigits;
    } else if (type == VarType::String) {
      text = *m.vars().GetString(name);
      literalStarts = kSignedDigits;
    } else {
      return Ok();  // other types write nothing
    }
  }
  const auto [x, y] = Coords<2>(m, w, 1, literalStarts);
  WindowState& win = m.window();
  if (ScriptCanvas* canvas = CanvasOf(m)) {
    const int32_t width = canvas->Text(x, y, text, win.front, win.textBackground);
    win.posX = SaturateToInt(double(x) + width);
    win.posY = y;
  }
  return Ok();
}

}  // namespace oz

// Fonts and images: MAINFONT, CONTROLFONT, LOADIMAGE, SHOWIMAGE, SAVEBITMAP.
namespace oz {

namespace {

// Size, weight, flag and the quoted face from word `first` on.
Status ReadFont(const Statement& st, int first, FontRequest& font) {
  const Words& w = st.words;
  const std::string_view flag = w[first + 2];
  if (flag != "0" && flag != "<ITALIC>" && flag != "<UNDERLINE>")
    return Status::Error(msg::Format(msg::kInvalidFontFlag, flag));
  if (w[first + 3].empty() || w[first + 3] == " ") return Status::Error(msg::kSfStringMissingOrInvalid);
  const size_t q1 = st.text().find('"');
  const size_t q2 = q1 == std::string_view::npos ? q1 : st.text().find('"', q1 + 1);
  if (q2 == std::string_view::npos) return Status::Error(msg::kInvalidString);
  font.face = std::string(st.text().substr(q1 + 1, q2 - q1 - 1));
  font.points = ClampFontPoints(RoundToInt(Val(w[first])));
  font.weight = ClampFontWeight(RoundToInt(Val(w[first + 1])));
  font.italic = flag == "<ITALIC>";
  font.underline = flag == "<UNDERLINE>";
  return Ok();
}

// A numeric word: a literal or a numeric variable (an undeclared one reads 0).
Status ReadNumberOrName(Interpreter& m, std::string_view word, int32_t& out) {
  if (!ReadWhole(m.vars(), word, out)) return Status::Error(msg::Format(msg::kVariableNotFound, word));
  return Ok();
}

// A file name: a quoted text on the line or a string variable.
std::string FileNameWord(Interpreter& m, const Statement& st, std::string_view word) {
  if (!word.empty() && word[0] == '"') {
    const size_t at = size_t(word.data() - st.text().data()) + 1;
    const size_t close = st.text().find('"', at);
    return std::string(st.text().substr(at, close == std::string_view::npos ? std::string_view::npos : close - at));
  }
  return m.GetStringValue(word);
}

Status LoadImageWith(Interpreter& m, const Statement& st, const std::string& folder) {
  const Words& w = st.words;
  const std::string file = folder + m.GetStringValue(w[3]);
  const bool bitmap = w[2] == "<BITMAP>", icon = w[2] == "<ICON>";
  if (!bitmap && !icon) return Ok();
  WindowHost* window = m.host().Window();
  // A file that cannot be read gives handle 0, as the platform's loader does.
  const int32_t handle = window ? window->LoadImage(file, icon) : 0;
  if (window && handle == 0) m.Note(msg::Format(msg::kNoteImageNotLoaded, file));
  if (!m.vars().SetNumericValue(w[1], handle)) return Status::Error(msg::Format(msg::kVariableNotFound, w[1]));
  return Ok();
}

Status ShowImageAt(Interpreter& m, const Statement& st, bool byScroll) {
  const Words& w = st.words;
  int32_t handle = 0, x = 0, y = 0;
  if (Status s = ReadNumberOrName(m, w[1], handle); !s) return s;
  if (Status s = ReadNumberOrName(m, w[2], x); !s) return s;
  if (Status s = ReadNumberOrName(m, w[3], y); !s) return s;
  WindowHost* window = m.host().Window();
  if (!window) return Ok();
  int64_t left = x, top = y;
  if (byScroll) {
    // -1: shifted left by the horizontal bar's position; -2: up by the vertical one's.
    const int32_t bar = RoundToInt(Val(w[4]));
    if (bar == kWindowHorizontalBar) left -= window->Controls().ScrollPosition(kWindowHorizontalBar).value_or(0);
    if (bar == kWindowVerticalBar) top -= window->Controls().ScrollPosition(kWindowVerticalBar).value_or(0);
  }
  window->DrawImage(handle, ClampGeometry(left), ClampGeometry(top));
  return Ok();
}

}  // namespace

Status CmdMainFont(Interpreter& m, const Statement& st) {
  FontRequest font;
  if (Status s = ReadFont(st, 1, font); !s) return s;
  if (WindowHost* window = m.host().Window()) window->SetTextFont(font);
  return Ok();
}

Status CmdControlFont(Interpreter& m, const Statement& st) {
  int32_t id = 0;
  ReadWhole(m.vars(), st.words[1], id);
  FontRequest font;
  if (Status s = ReadFont(st, 2, font); !s) return s;
  WindowHost* window = m.host().Window();
  if (!window || !window->Controls().Exists(id)) return Status::Error(msg::kIdIdNotFound);
  window->Controls().SetFont(id, font.face, font.points, font.weight, font.italic, font.underline);
  return Ok();
}

Status CmdLoadImage(Interpreter& m, const Statement& st) { return LoadImageWith(m, st, {}); }

Status CmdLoadImageAtStartPath(Interpreter& m, const Statement& st) {
  return LoadImageWith(m, st, m.host().StartFolder());
}

Status CmdShowImage(Interpreter& m, const Statement& st) { return ShowImageAt(m, st, false); }

Status CmdShowImageAtGetScroll(Interpreter& m, const Statement& st) { return ShowImageAt(m, st, true); }

Status CmdSaveBitmap(Interpreter& m, const Statement& st) {
  const std::string file = FileNameWord(m, st, st.words[1]);
  WindowHost* window = m.host().Window();
  // A picture that cannot be written is not taken for one that was.
  if (window && !window->SaveBitmap(file)) return Status::Silent(msg::Format(msg::kQuietPictureNotWritten, file));
  return Ok();
}

}  // namespace oz
