/*
 * Parses a list of simulated user actions into UserAction records: the list is cut at each ';',
 * each piece is split into blank-separated words, and ParseOne reads the first word as the event
 * verb and checks the words after it against what that verb takes. Verbs with plain numbers come
 * from kVerbs, "key" takes one key name, the two scroll verbs take a scroll code and at most one
 * number, and the verbs in kNotYet are refused with their own message. The first piece that fails
 * stops the whole parse and leaves its message in `error`.
 */
#include "interp/user_actions.h"

#include <charconv>
#include <iterator>

#include "data/text.h"
#include "interp/events.h"

namespace oz {

namespace {

struct Verb {
  std::string_view name;
  int minNumbers, maxNumbers;
};

// How many whole numbers may follow each verb, from minNumbers to maxNumbers; "mousemove 10 20"
// needs exactly two, "close" none.
constexpr Verb kVerbs[] = {
    {"timer", 1, 1},       {"mousemove", 2, 2}, {"lbuttondown", 2, 2}, {"lbuttonup", 2, 2},
    {"rbuttondown", 2, 2}, {"rbuttonup", 2, 2}, {"resize", 2, 2},      {"close", 0, 0},
};

// Verbs of the runner's list that need controls or menus.
constexpr std::string_view kNotYet[] = {"click", "select", "dblclick", "type", "menu"};

constexpr std::pair<std::string_view, ScrollCode> kScrollCodes[] = {
    {"lineup", ScrollCode::LineUp},           {"linedown", ScrollCode::LineDown},
    {"pageup", ScrollCode::PageUp},           {"pagedown", ScrollCode::PageDown},
    {"thumbposition", ScrollCode::ThumbPosition}, {"thumbtrack", ScrollCode::ThumbTrack},
};

// Runs of blanks and tabs separate words and never make empty ones: "  a\t b " gives {"a", "b"},
// and an all-blank piece gives nothing.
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

// The whole word must be a number: "12x", "+5" and values outside int all fail.
bool ToInt(std::string_view w, int& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size();
}

bool ParseOne(const std::vector<std::string_view>& words, UserAction& a, std::string& error) {
  a.verb = std::string(words[0]);
  // Checks the count of words from `from` on, then converts each; the message names both bounds
  // only when they differ ("takes 0 or 1 number(s)"). A failed conversion may leave earlier
  // numbers in a.numbers.
  auto numbers = [&](size_t from, int min, int max) {
    const int n = int(words.size() - from);
    if (n < min || n > max) {
      error = "'" + a.verb + "' takes " + std::to_string(min) + (max > min ? " or " + std::to_string(max) : "") +
              " number(s)";
      return false;
    }
    for (size_t k = from; k < words.size(); ++k) {
      int v = 0;
      if (!ToInt(words[k], v)) {
        error = "'" + std::string(words[k]) + "' is not a whole number";
        return false;
      }
      a.numbers.push_back(v);
    }
    return true;
  };
  for (const Verb& v : kVerbs)
    if (a.verb == v.name) return numbers(1, v.minNumbers, v.maxNumbers);
  if (a.verb == "key") {
    // Exactly one word must follow; a negative KeyCodeOf result, or a wrong word count, is the
    // failure.
    a.virtualKey = words.size() == 2 ? KeyCodeOf(words[1]) : -1;
    if (a.virtualKey < 0) error = "'key' takes one key name, such as <ESC> or <A>";
    return a.virtualKey >= 0;
  }
  if (a.verb == "vscroll" || a.verb == "hscroll") {
    if (words.size() < 2) {
      error = "'" + a.verb + "' takes a scroll code";
      return false;
    }
    for (const auto& [name, code] : kScrollCodes) {
      if (words[1] == name) {
        a.scroll = code;
        // After the scroll code, such as "vscroll thumbtrack 40", zero or one number may follow.
        return numbers(2, 0, 1);
      }
    }
    error = "unknown scroll code '" + std::string(words[1]) + "'";
    return false;
  }
  for (std::string_view v : kNotYet) {
    if (a.verb == v) {
      error = "'" + a.verb + "' needs controls or menus, which this build does not have";
      return false;
    }
  }
  error = "unknown event '" + a.verb + "'";
  return false;
}

}  // namespace

bool ParseUserActions(std::string_view list, std::vector<UserAction>& out, std::string& error) {
  size_t start = 0;
  // `<=` lets the text after the last ';' (or the whole list when it has none) be read too; an
  // empty list or ";;" gives only empty pieces, which add nothing.
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    const std::vector<std::string_view> words = SplitBlanks(list.substr(start, end - start));
    if (!words.empty()) {
      UserAction a;
      // Actions parsed before the failing piece stay in `out`.
      if (!ParseOne(words, a, error)) return false;
      out.push_back(std::move(a));
    }
    start = end + 1;
  }
  return true;
}

}  // namespace oz
