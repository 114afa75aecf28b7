// The files a run has open through its file variables.  A file variable
// holds a slot number (0: closed); every file still open is closed when the
// run ends, however it ends, so what a script wrote reaches the disk.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace oz {

class OpenFiles {
 public:
  OpenFiles() = default;
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;
  ~OpenFiles() { CloseAll(); }

  // A host that runs made-up scripts confines them to relative names that
  // stay below the current folder.
  void ConfineToCurrentFolder(bool on) { confined_ = on; }
  bool Allowed(std::string_view path) const;

  // The file opened for reading or (created, emptied) for writing; null
  // when that fails or the name is not allowed.
  std::FILE* OpenRaw(std::string_view path, bool write) const;
  // The same, kept in a slot; 0 when it fails.
  int32_t Open(std::string_view path, bool write);
  std::FILE* Get(int32_t slot) const;
  void Close(int32_t slot);
  void CloseAll();

  // One line: the bytes up to CR, LF or CR LF (not included), at most
  // `limit` of them kept (the rest of a longer line is read and dropped).
  // False at the end of the file.
  static bool ReadLine(std::FILE* f, std::string& line, size_t limit);
  // The bytes, then CR LF; false when the write fails.
  static bool WriteLine(std::FILE* f, std::string_view bytes);

 private:
  std::vector<std::FILE*> files_;  // slot k is files_[k - 1]
  bool confined_ = false;
};

}  // namespace oz
