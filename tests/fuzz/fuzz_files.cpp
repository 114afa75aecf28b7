// The file commands on arbitrary files, in a sandbox folder: the input is a
// script and, after its first NUL byte, the bytes of "data.txt", which the
// script may read, copy, load into a control or a list, and write over.
// Every file name the script makes up is held below the sandbox (no
// absolute path, "..", backslash or drive letter), and every read is
// bounded, so no input may crash, hang or leave a file open.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "commands/command_table.h"
#include "interp/interpreter.h"
#include "null_host.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  oz::OpenCommands();
  oz::fuzz::WorkInScratchFolder("oz_fuzz_files");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view script = input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);
    std::ofstream("data.txt", std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(file.size()));
    oz::fuzz::NullHost host;
    oz::Interpreter interp(host);
    interp.SetLineLimit(5000);
    interp.files().ConfineToCurrentFolder(true);
    interp.StartRun(script, oz::Interpreter::Check::None);
    interp.CloseRequested();
  }
  oz::Status::ForgetInternedErrors();
  // What the script made stays out of the next input's way.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  return 0;
}
