// A line split at single blanks into at most 17 words.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace oz {

inline constexpr int kWordSlots = 17;
// Only this much of a text is split: a line is read up to its 252nd
// character, and the words of anything longer are not looked at.
inline constexpr size_t kWordsTextLimit = 254;

// Every program line keeps its words, so they are kept small: each word is
// its place and length in the line, a byte each, rather than a view of its
// own (48 bytes where 17 views took 280).
struct Words {
 private:
  friend Words SplitWords(std::string_view line);
  static constexpr uint8_t kNoWord = UINT8_MAX;
  const char* line_ = nullptr;
  std::array<uint8_t, kWordSlots> at_ = Unset();
  std::array<uint8_t, kWordSlots> length_{};
  uint8_t size_ = 0;  // the text split, at most kWordsTextLimit

  static constexpr std::array<uint8_t, kWordSlots> Unset() {
    std::array<uint8_t, kWordSlots> a{};
    a.fill(kNoWord);
    return a;
  }

 public:
  int count = 1;  // blanks in the line + 1; may exceed the slots

  // The text that was split (its first kWordsTextLimit characters).
  std::string_view Text() const { return std::string_view(line_, size_); }

  // Word k, a view into the line; an empty view (no data) past the words.
  std::string_view operator[](int k) const {
    if (k < 0 || k >= kWordSlots || at_[size_t(k)] == kNoWord) return {};
    return std::string_view(line_ + at_[size_t(k)], length_[size_t(k)]);
  }
};

// Words are separated by single blanks only (two blanks make an empty word
// between them); each word is then stripped of blanks and tabs at both ends.
// Words after the 17th are ignored.  The views point into `line`, which
// must outlive the words.
Words SplitWords(std::string_view line);

// Word 0 alone, by the same rule.
std::string_view FirstWord(std::string_view line);

}  // namespace oz
