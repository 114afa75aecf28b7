/*
 * Turns ozrun's command-line arguments into RunOptions and holds the usage texts shown with
 * errors. ParseRunOptions reads the arguments once, in order. An option that takes a value uses
 * the next argument through one shared helper. The first bare argument is the script. When
 * scriptExpected is false, as for a built program, --lint counts as an unknown option and any bare
 * argument is an error.
 */
#include "app/run_options.h"

namespace oz {

const char* const kRunUsage =
    "usage: ozrun [--headless] [--no-check] [--echo] [--dump-vars] [--quiet-notes] [--screenshot FILE.png] "
    "[--events LIST] [--dialog-answers \"PATH;PATH;...\"] [--break LINE[:CONDITION]]... SCRIPT.obx\n"
    "       ozrun --lint SCRIPT.obx\n"
    "       ozrun --build SCRIPT.obx -o PROGRAM [--shared-qt]\n"
    "       ozrun --help | --version";

const char* const kBuildUsage = "usage: ozrun --build SCRIPT.obx -o PROGRAM [--shared-qt]";

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error,
                     bool scriptExpected) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the next argument so the loop skips it as an option; e.g. a final "--events"
    // fails with "--events needs a value".
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (a == "--headless") out.headless = true;
    else if (a == "--no-check") out.noCheck = true;
    else if (a == "--dump-vars") out.dumpVars = true;
    else if (a == "--echo") out.echo = true;
    else if (a == "--quiet-notes") out.quietNotes = true;
    else if (a == "--lint" && scriptExpected) out.lint = true;
    else if (a == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (a == "--break") {
      // Each --break adds its own entry, so repeated ones are kept in the order given.
      if (!value(out.breaks.emplace_back())) return false;
    } else if (a == "--events") {
      if (!value(out.events)) return false;
    } else if (a == "--dialog-answers") {
      std::string list;
      if (!value(list)) return false;
      out.dialogAnswersGiven = true;
      size_t start = 0;
      // The loop runs while start <= size, so empty pieces survive: "a;;b" gives "a", "", "b",
      // "a;" gives "a", "", and an empty list gives one empty answer.
      while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        out.dialogAnswers.push_back(list.substr(start, end - start));
        start = end + 1;
      }
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + a;
      return false;
    } else if (!scriptExpected) {
      error = "this program carries its script; " + a + " is not an option";
      return false;
    } else if (out.script.empty()) {
      out.script = a;
    } else {
      error = "more than one script given";
      return false;
    }
  }
  if (scriptExpected && out.script.empty()) {
    error = "no script given";
    return false;
  }
  return true;
}

}  // namespace oz
