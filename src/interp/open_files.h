// The files a run has open through its file variables.  A file variable
// holds a slot number (0: closed); every file still open is closed when the
// run ends, however it ends, so what a script wrote reaches the disk.
//
// Every read is bounded: a line, a command's whole read, a file moved into
// a control.  A file that never ends (/dev/zero) or holds no line end costs
// a command a bounded amount of time and memory, never a hang.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace oz {

// What one line read may pass over before it gives up looking for the
// line's end (the kept part is bounded by the caller's limit).
inline constexpr size_t kLineScanLimit = size_t(4) << 20;

class OpenFiles {
 public:
  OpenFiles() = default;
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  ~OpenFiles() { CloseAll(); }

  // A host that runs made-up scripts confines them to relative names that
  // stay below the current folder (no absolute path, drive letter,
  // backslash or "..").
  void ConfineToCurrentFolder(bool on) { confined_ = on; }
  bool Allowed(std::string_view path) const;

  // The file opened for reading or (created, emptied) for writing; null
  // when that fails or the name is not allowed, with `why` (if given) saying
  // why in the system's words.  A pipe or socket is never opened to read:
  // it could keep the run waiting for ever.
  std::FILE* OpenRaw(std::string_view path, bool write, std::string* why = nullptr) const;
  // The same, kept in a slot with its path; 0 when it fails.
  int32_t Open(std::string_view path, bool write, std::string* why = nullptr);
  std::FILE* Get(int32_t slot) const;
  // The path a slot was opened with; empty for a closed slot.
  const std::string& PathOf(int32_t slot) const;
  // Closes the slot; false when the close failed (what was buffered did
  // not reach the disk), with `why`.
  bool Close(int32_t slot, std::string* why = nullptr);
  void CloseAll();

  // One line: the bytes up to CR, LF or CR LF (not included), at most
  // `limit` of them kept; the rest of a longer line is passed over, up to
  // kLineScanLimit bytes.  False at the end of the file.  `consumed` grows
  // by the bytes read.
  static bool ReadLine(std::FILE* f, std::string& line, size_t limit, size_t& consumed);
  static bool ReadLine(std::FILE* f, std::string& line, size_t limit) {
    size_t consumed = 0;
    return ReadLine(f, line, limit, consumed);
  }
  // The bytes, then CR LF; false when the write fails.
  static bool WriteLine(std::FILE* f, std::string_view bytes);

 private:
  struct Slot {
    std::FILE* file = nullptr;
    std::string path;
  };
  std::vector<Slot> files_;  // slot k is files_[k - 1]
  bool confined_ = false;
};

// The system's words for the call that just failed (errno cleared before
// it), or `otherwise` when it set none.
std::string SystemReason(const char* otherwise);

}  // namespace oz
