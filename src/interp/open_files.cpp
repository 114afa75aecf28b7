#include "interp/open_files.h"

namespace oz {

bool OpenFiles::Allowed(std::string_view path) const {
  if (path.empty()) return false;
  if (!confined_) return true;
  if (path[0] == '/' || path[0] == '~') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::FILE* OpenFiles::OpenRaw(std::string_view path, bool write) const {
  if (!Allowed(path) || path.find('\0') != std::string_view::npos) return nullptr;
  return std::fopen(std::string(path).c_str(), write ? "w+b" : "rb");
}

int32_t OpenFiles::Open(std::string_view path, bool write) {
  std::FILE* f = OpenRaw(path, write);
  if (!f) return 0;
  for (size_t k = 0; k < files_.size(); ++k) {
    if (!files_[k]) {
      files_[k] = f;
      return int32_t(k + 1);
    }
  }
  files_.push_back(f);
  return int32_t(files_.size());
}

std::FILE* OpenFiles::Get(int32_t slot) const {
  return slot > 0 && size_t(slot) <= files_.size() ? files_[size_t(slot - 1)] : nullptr;
}

void OpenFiles::Close(int32_t slot) {
  if (std::FILE* f = Get(slot)) {
    std::fclose(f);
    files_[size_t(slot - 1)] = nullptr;
  }
}

void OpenFiles::CloseAll() {
  for (std::FILE*& f : files_) {
    if (f) std::fclose(f);
    f = nullptr;
  }
  files_.clear();
}

bool OpenFiles::ReadLine(std::FILE* f, std::string& line, size_t limit) {
  line.clear();
  int c = std::fgetc(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n' && c != '\r') {
    if (line.size() < limit) line.push_back(char(c));
    c = std::fgetc(f);
  }
  if (c == '\r') {
    const int next = std::fgetc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
  }
  return true;
}

bool OpenFiles::WriteLine(std::FILE* f, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fwrite("\r\n", 1, 2, f) == 2 &&
         std::fflush(f) == 0;
}

}  // namespace oz
