// Element references as PRINT will read them: index rounded, variable or literal.
#include <gtest/gtest.h>

#include "commands/elements.h"
#include "support/run_script.h"

namespace {

TEST(ResolveElement, NamesTheElementOrReportsWhatIsMissing) {
  oz::test::ScriptRun run;
  // i is 1.7 so that an element chosen by i shows rounding: a.i names a.2.
  run.interp.StartRun("DEFNUM a[3] i x\nDEFSTR s[2]\ni = 1.7\n");
  ASSERT_EQ(run.Error(), "");
  const struct {
    const char* word;
    const char* name;  // or the report
    oz::VarType type;
  } cases[] = {
      {"a.i", "a.2", oz::VarType::Numeric},
      {"a.1", "a.1", oz::VarType::Numeric},
      {"a.0.6", "a.1", oz::VarType::Numeric},
      {"s.1", "s.1", oz::VarType::String},
      {"x", "x", oz::VarType::Numeric},
      {"nope", "nope", oz::VarType::None},
      {"a.k", "Error(INDEX):Index Variable not found!'k'", oz::VarType::None},
      {"a.5", "Error(AE):Variable not found!'a.5'", oz::VarType::None},
      {"s.i", "Error(AE):Variable not found!'s.2'", oz::VarType::None},
  };
  // a.0.6 reads as index 0.6 and names a.1. The unknown plain name nope succeeds with
  // VarType::None; only element references give reports, and s.i is reported under the rounded
  // name s.2.
  for (const auto& c : cases) {
    std::string name;
    oz::VarType type = oz::VarType::None;
    oz::Status st = oz::ResolveElement(run.interp, c.word, name, type);
    // On failure the name field of the case holds the expected report instead of a name.
    if (!st) {
      EXPECT_EQ(st.error().message, c.name) << c.word;
      continue;
    }
    EXPECT_EQ(name, c.name) << c.word;
    EXPECT_EQ(type, c.type) << c.word;
  }
}

}  // namespace
