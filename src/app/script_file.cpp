#include "app/script_file.h"

#include <filesystem>
#include <fstream>

#include "base/messages.h"
#include "base/platform.h"
#include "interp/program.h"

namespace oz {

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(platform::FilePath(path), ec)) {
    error = msg::Format(msg::kScriptIsAFolder, path);
    return false;
  }
  std::ifstream in(platform::FilePath(path), std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // One byte past the limit tells a script that is too large from one that
  // just fits.
  text.assign(kScriptByteLimit + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  text.resize(size_t(in.gcount()));
  if (text.size() > kScriptByteLimit) {
    text.clear();
    text.shrink_to_fit();
    error = msg::Format(msg::kScriptTooLarge, path, std::to_string(kScriptByteLimit >> 20));
    return false;
  }
  text.shrink_to_fit();
  return true;
}

}  // namespace oz
