// Which bytes are UTF-8, and so which encoding a script runs in.
#include <gtest/gtest.h>

#include <string>

#include "base/text_encoding.h"

namespace {

TEST(TextEncoding, Utf8IsWellFormedShortestFormsOnly) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"PRINT 10 10 \"Hello\"", true},
      {"Gr\xC3\xBC\xC3\x9F" "e", true},                 // Grüße
      {"\xE4\xB8\x96\xE7\x95\x8C", true},               // 世界
      {"\xF0\x9F\x98\x80", true},                       // an emoji, four bytes
      {"\xF4\x8F\xBF\xBF", true},                       // U+10FFFF, the last
      {"caf\xE9", false},                               // Latin-1 é
      {"\xE9", false},                                  // a lone high byte
      {"\xC3", false},                                  // cut short at the end
      {"\xE4\xB8", false},
      {"\xC3(", false},                                 // a lead byte without its follower
      {"\x80", false},                                  // a follower alone
      {"\xC0\xAF", false},                              // overlong "/"
      {"\xE0\x80\xAF", false},                          // overlong, three bytes
      {"\xF0\x80\x80\xAF", false},                      // overlong, four bytes
      {"\xED\xA0\x80", false},                          // a surrogate half
      {"\xF4\x90\x80\x80", false},                      // past U+10FFFF
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"abcdefgh\xC3\xA9" "ijklmnopq", true},           // past the eight-byte ASCII step
      {"abcdefghijklmnop\xE9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(oz::IsValidUtf8(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(oz::EncodingOf(c.bytes), c.valid ? oz::TextEncoding::Utf8 : oz::TextEncoding::Latin1) << c.bytes;
  }
}

}  // namespace
