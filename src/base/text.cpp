#include "base/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace oz {

std::string_view TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlankOrTab(s[i])) ++i;
  return s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsBlankOrTab(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ToUpper(c);
  return out;
}

bool EqualsUpper(std::string_view s, std::string_view upperKeyword) {
  if (s.size() != upperKeyword.size()) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (ToUpper(s[i]) != upperKeyword[i]) return false;
  return true;
}

size_t FindUpper(std::string_view s, std::string_view upperKeyword) {
  if (upperKeyword.size() > s.size()) return std::string_view::npos;
  for (size_t at = 0; at + upperKeyword.size() <= s.size(); ++at)
    if (EqualsUpper(s.substr(at, upperKeyword.size()), upperKeyword)) return at;
  return std::string_view::npos;
}

double Val(std::string_view text) {
  std::string_view s = TrimLeft(text);
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    size_t j = i + 1;
    size_t frac = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++frac;
    digits += frac;
    i = j;
  }
  if (digits == 0) return 0.0;
  double v = 0.0;
  // from_chars does not take a leading '-' with nothing but a '.' after it
  // differently from strtod; the prefix here is always a plain decimal.
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + i, v, std::chars_format::fixed);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    return (s[0] == '-') ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
  }
  return v;
}

namespace {
// `prefix` followed by v as to_chars writes it.
std::string ToChars(std::string_view prefix, double v, std::chars_format fmt, int precision) {
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
  std::string out(prefix);
  if (ec != std::errc()) return out + "?";
  out.append(buf, end);
  return out;
}
}  // namespace

std::string NumberText(double v, int decimals) {
  // Whole numbers print without a point.  Beyond the 64-bit range the value
  // is written in fixed notation, as a whole-number test there cannot hold.
  if (std::isfinite(v) && std::fabs(v) < 9.2233720368547758e18 && v == std::trunc(v)) {
    char buf[32];
    buf[0] = ' ';
    auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, static_cast<long long>(v));
    (void)ec;
    return std::string(buf, end);
  }
  int prec = decimals < 0 ? 6 : decimals;
  return ToChars(" ", v, std::chars_format::fixed, prec);
}

std::string FormatG9(float v) { return ToChars({}, static_cast<double>(v), std::chars_format::general, 9); }

}  // namespace oz
