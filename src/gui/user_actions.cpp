/*
 * Reads a list of user actions, such as the runner's --events text, into UserAction records.
 * ParseUserActions cuts the list at each ';', SplitBlanks breaks each piece into words at blanks
 * and tabs, and ParseOne matches the first word against the verb table and checks and converts the
 * words that follow. Pieces that hold no words are skipped. The first bad piece stops the parse
 * with `error` set, and any actions already parsed stay in `out`.
 */
#include "gui/user_actions.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/text.h"
#include "interp/events.h"

namespace oz {

namespace {

// Each verb with the numbers it takes; a key takes a key name, a scroll a
// scroll code and then its numbers.
struct Verb {
  std::string_view name;
  ActionVerb verb;
  int minNumbers, maxNumbers;
};

// The number counts cover only the numeric words after the verb, and for a scroll only those after
// its code: "vscroll lineup" has 0 and "vscroll thumbtrack 40" has 1.
constexpr Verb kVerbs[] = {
    {"timer", ActionVerb::Timer, 1, 1},         {"key", ActionVerb::Key, 0, 0},
    {"mousemove", ActionVerb::MouseMove, 2, 2}, {"lbuttondown", ActionVerb::LeftDown, 2, 2},
    {"lbuttonup", ActionVerb::LeftUp, 2, 2},    {"rbuttondown", ActionVerb::RightDown, 2, 2},
    {"rbuttonup", ActionVerb::RightUp, 2, 2},   {"resize", ActionVerb::Resize, 2, 2},
    {"vscroll", ActionVerb::VScroll, 0, 1},     {"hscroll", ActionVerb::HScroll, 0, 1},
    {"close", ActionVerb::Close, 0, 0},         {"click", ActionVerb::Click, 1, 1},
    {"select", ActionVerb::Select, 2, 2},       {"dblclick", ActionVerb::DoubleClick, 2, 2},
    {"type", ActionVerb::Type, 1, 1},           {"menu", ActionVerb::Menu, 1, 1},
};

constexpr std::pair<std::string_view, ScrollCode> kScrollCodes[] = {
    {"lineup", ScrollCode::LineUp},           {"linedown", ScrollCode::LineDown},
    {"pageup", ScrollCode::PageUp},           {"pagedown", ScrollCode::PageDown},
    {"thumbposition", ScrollCode::ThumbPosition}, {"thumbtrack", ScrollCode::ThumbTrack},
};

// Leading, trailing and repeated blanks or tabs make no empty words: "  a\t b " gives {"a", "b"},
// and a piece that is all blanks gives none.
std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlankOrTab(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && !IsBlankOrTab(s[j])) ++j;
    if (j > i) words.push_back(s.substr(i, j - i));
    i = j;
  }
  return words;
}

bool ToInt(std::string_view w, int& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // The whole word must be consumed, so "12x" fails where from_chars alone would stop at the x; a
  // value outside int's range also fails.
  return ec == std::errc() && p == w.data() + w.size();
}

// The caller only passes a non-empty word list, so words[0] always exists.
bool ParseOne(const std::vector<std::string_view>& words, UserAction& a, std::string& error) {
  const std::string name(words[0]);
  const Verb* verb = nullptr;
  // Names match exactly and with case, so "Timer" is an unknown event.
  for (const Verb& v : kVerbs)
    if (name == v.name) verb = &v;
  if (!verb) {
    error = "unknown event '" + name + "'";
    return false;
  }
  a.verb = verb->verb;
  size_t numbersFrom = 1;
  if (a.verb == ActionVerb::Key) {
    // A key takes exactly one word; a wrong count or an unknown name leaves -1, which fails the
    // check below.
    a.virtualKey = words.size() == 2 ? KeyCodeOf(words[1]) : -1;
    if (a.virtualKey < 0) error = "'key' takes one key name, such as <ESC> or <A>";
    return a.virtualKey >= 0;
  }
  if (a.verb == ActionVerb::Type) {
    // type ID TEXT: the text is the rest of the action, blanks folded to one.
    for (size_t k = 2; k < words.size(); ++k) {
      if (k > 2) a.text += ' ';
      a.text += words[k];
    }
    if (words.size() < 3) {
      error = "'type' takes a control ID and the text to type";
      return false;
    }
    int id = 0;
    if (!ToInt(words[1], id)) {
      error = "'" + std::string(words[1]) + "' is not a whole number";
      return false;
    }
    a.numbers.push_back(id);
    return true;
  }
  if (a.verb == ActionVerb::VScroll || a.verb == ActionVerb::HScroll) {
    if (words.size() < 2) {
      error = "'" + name + "' takes a scroll code";
      return false;
    }
    const auto* code = std::find_if(std::begin(kScrollCodes), std::end(kScrollCodes),
                                    [&](const auto& c) { return c.first == words[1]; });
    if (code == std::end(kScrollCodes)) {
      error = "unknown scroll code '" + std::string(words[1]) + "'";
      return false;
    }
    a.scroll = code->second;
    numbersFrom = 2;
  }
  // For a scroll the code is not counted: "vscroll pageup 5 6" has n = 2 and fails the 0-to-1
  // range.
  const int n = int(words.size() - numbersFrom);
  if (n < verb->minNumbers || n > verb->maxNumbers) {
    // "select 4" fails with "'select' takes 2 number(s)", while a ranged verb reads "'vscroll'
    // takes 0 or 1 number(s)".
    error = "'" + name + "' takes " + std::to_string(verb->minNumbers) +
            (verb->maxNumbers > verb->minNumbers ? " or " + std::to_string(verb->maxNumbers) : "") + " number(s)";
    return false;
  }
  for (size_t k = numbersFrom; k < words.size(); ++k) {
    int v = 0;
    if (!ToInt(words[k], v)) {
      error = "'" + std::string(words[k]) + "' is not a whole number";
      return false;
    }
    a.numbers.push_back(v);
  }
  return true;
}

}  // namespace

bool ParseUserActions(std::string_view list, std::vector<UserAction>& out, std::string& error) {
  size_t start = 0;
  // The `<=` test also handles the piece after the last ';' or an empty list; "timer 1;" ends with
  // an empty piece that is skipped.
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    const std::vector<std::string_view> words = SplitBlanks(list.substr(start, end - start));
    if (!words.empty()) {
      UserAction a;
      if (!ParseOne(words, a, error)) return false;
      out.push_back(std::move(a));
    }
    start = end + 1;
  }
  return true;
}

}  // namespace oz
