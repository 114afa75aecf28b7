// The script checker: each trap of the language and its warning, the hint
// that follows a report, and no false alarm on the scripts that are right.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "check/lint.h"

namespace {

using oz::Lint;
using oz::LintWarning;

// Keeps only the texts of the warnings on one line, in Lint's order. The caller compares this list
// with a one-element vector, so a missing warning, a second warning on that line, or changed
// wording each fail.
std::vector<std::string> Texts(const std::vector<LintWarning>& warnings, int line) {
  std::vector<std::string> out;
  for (const LintWarning& w : warnings)
    if (w.line == line) out.push_back(w.text);
  return out;
}

// One trap: a script, the 1-based line that must carry the warning, and the warning's exact text.
// The name only labels the trace; a null script tells the test to build the script itself.
struct Trap {
  const char* name;
  const char* script;
  int line;
  const char* warning;
};

// Each script springs exactly one trap. The test also demands exactly one warning in total, so a
// script here must not trip any other rule on any line.
const Trap kTraps[] = {
    {"a 17th name on a DEFNUM line",
     "DEFNUM a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12 a13 a14 a15 a16 a17 a18\n", 1,
     "DEFNUM declares at most 16 names: 'a17' and the names after it are not declared; put them on another DEFNUM "
     "line"},
    {"an eighth name on a DEFSTR line", "DEFSTR a b c d e f g h\n", 1,
     "DEFSTR declares at most 7 names: 'h' and the names after it are not declared; put them on another DEFSTR line"},
    {"a number into a string variable", "DEFSTR s\ns = 5\n", 2,
     "'s' is a string variable and this value is no text: nothing is stored; write the text in quotes, join string "
     "variables with +, or use CONVERT s = STR$(number)"},
    {"a numeric variable copied into a string", "DEFSTR s\nDEFNUM n\ns = n\n", 3,
     "'s' is a string variable and this value is no text: nothing is stored; write the text in quotes, join string "
     "variables with +, or use CONVERT s = STR$(number)"},
    {"a text into a number", "DEFNUM n\nn = \"5\"\n", 2,
     "'n' is a numeric variable: a text in quotes counts as 0 here; use CONVERT n = VAL(string variable)"},
    {"an undeclared target", "DEFNUM total\nTotal = 1\n", 2,
     "'Total' is not declared: declare it with DEFNUM or DEFSTR before it is used (names are case-sensitive)"},
    {"an element chosen by a variable", "DEFNUM a[5] i\na.i = 1\n", 2,
     "'a.i' is not declared: an element chosen by a variable is stored with SETNUMDIM or SETSTRDIM"},
    {"an integer variable assigned", "DEFINT h\nh = 1\n", 2,
     "'h' is an integer variable (DEFINT), which only the menu commands fill: an assignment does not change it; "
     "declare it with DEFNUM"},
    {">= in IF", "DEFNUM a\nIF a >= 5 THEN a = 1\n", 2,
     "IF compares numbers with =, <>, < and > only: '>=' is never true; for a >= 5 write a > 4 (whole numbers), or "
     "turn the test around"},
    {"< between texts", "DEFSTR s t\nIF s < t\nENDIF\n", 2,
     "texts compare with = and <> only: '<' stops the run with a message"},
    {"Then in mixed case", "DEFNUM a\nIF a = 1 Then a = 2\n", 2,
     "'Then' is not THEN: only THEN or then ends a condition, so this is a block IF that waits for ENDIF"},
    {"GOTO out of an inner loop",
     "DEFNUM i j\nFOR i = 1 TO 3\nFOR j = 1 TO 3\nIF j = 2 THEN GOTO out\nNEXT j\nLABEL out\nNEXT i\n", 4,
     "GOTO out leaves the FOR j loop inside the FOR i loop: its entry stays open, so NEXT i will do nothing; end the "
     "inner loop at its NEXT instead"},
    {"a NEXT of another name", "DEFNUM i j\nFOR i = 1 TO 3\nNEXT j\nNEXT i\n", 3,
     "NEXT j while the open loop is FOR i: a NEXT of another name does nothing"},
    {"a NEXT without FOR", "DEFNUM i\nNEXT i\n", 2,
     "NEXT i has no FOR i above it: it does nothing; give it the name of its FOR"},
    {"a loop counting down", "DEFNUM i\nFOR i = 5 TO 1 STEP -1\nNEXT i\n", 2,
     "FOR counts upward only: this loop runs its body once; count upward and work the value out from the counter"},
    {"a negated name", "DEFNUM dy\ndy = -dy\n", 2, "'-dy' is read as a name, not as minus dy: write 0-dy or -(dy)"},
    {"a negated name inside an expression", "DEFNUM x y\nx = 2 * -y + 1\n", 2,
     "'-y' is read as a name, not as minus y: write 0-y or -(y)"},
    {"an indented LABEL", "DEFNUM x\n  LABEL top\n", 2,
     "this LABEL is indented with blanks, so GOTO does not find it: start the line with LABEL"},
    {"GOTO to a missing label", "GOTO finish\nLABEL Finish\n", 1,
     "GOTO finish: there is no line LABEL finish (LABEL in capitals at the start of a line, the name in the same "
     "case)"},
    {"GOSUB to a missing SUB", "GOSUB draw\nsub draw\nRETURN\n", 1,
     "GOSUB draw: there is no line SUB draw (SUB in capitals at the start of a line, the name in the same case)"},
    {"a misspelled command", "DEFNUM x\nPRNT x\n", 2, "PRNT is not a command; did you mean PRINT?"},
    {"a word that is no command", "HELLO world\n", 1,
     "HELLO is not a command, and a line without = is no assignment: check the spelling against the reference (F1)"},
    {"a variable named like a command", "DEFSTR line\n", 1,
     "'line' is also the command word LINE: a line that starts with it runs LINE; choose another name"},
    {"an assignment to it runs the command", "DEFSTR last\nline = LEFT$ last 1\n", 2,
     "this line runs the command LINE, not an assignment to 'line': choose another name for the variable"},
    {"a label named like a command", "LABEL print\n", 1,
     "'print' is also the command word PRINT: a line that starts with it runs PRINT; choose another name"},
    {"a WIN style in small letters", "WIN 0 0 100 100 ws_caption \"x\"\n", 1,
     "'ws_caption' is no style word of WIN, so the window has no caption bar: write WS_CAPTION, WS_OVERLAPPED or "
     "another style word, in capitals"},
    {"an unknown control type", "WIN 0 0 100 100 WS_CAPTION \"x\"\nWCONTROL WBUTON 1 1 9 9 SYS_TYPE 100\n", 2,
     "'WBUTON' is no control type of WCONTROL: write WBUTTON, WEDITBOX, WRICHEDIT, WCOMBOBOX, WLISTBOX, WSCROLLBAR, "
     "WLISTVIEW, WCHECKBOX, WRADIOBUTTON, WSTATICBOX or WBROWSER"},
    {"a control style the type does not know",
     "WIN 0 0 100 100 WS_CAPTION \"x\"\nWCONTROL WBUTTON 1 1 9 9 sys_type 100\n", 2,
     "'sys_type' is no style of WBUTTON (written exactly, in capitals): no control is made, and nothing says so"},
    {"a comment after a command", "DEFNUM x\nx = 1 ' one\n", 2,
     "a comment after a command is read as one of its words: put the comment on a line of its own"},
    {"a FILEDIALOG title with a blank", "DEFSTR p\nFILEDIALOG p \"Open a text\" 1 \"Texts|*.txt||\" txt\n", 2,
     "FILEDIALOG reads each word by its place, and the blank in \"Open a text\" makes two words of it: the words "
     "after it are read as the wrong ones; put the text in a string variable and give the variable's name"},
    {"a FILEDIALOG filter with a blank", "DEFSTR p\nFILEDIALOG p \"Open\" 1 \"All files|*.*||\" txt\n", 2,
     "FILEDIALOG reads each word by its place, and the blank in \"All files|*.*||\" makes two words of it: the "
     "words after it are read as the wrong ones; put the text in a string variable and give the variable's name"},
    {"a LOADFILEFAST name with a blank", "LOADFILEFAST \"my notes.txt\" 101\n", 1,
     "LOADFILEFAST reads each word by its place, and the blank in \"my notes.txt\" makes two words of it: the "
     "words after it are read as the wrong ones; put the text in a string variable and give the variable's name"},
    {"too few words for LINE", "LINE 10 10 100\n", 1,
     "LINE takes 4 words after it (LINE x1 y1 x2 y2 [RGB red green blue]); this line gives 3, so the run stops here"},
    {"too few words for CIRCLE", "CIRCLE 10 10\n", 1,
     "CIRCLE takes 3 words after it (CIRCLE x y radius); this line gives 2, so the run stops here"},
    {"too few words for FRONTCOLOR", "FRONTCOLOR 255 0\n", 1,
     "FRONTCOLOR takes 3 words after it (FRONTCOLOR red green blue); this line gives 2, so the run stops here"},
    {"a block IF without ENDIF", "DEFNUM x\nIF x = 1\nx = 2\n", 2,
     "the run stops before its first line with \"Error(IF/ENDIF):IF without ENDIF!\"; end this block IF with ENDIF, "
     "or write IF ... THEN on one line"},
    {"an ENDIF without IF", "DEFNUM x\nx = 2\nENDIF\n", 3,
     "the run stops before its first line with \"Error(IF/ENDIF):ENDIF without IF!\"; take this ENDIF out, or open "
     "its block with an IF"},
    {"an event subroutine without ENDSUB", "WAIT\nSUBTIMER\nWAIT\nSUBID 100\nENDSUB\n", 2,
     "SUBTIMER has no ENDSUB before SUBID 100: its lines run on into what follows; end it with ENDSUB"},
    {"OR in a one-line IF", "DEFNUM x b\nIF x < 29 OR x > 60 THEN b = 1\n", 2,
     "OR works only in a block IF: in IF ... THEN on one line the rest of the condition after the first comparison "
     "is ignored; write a block IF (IF ... ENDIF) with the statement inside, or two IF lines"},
    {"a block IF inside a block IF", "DEFNUM a b\nIF a = 1\nIF b = 1\nENDIF\nENDIF\n", 3,
     "a block IF inside the block IF of line 2: the language keeps no count of open IFs, so when the outer IF is "
     "false the inner ELSE or ENDIF ends its passing-over and the lines after it run; set a flag variable and test "
     "it after the ENDIF, or move the inner block into a SUB and GOSUB it"},
    {"PRINT given a join", "DEFSTR s\nPRINT 10 10 \"Score: \" + s\n", 2,
     "PRINT writes one text: what follows \"Score: \" is not joined to it; join first with LET (s = a + b) and give "
     "PRINT the result"},
    {"SETTEXT given a join", "DEFSTR s\nSETTEXT 100 s + s\n", 2,
     "SETTEXT writes one text: what follows s is not joined to it; join first with LET (s = a + b) and give SETTEXT "
     "the result"},
    {"GOTO into a loop's body", "DEFNUM i\nGOTO inside\nFOR i = 1 TO 3\nLABEL inside\nNEXT i\n", 2,
     "GOTO inside jumps into the body of the FOR i loop of line 3 from outside it: NEXT i then finds no loop of its "
     "own open and does nothing, so the body runs once; jump to the FOR line instead"},
    {"a FOR without NEXT", "DEFNUM i\nFOR i = 1 TO 3\n", 2,
     "FOR i has no NEXT i below it: the loop's lines run once; end the loop with NEXT i"},
    {"a label written twice", "LABEL top\nLABEL top\n", 2,
     "LABEL top is also on line 1: GOTO and GOSUB always find that first one, so this line is never jumped to; give "
     "it another name"},
    {"a number past single precision", "DEFNUM x\nx = 2 * 1E39\n", 2,
     "1E39 is larger than a number can hold (about 3.4E38): it becomes infinity; write a smaller number"},
    {"a line past 252 characters", nullptr, 1,
     "only the first 252 characters of a line are read: the rest of this line of 260 characters is cut"},
};

// Each trap runs under SCOPED_TRACE, so a failure names the trap in plain words rather than the
// loop's position.
TEST(Lint, EachTrapGivesItsWarningOnItsLine) {
  for (const Trap& t : kTraps) {
    SCOPED_TRACE(t.name);
    // For the null-script entry, a comment line of "' " plus 258 x's makes 260 characters. That is
    // the length the long-line warning must name as cut past 252.
    const std::string script = t.script ? t.script : "' " + std::string(258, 'x') + "\n";
    const std::vector<LintWarning> warnings = Lint(script);
    // Matches the wording on the expected line; the size check after it makes that warning the
    // only one in the whole script.
    EXPECT_EQ(Texts(warnings, t.line), std::vector<std::string>{t.warning});
    EXPECT_EQ(warnings.size(), 1u);
    // Every warning names its rule, so an editor can show and filter it.
    for (const LintWarning& w : warnings) EXPECT_FALSE(w.code.empty()) << w.text;
  }
}

// Each script sits close to a trap but stays right: nested loops closed in order, GOTO out of the
// only loop, a comment after THEN, AND in a block IF, negation in brackets or as 0-x, a
// tab-indented label, style words joined with |, and quoted names with blanks as the last word.
TEST(Lint, WhatIsRightGivesNothing) {
  const char* right[] = {
      "DEFNUM i j\nFOR i = 1 TO 3\nFOR j = 1 TO 3\nNEXT j\nNEXT i\n",
      "DEFNUM i\nFOR i = 1 TO 3\nIF i = 2 THEN GOTO done\nNEXT i\nLABEL done\n",  // leaving the only loop
      "DEFNUM a b\nIF a = 1 THEN ' nothing\nIF a < b AND b > 2\nENDIF\n",
      "DEFSTR s t u\ns = \"it's\"\nt = s\nu = s + t\nu = t + CRLF\nu = CHR$(65)\nu = MID$ s 1 2\n",
      "DEFNUM a[3] x\na.2 = 1\nx = -(a.2) + 0-x - -5\n",
      "\tLABEL tabbed\nGOTO tabbed\n",
      "SUBKEYDOWN <ESC>\nENDSUB\nSUBTIMER\nENDSUB\n",
      "WIN 0 0 9 9 WS_CAPTION|WS_MINIMIZEBOX \"x\"\nWCONTROL WLISTBOX 1 1 9 9 LSTANDARD|LNOTIFY 100\n",
      // A quoted text with blanks is whole where nothing follows it.
      "DEFFILE f\nOPENFILE f <READ> \"my notes.txt\"\nFILETOLISTBOX 101 \"my notes.txt\"\n",
      "DEFSTR p t\nt = \"Open a text\"\nFILEDIALOG p t 1 \"Texts|*.txt||\" txt\n",
  };
  // Lint(script)[0] is streamed only when the expectation fails, that is when the list is not
  // empty, so the index stays in range.
  for (const char* script : right) EXPECT_TRUE(Lint(script).empty()) << script << Lint(script)[0].text;
}

// Only near slips get an answer: a dropped letter (PRNT, WCONTRL), also in small letters (gosb
// gives GOSUB). A word near no command, like HELLO, or a single letter gives an empty string.
TEST(Lint, NearestCommandForSlipsOnly) {
  EXPECT_EQ(oz::NearestCommand("PRNT"), "PRINT");
  EXPECT_EQ(oz::NearestCommand("gosb"), "GOSUB");
  EXPECT_EQ(oz::NearestCommand("WCONTRL"), "WCONTROL");
  EXPECT_EQ(oz::NearestCommand("HELLO"), "");
  EXPECT_EQ(oz::NearestCommand("x"), "");
}

TEST(Lint, TheHintOfAReportIsItsLinesFirstWarning) {
  const std::string script = "DEFNUM x dy\nPRNT x\ndy = -dy\n";
  EXPECT_EQ(oz::HintFor(script, 2), "PRNT is not a command; did you mean PRINT?");
  EXPECT_EQ(oz::HintFor(script, 3), "'-dy' is read as a name, not as minus dy: write 0-dy or -(dy)");
  EXPECT_EQ(oz::HintFor(script, 1), "");
}

// Reads the file in binary mode, so the checker sees line ends and high bytes exactly as stored.
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every example and every test script: those that show a trap on purpose
// give exactly their warnings' lines; all others give none.
TEST(Lint, NoFalseAlarmOnTheExamplesAndTestScripts) {
  // Maps a script's bare file name to the lines its warnings must fall on, in the order Lint
  // reports them; an unlisted script must give none. Because only the name is used, two scripts
  // with one name in different folders share an entry.
  std::map<std::string, std::vector<int>> traps = {
      {"close_resets.obx", {3}},  // a window without a style word, on purpose
      {"error_in_subroutine.obx", {3, 8}},
      {"wait_in_subroutine.obx", {3}},
      {"mixed_case_then_is_a_block_if.obx", {4, 6}},
      {"mixed_case_then_counts_as_single_line_in_the_check.obx", {3, 5}},
      {"string_invalid_operator.obx", {2}},
      {"then_goto_to_a_missing_label.obx", {2}},
      {"numeric_unknown_operator_is_false_or_leaves_the_flags.obx", {2, 3}},
      {"let_unknown_target.obx", {1}},
      {"let_to_integer_long_string_or_file_changes_nothing.obx", {4, 5, 6}},
      {"start_above_limit_runs_once.obx", {2}},
      {"negative_step_runs_once.obx", {2}},
      {"next_with_another_name_does_nothing.obx", {2, 4}},
      {"misspelt_command_is_an_assignment.obx", {3}},
      {"a_skipped_line_is_not_examined.obx", {3}},
      {"rem_is_no_comment.obx", {2}},
      {"words_after_the_seventeenth_are_ignored.obx", {1}},
      {"long_line_is_cut.obx", {2}},
      {"gosub_without_sub.obx", {1}},
      {"label_keyword_must_be_upper_case.obx", {1}},
      {"label_name_is_case_sensitive.obx", {1}},
      {"blank_indented_label_is_not_found.obx", {1, 2}},
      {"deffile_takes_three_names.obx", {1}},
      // Scripts that run into the checker's newer rules on purpose (their run
      // stops or goes wrong as the test expects).
      {"balance_endif_without_if.obx", {6}},
      {"balance_nested_unclosed.obx", {2, 3}},
      {"balance_two_ifs_one_endif.obx", {4}},
      {"error_closes.obx", {3}},
      {"goto_first_of_two_labels.obx", {6}},
      {"inner_endif_ends_the_skipping.obx", {3}},
      {"missing_to.obx", {2}},
      {"next_without_name.obx", {2}},
      {"sub_head_in_the_flow_does_nothing.obx", {3, 4}},
      {"symbol_limit.obx", {2}},
      {"symbol_start.obx", {2}},
      {"unchecked_run_of_unbalanced_script.obx", {3}},
      {"unknown_limit.obx", {2}},
      {"unknown_start_names_the_counter.obx", {2}},
  };
  // A hundred loops opened and none closed, to pass the depth limit.
  for (int line = 3; line <= 201; line += 2) traps["too_many_nested_loops.obx"].push_back(line);
  // Three folders are walked: scripts and gui/scripts under OZ_SCRIPT_DIR, and examples in its
  // parent folder.
  const std::filesystem::path tests(OZ_SCRIPT_DIR);
  int scripts = 0;
  for (const auto& dir : {tests / "scripts", tests / "gui" / "scripts", tests.parent_path() / "examples"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      // Files of any other extension are skipped and not counted.
      if (entry.path().extension() != ".obx") continue;
      ++scripts;
      std::vector<int> lines;
      // Only the line of each warning is compared, so wording changes in a listed script do not
      // fail here; the line list must still match in length and order.
      for (const LintWarning& w : Lint(Slurp(entry.path()))) lines.push_back(w.line);
      // A name that is not in the map expects the empty list.
      auto expected = traps.find(entry.path().filename().string());
      EXPECT_EQ(lines, expected == traps.end() ? std::vector<int>{} : expected->second) << entry.path();
    }
  }
  // Without this, a wrong folder would find no scripts and pass with no checks made; more than 100
  // scripts must have been read.
  EXPECT_GT(scripts, 100);
}

// A mend the checker is sure of: the line it makes, which the checker then
// passes; warnings without a certain mend carry none.
TEST(LintRules, CertainMendsClearTheirWarning) {
  // A case names the warning to look for by its line and rule code, and gives the line as it must
  // read once the warning's mend is applied.
  struct Case {
    const char* script;
    int line;
    const char* code;
    const char* mended;  // the line after the mend; null when there is none
  };
  // The mends touch only their span: the indentation and double blank in "  gosb  x" survive. The
  // indented LABEL loses its leading blanks, and FROB is near no command, so its warning carries
  // no mend.
  const Case cases[] = {
      {"DEFNUM n\nPRNT 1 1 n\n", 2, "did-you-mean", "PRINT 1 1 n"},
      {"DEFNUM n\n  gosb  x\nSUB x\nRETURN\n", 2, "did-you-mean", "  GOSUB  x"},
      {"DEFNUM n\nIF n = 1 Then n = 2\n", 2, "then-case", "IF n = 1 THEN n = 2"},
      {"DEFNUM n\nGOTO top\n   LABEL top\n", 3, "indented-head", "LABEL top"},
      {"DEFNUM n\nFROB\n", 2, "not-a-command", nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::istringstream in(c.script);
    // getline drops the '\n', so each entry is the line's text alone, which the mend's column and
    // length index into.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const LintWarning* found = nullptr;
    const std::vector<LintWarning> warnings = Lint(c.script);
    // If several warnings share the line and code, the last one is taken; each case script has
    // one.
    for (const LintWarning& w : warnings)
      if (w.line == c.line && w.code == c.code) found = &w;
    // ASSERT stops this test here, since the steps below would read through a null pointer.
    ASSERT_NE(found, nullptr) << c.script;
    // A null mended field means the warning must carry no mend at all.
    if (!c.mended) {
      EXPECT_FALSE(found->fix.has_value()) << c.script;
      continue;
    }
    ASSERT_TRUE(found->fix.has_value()) << c.script;
    // Lines are 1-based in warnings and 0-based in the vector.
    std::string& line = lines[size_t(c.line - 1)];
    // A mend replaces a 0-based span of the line. For "IF n = 1 Then n = 2", the span over Then
    // becomes THEN and nothing else changes.
    line.replace(found->fix->column, found->fix->length, found->fix->replacement);
    EXPECT_EQ(line, c.mended);
    std::string mended;
    // The script is rebuilt with '\n' after every line, the last one included, as the case scripts
    // were written.
    for (const std::string& l : lines) mended += l + "\n";
    // The mended script must not give this rule's warning on any line; other rules may still warn.
    for (const LintWarning& w : Lint(mended)) EXPECT_NE(w.code, c.code) << mended << w.text;
  }
}

}  // namespace
