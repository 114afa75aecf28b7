// Every text the interpreter shows a user, once.  Spelling is the language's
// own and saved scripts' users know it: keep it exactly as written here.
// "{}" stands for a word of the script; Format() puts the words in, in order.
// A constant is named by what its text says, so that two call sites that
// say the same thing share it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace oz::msg {

// Run loop and dispatch
inline constexpr std::string_view kWindowNotOpen = "Error:Window is not open!";
// A host that never handed the interpreter its commands.
inline constexpr std::string_view kNoCommandsOpened = "Error:No commands were opened for this run!";
// Begins with "Message:" rather than "Error:" and holds no "{}", so it can be shown as it stands,
// without Format.
inline constexpr std::string_view kProgramStop = "Message:Program STOP!";
// Same form as the stop text above: a "Message:" prefix and no word to fill in.
inline constexpr std::string_view kLineLimit = "Message:Line limit reached!";

// Declarations and variables
inline constexpr std::string_view kNoParamsDefnum = "Error:No parametars after DEFNUM!(Or missing empty space...)";
// Same shape as the DEFNUM text above, without its remark in parentheses; the three texts below
// differ from this one only in the keyword.
inline constexpr std::string_view kNoParamsDefint = "Error:No parametars after DEFINT!";
inline constexpr std::string_view kNoParamsDefstr = "Error:No parametars after DEFSTR!";
inline constexpr std::string_view kNoParamsDeflstr = "Error:No parametars after DEFLSTR!";
inline constexpr std::string_view kNoParamsDeffile = "Error:No parametars after DEFFILE!";
// The bare form; the next constant adds the word that failed, set off by " -> " with a blank on
// each side.
inline constexpr std::string_view kSyntaxError = "Error:Syntax Error!";
// Format(kSyntaxErrorAt, "PRNT") gives "Error:Syntax Error! -> 'PRNT'"; the quotes belong to the
// pattern, so the word is passed without them.
inline constexpr std::string_view kSyntaxErrorAt = "Error:Syntax Error! -> '{}'";
// One word, quoted after the arrow, as in the syntax text above.
inline constexpr std::string_view kArrayTooLarge = "Error:Array too large! -> '{}'";
inline constexpr std::string_view kTooManyVariables = "Error:Too many variables! -> '{}'";
// The quoted word follows the "!" with no blank: Format with "s" gives "...Not Found!'s'".
inline constexpr std::string_view kGetStringValueNotFound = "Error(GetStringValue):String Variable Not Found!'{}'";

// Expressions
inline constexpr std::string_view kIncorrectParentheses = "Error: Incorrect use of parentheses ( )";
// This text and the next differ only in their "Error1"/"Error2" tag, which the user sees, so they
// stay two constants rather than one shared text.
inline constexpr std::string_view kUnknownVariable1 = "Error1: Unknown variable '{}'";
inline constexpr std::string_view kUnknownVariable2 = "Error2: Unknown variable '{}'";
// The word is the bare function name, and the pattern adds the "( )": Format(kUnknownFunction,
// "SINE") gives "Error: Unknown function: SINE( )".
inline constexpr std::string_view kUnknownFunction = "Error: Unknown function: {}( )";
// The word is the argument as text, so a number must be made text first. If NumberText does that,
// a whole -2 comes out as " -2", and the message reads "Error: Log( -2) outside domain
// (0,infinity]".
inline constexpr std::string_view kLogOutsideDomain = "Error: Log({}) outside domain (0,infinity]";
// Filled the same way as the Log text: one argument word inside the parentheses.
inline constexpr std::string_view kLnOutsideDomain = "Error: Ln({}) outside domain (0,infinity]";
// One word, the argument, as in the two texts above.
inline constexpr std::string_view kSqrtUnreal = "Error: Sqrt({}) gives an unreal answer";
inline constexpr std::string_view kStringVariableNotFound = "Error:String Variable not found!'{}'";
// Takes no word: the text names no operand.
inline constexpr std::string_view kModuloByZero = "Error: Modulo by zero!";

// Assignment and strings
inline constexpr std::string_view kLetWrongNumberOfParams = "Error(LET):Wrong number of parametars!";
// Names no variable; the next constant is the form that quotes one.
inline constexpr std::string_view kLetVariableNotExists = "Error(LET):Variable not exists!";
inline constexpr std::string_view kLetVariableNotFound = "Error(LET):Variable not found!'{}'";
inline constexpr std::string_view kInvalidString = "Error:Invalid String!";
inline constexpr std::string_view kNumericVariableNotFound = "Error:Numeric Variable not found!'{}'";
inline constexpr std::string_view kMissingEqualSign = "Error:Missing equal sign!";
// This text, the one above and the one below all say an "=" is missing. They differ in capitals,
// blanks and quotes, so each call site keeps the one it shows.
inline constexpr std::string_view kMissingEqualSignTitle = "Error: Missing Equal Sign!";
inline constexpr std::string_view kEqualSignNotFound = "Error:Equal '=' sign not found!";
inline constexpr std::string_view kWrongNumberOfParams = "Error:Wrong number of parametars!";
inline constexpr std::string_view kWrongNumberOfParamsTitle = "Error:Wrong Number of Parametars!";
// Has no "Error:" prefix, unlike the two texts above it, although the words are the same.
inline constexpr std::string_view kWrongNumberOfParamsBare = "Wrong number of parametars!";
inline constexpr std::string_view kVariableNotFound = "Error:Variable not found!'{}'";
// Same words as the text above with different capitals; both put the quoted word directly after
// the "!".
inline constexpr std::string_view kVariableNotFoundTitle = "Error:Variable Not Found!'{}'";
inline constexpr std::string_view kVn1VariableNotFound = "Error(VN1):Variable not found!'{}'";
// Unlike the VN1 text, a blank comes before the quoted word: Format with "x" gives "...Not Found!
// 'x'".
inline constexpr std::string_view kVn2VariableNotFound = "Error(VN2):Variable Not Found! '{}'";
inline constexpr std::string_view kVariableWrongType = "Error:Variable Wrong Type!'{}'";
// Differs from the text above only by the blank before the quote.
inline constexpr std::string_view kVariableWrongTypeSpaced = "Error:Variable Wrong Type! '{}'";
inline constexpr std::string_view kMissingLongStringVariable = "Error: Missing Long-String Variable!";
// One word, quoted, after the tag in parentheses.
inline constexpr std::string_view kLongStringNotFound = "Error(LongString):Variable Not Found!'{}'";

// Arrays
inline constexpr std::string_view kMissingSignEqual = "Error:Missing sign '='!";
inline constexpr std::string_view kNotArrayElement = "Error:Not array element type!";
// The form of the text above that quotes the word it rejected.
inline constexpr std::string_view kNotArrayElementNamed = "Error:Not array element type!'{}'";
inline constexpr std::string_view kIndexVariableNotFound = "Error(INDEX):Index Variable not found!'{}'";
// One word, quoted directly after the "!".
inline constexpr std::string_view kAeVariableNotFound = "Error(AE):Variable not found!'{}'";

// Conditions
inline constexpr std::string_view kIfVariableNotFound = "Error(IF):Variable not found!'{}'";
inline constexpr std::string_view kIfVariableWrongType = "Error(IF):Variable wrong type!";
// The word is the operator as the script wrote it: Format(kIfInvalidOperator, ">=") gives
// "Error(IF):Invalid operator!'>='".
inline constexpr std::string_view kIfInvalidOperator = "Error(IF):Invalid operator!'{}'";
// Tagged "IF/", unlike the "IF/ENDIF" pair below; the tag is part of the text and is kept as
// written.
inline constexpr std::string_view kIfWithoutCondition = "Error(IF/):IF without condition!";
inline constexpr std::string_view kConditionalOperatorNotFound = "Error:Conditional Operator Not Found!";
inline constexpr std::string_view kVtypeVariableNotFound = "Error(vtype):Variable Not Found!'{}'";
inline constexpr std::string_view kVariable1NotFound = "Error(1):Variable Not Found!'{}'";
// This text and the next are a pair, each naming the half of IF/ENDIF the other lacks; neither
// takes a word.
inline constexpr std::string_view kIfWithoutEndif = "Error(IF/ENDIF):IF without ENDIF!";
inline constexpr std::string_view kEndifWithoutIf = "Error(IF/ENDIF):ENDIF without IF!";

// Jumps and loops
inline constexpr std::string_view kLabelNotFound = "Error:Label not found!->'{}'";
inline constexpr std::string_view kSubroutineNotFound = "Error:Subroutine not found!";
inline constexpr std::string_view kMissingTo = "Error:Syntax Error,missing 'TO'!";
// Same arrow form as the label text: one word, the counter's name.
inline constexpr std::string_view kCounterNotFound = "Error:Counter variable not found!->'{}'";
inline constexpr std::string_view kNextVariableNotFound = "Error(NEXT):Variable not found!";
inline constexpr std::string_view kReturnWithoutGosub = "Error(RETURN):RETURN without GOSUB!";
// Takes no count: the nesting limit does not appear in the text.
inline constexpr std::string_view kGosubTooDeep = "Error(GOSUB):Too many nested GOSUBs!";
// Like the GOSUB text above, this names no limit.
inline constexpr std::string_view kForTooDeep = "Error(FOR):Too many nested FOR loops!";

// The script window
inline constexpr std::string_view kInvalidWindowPosition = "Error: Invalid window position!";
// Names no variable, unlike most "not found" texts in this catalog.
inline constexpr std::string_view kWinVariableNotFound = "Error(WIN):Variable Not Found!";
inline constexpr std::string_view kInvalidWindowStyle = "Error(WIN): Invalid window style!";
// Takes no word: neither the value nor the range is named.
inline constexpr std::string_view kValueOutOfRange = "Error:Value out of range!";
inline constexpr std::string_view kMissingStringVariableParam = "Error:Missing Parametar as string variable!";
inline constexpr std::string_view kParamsVariableNotFound = "Error:Parametars,Variable Not Found!";
inline constexpr std::string_view kStringMissingOrInvalid = "Error:String missing or invalid";
// The same words as the text above plus a final "!"; the two stay separate because users see the
// difference.
inline constexpr std::string_view kStringMissingOrInvalidBang = "Error:String missing or invalid!";
inline constexpr std::string_view kMissingAmpersand = "Error:Missing sign '&' or invalid";
// One word, quoted directly after the "!".
inline constexpr std::string_view kMsgVariableNotFound = "Error(MSG):Variable Not Found!'{}'";

// Drawing
inline constexpr std::string_view kMissingParamsAfterRgb = "Error:Missing parametars after 'RGB'!";
// Writes "not found" in lower case; kKeywordRgbNotFound under Controls is a separate text with
// "Not".
inline constexpr std::string_view kRgbNotFound = "Error:Keyword 'RGB' not found!";
// Takes no word: the text does not say which parameter was wrong.
inline constexpr std::string_view kWrongParamsAfterPrint = "Error:Wrong parametars after PRINT!";

// Controls
inline constexpr std::string_view kIdVariableForIdNotFound = "Error:Variable for ID,Not Found!'{}'";
// Has neither "Error:" nor "{}": a short title rather than a full message.
inline constexpr std::string_view kControlIdErrorCaption = "Control ID Error";
// The word is the line number as text: Format(kWindowNotOpenAtLine, "7") gives "Window Not Open
// ,line: 7", with the blank before the comma as written.
inline constexpr std::string_view kWindowNotOpenAtLine = "Window Not Open ,line: {}";
// Names no ID, like kInvalidId below; kIdInvalidId is the form that quotes one.
inline constexpr std::string_view kDuplicateId = "Error:Duplicate ID!";
inline constexpr std::string_view kInvalidId = "Error:Invalid ID!";
inline constexpr std::string_view kControlTypeNotDefine = "Error:Control Type Not Define!";
inline constexpr std::string_view kControlStyleNotDefine = "Error:Control Style Not Define!";
inline constexpr std::string_view kInvalidControl = "Error:Invalid Control!";
inline constexpr std::string_view kInvalidControlParams = "Error:Invalid Control Parametars!";
inline constexpr std::string_view kDimensionVariableNotFound = "Error:Variable for dimension,Not Found!";
// This text and the next two say one thing in different spellings and casings. Each stays exactly
// as written, since a user sees the exact text.
inline constexpr std::string_view kIdVaribleNotFound = "Error(ID):Varible Not Found!'{}'";
inline constexpr std::string_view kIdVariableNotFoundLower = "Error(ID):Variable not found!'{}'";
inline constexpr std::string_view kVaribleNotFound = "Error:Varible Not Found!'{}'";
inline constexpr std::string_view kIdControlNotFound = "Error(ID):Control Not Found!";
// One word, quoted: the ID as the script gave it.
inline constexpr std::string_view kIdInvalidId = "Error(ID):Invalid ID!'{}'";
inline constexpr std::string_view kControlNotFoundLower = "Error:Control not found!";
inline constexpr std::string_view kIdNotFound = "Error: ID Not Found!";
// The "1." before "Error:" is part of the text, as is the "3." of kInvalidStringThree below.
inline constexpr std::string_view kStringMissingOrInvalidOne = "1.Error:String missing or invalid!";
inline constexpr std::string_view kStStringVariableNotFound = "Error(ST):String Variable Not Found!'{}'";
inline constexpr std::string_view kMissingStringVariable = "Error: Missing String Variable!";
// The tag comes before "Error" here, as "GS-Error:", not in parentheses after it.
inline constexpr std::string_view kGsVariableNotFound = "GS-Error:Variable Not Found!'{}'";
inline constexpr std::string_view kMissingParametar = "Error: Missing parametar!";
inline constexpr std::string_view kIdVariableNotFoundTitle = "Error(ID):Variable Not Found!'{}'";
inline constexpr std::string_view kSrIdNotFound = "Error(SR):ID Not Found!";
inline constexpr std::string_view kWrongNumberOfParameters = "Error:Wrong number of parameters!";
// Differs from kRgbNotFound under Drawing only in the capital N of "Not".
inline constexpr std::string_view kKeywordRgbNotFound = "Error:Keyword 'RGB' Not found!";
inline constexpr std::string_view kInvalidControlId = "Error:Invalid control ID!";
inline constexpr std::string_view kInvalidStringThree = "3.Error:Invalid String!";
// Has no "Error:" prefix and takes no word: the whole sentence is the message.
inline constexpr std::string_view kAmpersandStringMissing = "Operator '&' exists,string after missing or space is to big!";
// One word, quoted: the name after the "&".
inline constexpr std::string_view kStringAfterAmpersandNotFound = "Error:String Variable after '&' ,Not Found!'{}'";
inline constexpr std::string_view kSt2StringVariableNotFound = "Error(ST2):String Variable Not Found!'{}'";
// Has no "Error:" prefix, unlike kControlNotFoundLower above.
inline constexpr std::string_view kControlNotFoundBare = "Control not found!";

// Files
inline constexpr std::string_view kWrongNumberOfParametersTitle = "Error:Wrong Number of Parameters!";
// This text and the next each take one word, quoted after the tag in parentheses.
inline constexpr std::string_view kReadFileVariableNotFound = "Error(ReadFile):Variable Not Found!'{}'";
inline constexpr std::string_view kReadStringVariableNotFound = "Error(ReadString):Variable Not Found!'{}'";
// The word is the specifier as written, quoted.
inline constexpr std::string_view kSpecifierWrongValue = "Error:Specifier Wrong Value!'{}'";
inline constexpr std::string_view kFd1StringVariableNotFound = "Error(FD1):String Variable Not Found!'{}'";
inline constexpr std::string_view kFd2StringVariableNotFound = "Error(FD2):String Variable Not Found!'{}'";
// Like the control ID title above, this has neither a prefix nor a word.
inline constexpr std::string_view kCopyFileErrorCaption = "CopyFile Error";
// Takes no word: the operation is not named.
inline constexpr std::string_view kOperationFailed = "Operation failed!";
// A file that cannot be written is never taken for one that was: the run
// stops, naming the file and the system's reason.
inline constexpr std::string_view kCannotWriteFile = "Error:Cannot write to file!'{}' ({})";
// Why a quiet stop stopped (the language itself shows nothing there).
inline constexpr std::string_view kCannotReadFile = "cannot read '{}': {}";
// Two words: the first goes before the colon, the second inside the quotes.
// Format(kQuietNotDeclared, "PRINT", "x") gives "PRINT: 'x' is not declared".
inline constexpr std::string_view kQuietNotDeclared = "{}: '{}' is not declared";
// Filled like the text above: a word before the colon, then the quoted element.
inline constexpr std::string_view kQuietNoElement = "{}: there is no element '{}'";
// Names its command itself, so only the file is passed.
inline constexpr std::string_view kQuietPictureNotWritten = "SAVEBITMAP could not write '{}'";
// One word, placed before the colon.
inline constexpr std::string_view kQuietWindowClosed = "{}: the window is closed";
// Notes: the run goes on, but the learner should know.
inline constexpr std::string_view kNoteFileCutForControl =
    "{} put the first {} bytes of '{}' into control {}: a control holds no more";
// Two words: the file, then the length in characters.
inline constexpr std::string_view kNoteLongLinesCut =
    "lines of '{}' longer than {} characters were cut to that length";
// Two adjacent string literals that the compiler joins into one text. It takes two words: the line
// count, then the file.
inline constexpr std::string_view kNoteListCut = "FILETOLISTBOX put the first {} lines of '{}' into the list: a list "
                                                 "holds no more";
// Two words: what was tried, then the control that was not found.
inline constexpr std::string_view kNoteNoControl = "{} found no control {}: nothing happened";
// Two words: the file, then the system's reason, which the pattern puts in parentheses.
inline constexpr std::string_view kNoteCannotOpenToRead =
    "OPENFILE could not open '{}' to read ({}): the file variable stays as it was, and reading it gives nothing";
// Two words: what did the reading, then the file.
inline constexpr std::string_view kNoteReadPastEnd = "{} read past the end of '{}': the variable is empty";
// One word, what did the reading; no file is named because none is open.
inline constexpr std::string_view kNoteReadClosed = "{} read a file variable with no file open: the variable is empty";
// One word, the file; the handle value 0 is fixed in the text.
inline constexpr std::string_view kNoteImageNotLoaded =
    "LOADIMAGE could not read '{}' as a picture: its handle is 0, and SHOWIMAGE draws nothing";
// Three words: what did the reading, the file, the byte count.
inline constexpr std::string_view kNoteReadStopped =
    "{} stopped reading '{}' after {} bytes without reaching its end";
inline constexpr std::string_view kNoteTextLost =
    "the window's text has characters Latin-1 cannot hold, which this script reads as \"?\" or a plain form "
    "(\"...\" for \"\u2026\"); save the script as UTF-8 to read them as typed";

// Menus, images and fonts
inline constexpr std::string_view kInvalidFontFlag = "Error:Invalid Font flag!'{}'";
inline constexpr std::string_view kSfStringMissingOrInvalid = "Error(SF):String missing or invalid!";
inline constexpr std::string_view kIdIdNotFound = "Error(ID):ID Not Found!";
inline constexpr std::string_view kMenuVariableWrongType = "Error:Variable Wrong Type-Or Not Found!";
// One word, quoted: the item number as text.
inline constexpr std::string_view kZeroBasedItem = "Error:Zero Based Item!'{}'";

// Said beside a run, not by the script: a note that does not stop it.
inline constexpr std::string_view kNote = "note: {}";
// Shown in a script's browser when this machine has no browser engine (the
// loader's reason is its tooltip).
inline constexpr std::string_view kBrowserMissing =
    "The web browser is not available here: it comes with the orlo-zivir-browser package";

// ozrun's own words about what it was given.  A build never writes over a
// script or over anything that is not a plain file.
inline constexpr std::string_view kScriptIsAFolder = "{} is a folder, not a script";
// Two words: the script's path, then the limit in MiB as text.
inline constexpr std::string_view kScriptTooLarge = "{} is larger than {} MiB: no script is that large";
// One word, the target's name; ".obx" is fixed in the text.
inline constexpr std::string_view kBuildTargetIsAScript =
    "nothing built: {} has a script's name (.obx); give the program a name of its own";
// One word, the target's name.
inline constexpr std::string_view kBuildTargetIsTheScript =
    "nothing built: {} is the script itself; give the program a name of its own";
// One word, the target's name.
inline constexpr std::string_view kBuildTargetNotAFile =
    "nothing built: {} is not a plain file, and a program is never written over it";
// One word, set in parentheses: the damage found.
inline constexpr std::string_view kProgramDamaged = "this program is damaged ({}); build it again";
// Two "{}" places, which Format fills separately, so a name meant for both is passed twice; if it
// is passed once, the second "{}" stays in the text. The literals join into one text, with
// newlines ending the first two lines.
inline constexpr std::string_view kBuiltProgramUsage =
    "usage: {} [--headless] [--no-check] [--echo] [--dump-vars] [--quiet-notes] [--screenshot FILE.png] [--events LIST] "
    "[--dialog-answers \"PATH;PATH;...\"]\n"
    "       {} --help | --version\n"
    "Runs the Orlo Zivir script built into it.";

// The script checker (ozrun --lint, the editor's marks, the hint after a
// report): each names a trap of the language and the way out of it.
inline constexpr std::string_view kHint = "hint: {}";
// Three words: Format(kLintWarning, "demo.obx", "12", "text") gives "demo.obx:12: warning: text".
inline constexpr std::string_view kLintWarning = "{}:{}: warning: {}";
// Four words in order. The first and last places each take a word of their own, so a word meant
// for both is passed twice.
inline constexpr std::string_view kLintNamesPastLimit =
    "{} declares at most {} names: '{}' and the names after it are not declared; put them on another {} line";
// Two words: the variable's name, then the name put into the CONVERT example.
inline constexpr std::string_view kLintNoTextForString =
    "'{}' is a string variable and this value is no text: nothing is stored; write the text in quotes, join string "
    "variables with +, or use CONVERT {} = STR$(number)";
// Two words, filled like the text above.
inline constexpr std::string_view kLintTextForNumber =
    "'{}' is a numeric variable: a text in quotes counts as 0 here; use CONVERT {} = VAL(string variable)";
// One word, the variable's name, as in each text below down to kLintElementByName.
inline constexpr std::string_view kLintIntegerNotAssigned =
    "'{}' is an integer variable (DEFINT), which only the menu commands fill: an assignment does not change it; "
    "declare it with DEFNUM";
inline constexpr std::string_view kLintLongStringNotAssigned =
    "'{}' is a long string (DEFLSTR): an assignment does not change it; use SETLONGSTRING, READFILE or GETLONGTEXT";
inline constexpr std::string_view kLintFileNotAssigned =
    "'{}' is a file variable (DEFFILE): an assignment does not change it; use OPENFILE";
inline constexpr std::string_view kLintUndeclared =
    "'{}' is not declared: declare it with DEFNUM or DEFSTR before it is used (names are case-sensitive)";
inline constexpr std::string_view kLintElementByName =
    "'{}' is not declared: an element chosen by a variable is stored with SETNUMDIM or SETSTRDIM";
// Four words: Format(kLintMinusName, "-x", "x", "x", "x") gives "'-x' is read as a name, not as
// minus x: write 0-x or -(x)".
inline constexpr std::string_view kLintMinusName = "'{}' is read as a name, not as minus {}: write 0-{} or -({})";
// One word, the comparison as written, quoted.
inline constexpr std::string_view kLintIfOperator =
    "IF compares numbers with =, <>, < and > only: '{}' is never true; for a >= 5 write a > 4 (whole numbers), or "
    "turn the test around";
inline constexpr std::string_view kLintIfTextOperator =
    "texts compare with = and <> only: '{}' stops the run with a message";
// One word, quoted.
inline constexpr std::string_view kLintThenCase =
    "'{}' is not THEN: only THEN or then ends a condition, so this is a block IF that waits for ENDIF";
// Four words, filled in order: the label, then the counters named after FOR, FOR and NEXT.
inline constexpr std::string_view kLintGotoLeavesLoop =
    "GOTO {} leaves the FOR {} loop inside the FOR {} loop: its entry stays open, so NEXT {} will do nothing; end the "
    "inner loop at its NEXT instead";
// Two words: the name after NEXT, then the name of the open loop.
inline constexpr std::string_view kLintNextMismatch =
    "NEXT {} while the open loop is FOR {}: a NEXT of another name does nothing";
// Two words, one for the NEXT place and one for the FOR place, filled separately.
inline constexpr std::string_view kLintNextWithoutFor = "NEXT {} has no FOR {} above it: it does nothing; give it the name of its FOR";
// Takes no word.
inline constexpr std::string_view kLintForRunsOnce =
    "FOR counts upward only: this loop runs its body once; count upward and work the value out from the counter";
// Three words, filled in order of appearance.
inline constexpr std::string_view kLintIndentedHead =
    "this {} is indented with blanks, so {} does not find it: start the line with {}";
// Five words, filled in order of appearance.
inline constexpr std::string_view kLintNoHead =
    "{} {}: there is no line {} {} ({} in capitals at the start of a line, the name in the same case)";
// Two words: the word found, then the suggested command.
inline constexpr std::string_view kLintDidYouMean = "{} is not a command; did you mean {}?";
inline constexpr std::string_view kLintNotACommand =
    "{} is not a command, and a line without = is no assignment: check the spelling against the reference (F1)";
// Three words: the name first, then one word for each of the two later places.
inline constexpr std::string_view kLintNameIsCommand =
    "'{}' is also the command word {}: a line that starts with it runs {}; choose another name";
// Two words: the command first, then the variable's name.
inline constexpr std::string_view kLintCommandNotVariable =
    "this line runs the command {}, not an assignment to '{}': choose another name for the variable";
inline constexpr std::string_view kLintWinStyle =
    "'{}' is no style word of WIN, so the window has no caption bar: write WS_CAPTION, WS_OVERLAPPED or another "
    "style word, in capitals";
// One word; the list of type words is fixed in the text.
inline constexpr std::string_view kLintControlType = "'{}' is no control type of WCONTROL: write WBUTTON, WEDITBOX, WRICHEDIT, WCOMBOBOX, WLISTBOX, WSCROLLBAR, WLISTVIEW, WCHECKBOX, WRADIOBUTTON, WSTATICBOX or WBROWSER";
// Two words: the style, then what it is no style of.
inline constexpr std::string_view kLintControlStyle =
    "'{}' is no style of {} (written exactly, in capitals): no control is made, and nothing says so";
// Takes no word.
inline constexpr std::string_view kLintCommentAfterCommand =
    "a comment after a command is read as one of its words: put the comment on a line of its own";
// Four words: the command, the count it takes, their form, the count given; the counts are passed
// as text.
inline constexpr std::string_view kLintTooFewWords =
    "{} takes {} words after it ({}); this line gives {}, so the run stops here";
// Two words: a text set in quotes, then a sentence after the semicolon. The two constants below
// take no word, so either can be passed whole as a word.
inline constexpr std::string_view kLintUnbalanced = "the run stops before its first line with \"{}\"; {}";
inline constexpr std::string_view kLintIfNeedsEndif = "end this block IF with ENDIF, or write IF ... THEN on one line";
inline constexpr std::string_view kLintEndifNeedsIf = "take this ENDIF out, or open its block with an IF";
// Two words, in order of appearance.
inline constexpr std::string_view kLintEventWithoutEndsub =
    "{} has no ENDSUB before {}: its lines run on into what follows; end it with ENDSUB";
// One word, placed first.
inline constexpr std::string_view kLintAndOrInOneLineIf =
    "{} works only in a block IF: in IF ... THEN on one line the rest of the condition after the first comparison is "
    "ignored; write a block IF (IF ... ENDIF) with the statement inside, or two IF lines";
// One word: the line number of the outer IF, as text.
inline constexpr std::string_view kLintNestedBlockIf =
    "a block IF inside the block IF of line {}: the language keeps no count of open IFs, so when the outer IF is "
    "false the inner ELSE or ENDIF ends its passing-over and the lines after it run; set a flag variable and test it "
    "after the ENDIF, or move the inner block into a SUB and GOSUB it";
// Three words, in order of appearance.
inline constexpr std::string_view kLintOneText =
    "{} writes one text: what follows {} is not joined to it; join first with LET (s = a + b) and give {} the result";
// Five words: the jump command, its label, the FOR counter, the FOR's line number and the name
// after NEXT.
inline constexpr std::string_view kLintJumpIntoLoop =
    "{} {} jumps into the body of the FOR {} loop of line {} from outside it: NEXT {} then finds no loop of its own "
    "open and does nothing, so the body runs once; jump to the FOR line instead";
// Three words, one for each place, filled one by one.
inline constexpr std::string_view kLintForWithoutNext =
    "FOR {} has no NEXT {} below it: the loop's lines run once; end the loop with NEXT {}";
// Three words, in order of appearance; the third is the earlier line's number as text.
inline constexpr std::string_view kLintLabelTwice =
    "{} {} is also on line {}: GOTO and GOSUB always find that first one, so this line is never jumped to; give it "
    "another name";
// One word, the number as written; the 3.4E38 is fixed in the text.
inline constexpr std::string_view kLintNumberTooLarge =
    "{} is larger than a number can hold (about 3.4E38): it becomes infinity; write a smaller number";
// Two words: the command, then its form.
inline constexpr std::string_view kHintForm = "{} takes: {}";
// Two words: the command, then the quoted text that holds a blank.
inline constexpr std::string_view kLintQuotedTextShifts =
    "{} reads each word by its place, and the blank in {} makes two words of it: the words after it are read as "
    "the wrong ones; put the text in a string variable and give the variable's name";
// One word, the line's length as text; the 252 is fixed in the text.
inline constexpr std::string_view kLintLineTooLong =
    "only the first 252 characters of a line are read: the rest of this line of {} characters is cut";

// The debugger: what a paused run's call stack, watches and value changes say.
inline constexpr std::string_view kDebugMainProgram = "main program";
// Four words: counter, value, limit and step, each passed as text.
inline constexpr std::string_view kDebugForLoop = "FOR {} = {} (to {}, step {})";
inline constexpr std::string_view kDebugEventClick = "click";
inline constexpr std::string_view kDebugEventSelect = "selection change";
inline constexpr std::string_view kDebugEventDoubleClick = "double click";
inline constexpr std::string_view kDebugEventTabOrEnter = "Tab or Enter";
// One word, the notification's code as text.
inline constexpr std::string_view kDebugEventNotification = "notification {}";
inline constexpr std::string_view kDebugEventMenu = "menu item";
inline constexpr std::string_view kDebugEventScroll = "scroll";
inline constexpr std::string_view kDebugEventMouseMove = "mouse move";
inline constexpr std::string_view kDebugEventLeftDown = "left button down";
inline constexpr std::string_view kDebugEventLeftUp = "left button up";
inline constexpr std::string_view kDebugEventRightDown = "right button down";
inline constexpr std::string_view kDebugEventRightUp = "right button up";
inline constexpr std::string_view kDebugEventTimer = "timer";
inline constexpr std::string_view kDebugEventSize = "window size";
// One word, the key.
inline constexpr std::string_view kDebugEventKey = "key {}";
// Takes no word.
inline constexpr std::string_view kDebugNothingToEvaluate = "nothing to evaluate";
// One word, quoted.
inline constexpr std::string_view kDebugNoSuchVariable = "no variable '{}'";
// One word, the variable's name.
inline constexpr std::string_view kDebugCannotSet = "{} is a file: its value is set by OPENFILE and CLOSEFILE";
// ozrun --break: a breakpoint reached, before the variables.
inline constexpr std::string_view kTracePoint = "break at line {}: {}";
// Two words: the condition, quoted, then why it failed.
inline constexpr std::string_view kDebugConditionFailed = "the breakpoint's condition '{}' failed: {}";

// `pattern` with each "{}" replaced by the next of `words`; a "{}" with no
// word left stays as it is.
std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> words);

// Each word is turned into a std::string_view, so it must be a string, a string_view or a
// character pointer; a number is made text first. The views point into the caller's texts, and
// temporaries made in the same call expression live until FormatList returns.
template <class... Words>
std::string Format(std::string_view pattern, const Words&... words) {
  return FormatList(pattern, {std::string_view(words)...});
}

}  // namespace oz::msg
