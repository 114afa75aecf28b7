// Reading a script given on the command line: the whole file, but never
// more than a script can be, whatever the file is (a folder, a device that
// never ends).
#pragma once

#include <string>

namespace oz {

// The bytes of `path` into `text`; false with `error` saying why (the file
// cannot be read, is a folder, or is larger than kScriptByteLimit).
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace oz
