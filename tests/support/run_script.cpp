/*
 * Helpers for script tests: reading a script, naming its case, joining lines with CR LF and
 * building the transcript of errors then variables.
 */
#include "support/run_script.h"

#include <fstream>
#include <sstream>

namespace oz::test {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ScriptCaseName(const std::filesystem::path& script) {
  std::string name = script.parent_path().filename().string() + "_" + script.stem().string();
  // Each byte that is not a letter or digit becomes '_', so calc/add-1.obx gives calc_add_1.
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string s;
  for (std::string_view l : lines) {
    s.append(l);
    s.append("\r\n");
  }
  return s;
}

std::string Transcript(ScriptRun& run) {
  std::string out;
  // Every recorded report is listed, oldest first, before the dump.
  for (const std::string& e : run.host.errors) out += "! " + e + "\n";
  out += run.interp.vars().Dump();
  return out;
}

}  // namespace oz::test
