// The fuzz targets that may touch files work in a fresh folder of their own
// under /tmp: a fuzzed script may name any path.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace oz::fuzz {

inline void WorkInScratchFolder(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
  if (const char* dir = ::mkdtemp(pattern.data())) std::filesystem::current_path(dir);
}

}  // namespace oz::fuzz
