#include "app/script_file.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/messages.h"
#include "interp/program.h"
#include "platform/platform.h"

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
  // Read in pieces, so that a small script costs its own size and no more
  // (zeroing room for the largest script up front cost every start 16 MB
  // of pages), and joined once: a file that never ends holds the pieces up
  // to the limit and nothing besides.  One byte past the limit tells a
  // script that is too large from one that just fits.
  constexpr size_t kPiece = size_t(1) << 16;
  std::vector<std::string> pieces;
  size_t total = 0;
  while (in && total <= kScriptByteLimit) {
    std::string piece(kPiece, '\0');
    in.read(piece.data(), std::streamsize(kPiece));
    piece.resize(size_t(in.gcount()));
    total += piece.size();
    pieces.push_back(std::move(piece));
  }
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  if (total > kScriptByteLimit) {
    error = msg::Format(msg::kScriptTooLarge, path, std::to_string(kScriptByteLimit >> 20));
    return false;
  }
  text.clear();
  text.reserve(total);
  for (const std::string& piece : pieces) text += piece;
  return true;
}

}  // namespace oz
