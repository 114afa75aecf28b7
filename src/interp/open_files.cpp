/*
 * Opens, keeps and closes the files a run reaches through numbered slots, and reads and writes
 * their lines. OpenRaw checks the name with Allowed, refuses a name holding a NUL, and for reading
 * turns away pipes, sockets and folders before it opens anything. Open stores the result in the
 * first free slot or a new one and returns its 1-based number. Get and PathOf map a number back,
 * Close empties the slot even when fclose fails, and CloseAll empties the whole list. errno is
 * cleared before each failing call can set it, so SystemReason reports only that call's error.
 */
#include "interp/open_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"

namespace oz {

namespace {
// PathOf returns a reference, so a closed slot needs an empty string that outlives the call.
const std::string kNoPath;
}  // namespace

std::string SystemReason(const char* otherwise) { return errno ? std::strerror(errno) : otherwise; }

bool OpenFiles::Allowed(std::string_view path) const {
  if (path.empty()) return false;
  if (!confined_) return true;
  if (path[0] == '/' || path[0] == '~' || path.find('\\') != std::string_view::npos) return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // The loop also runs with start equal to the size, so the empty piece after a trailing slash is
  // checked; "a/../b" splits into a, .., b and stops at the second piece.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::FILE* OpenFiles::OpenRaw(std::string_view path, bool write, std::string* why) const {
  auto fail = [why](std::string reason) -> std::FILE* {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (path.empty()) return fail("no file name");
  if (!Allowed(path) || path.find('\0') != std::string_view::npos) return fail("not allowed here");
  const std::string name(path);
  if (!write) {
    std::error_code ec;
    // When status fails, its type is none or not_found, which none of the checks below match, so
    // the open itself reports the reason.
    const auto kind = std::filesystem::status(platform::FilePath(name), ec).type();
    if (kind == std::filesystem::file_type::fifo || kind == std::filesystem::file_type::socket)
      return fail("not a file that can be read to its end");
    if (kind == std::filesystem::file_type::directory) return fail(std::strerror(EISDIR));
  }
  errno = 0;
  // w+b creates or empties the file and also lets it be read back.
  std::FILE* f = platform::OpenFile(name, write ? "w+b" : "rb");
  if (!f) return fail(SystemReason("cannot be opened"));
  return f;
}

int32_t OpenFiles::Open(std::string_view path, bool write, std::string* why) {
  std::FILE* f = OpenRaw(path, write, why);
  if (!f) return 0;
  // A slot emptied by Close is reused first: with slots 1 and 3 open, the next Open returns 2.
  for (size_t k = 0; k < files_.size(); ++k) {
    if (!files_[k].file) {
      files_[k] = {f, std::string(path)};
      return int32_t(k + 1);
    }
  }
  files_.push_back({f, std::string(path)});
  return int32_t(files_.size());
}

std::FILE* OpenFiles::Get(int32_t slot) const {
  // A zero, negative or too large number gives null, as does a slot that was closed.
  return slot > 0 && size_t(slot) <= files_.size() ? files_[size_t(slot - 1)].file : nullptr;
}

const std::string& OpenFiles::PathOf(int32_t slot) const {
  return Get(slot) ? files_[size_t(slot - 1)].path : kNoPath;
}

bool OpenFiles::Close(int32_t slot, std::string* why) {
  std::FILE* f = Get(slot);
  // An unknown or already closed slot counts as closed without fault.
  if (!f) return true;
  errno = 0;
  const bool closed = std::fclose(f) == 0;
  if (!closed && why) *why = SystemReason("the close failed");
  // The slot is emptied whether or not fclose succeeded, since the FILE may not be used after
  // fclose either way.
  files_[size_t(slot - 1)] = {};
  return closed;
}

void OpenFiles::CloseAll() {
  for (Slot& s : files_)
    if (s.file) std::fclose(s.file);
  files_.clear();
}

bool OpenFiles::ReadLine(std::FILE* f, std::string& line, size_t limit, size_t& consumed) {
  line.clear();
  int c = std::fgetc(f);
  if (c == EOF) return false;
  size_t scanned = 0;
  while (c != EOF && c != '\n' && c != '\r') {
    ++scanned;
    if (line.size() < limit) line.push_back(char(c));
    if (scanned >= kLineScanLimit) {
      // No line end in sight: the next read goes on from here.
      consumed += scanned;
      return true;
    }
    c = std::fgetc(f);
  }
  consumed += scanned;
  if (c == '\n') {
    ++consumed;
  } else if (c == '\r') {
    ++consumed;
    // After a CR, one more byte is read so that CR LF counts as one line end; any other byte is
    // pushed back for the next read.
    const int next = std::fgetc(f);
    if (next == '\n') ++consumed;
    else if (next != EOF) std::ungetc(next, f);
  }
  return true;
}

bool OpenFiles::WriteLine(std::FILE* f, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fwrite("\r\n", 1, 2, f) == 2 &&
         std::fflush(f) == 0;
}

}  // namespace oz
