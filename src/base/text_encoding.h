// How a script's text bytes are meant to be read.  Strings stay bytes inside
// the interpreter (STRLEN counts bytes); the encoding says only how they are
// shown and how text typed by the user comes back in.  A script that is
// valid UTF-8 (every pure-ASCII script is) runs in UTF-8; any other runs in
// the single-byte Latin-1 its bytes were always read as.
#pragma once

#include <cstddef>
#include <string_view>

namespace oz {

enum class TextEncoding : unsigned char { Utf8, Latin1 };

// Whether `bytes` is well-formed UTF-8: shortest forms only, no surrogate
// halves, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// How many bytes the UTF-8 sequence `lead` starts takes; 1 for ASCII and
// for a byte that starts none (a stray continuation byte), so that any
// text is walked to its end.
inline size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  return 1;
}

// The encoding a script's text is read in, from its bytes alone: the same
// bytes give the same answer in the IDE and in the runner.
inline TextEncoding EncodingOf(std::string_view scriptBytes) {
  return IsValidUtf8(scriptBytes) ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

// "UTF-8" or "Latin-1", as the user sees the name.
const char* EncodingName(TextEncoding e);

}  // namespace oz
