// Every text the interpreter shows a user, once.  Spelling is the language's
// own and saved scripts' users know it: keep it exactly as written here.
// A message that names a word gets the word appended between single quotes
// (see Quoted()).
#pragma once

#include <string>
#include <string_view>

namespace oz::msg {

// Run loop and dispatch
inline constexpr std::string_view kWindowNotOpen = "Error:Window is not open!";
// Starts with Message: rather than Error:, like kLineLimit below; the word before the colon is
// part of the exact text.
inline constexpr std::string_view kProgramStop = "Message:Program STOP!";

// Declarations and variables
inline constexpr std::string_view kNoParamsDefnum = "Error:No parametars after DEFNUM!(Or missing empty space...)";
// The DEF messages differ only in their keyword, and only the DEFNUM one carries the extra hint in
// parentheses; each must stay word for word, spelling included.
inline constexpr std::string_view kNoParamsDefint = "Error:No parametars after DEFINT!";
inline constexpr std::string_view kNoParamsDefstr = "Error:No parametars after DEFSTR!";
inline constexpr std::string_view kNoParamsDeflstr = "Error:No parametars after DEFLSTR!";
inline constexpr std::string_view kNoParamsDeffile = "Error:No parametars after DEFFILE!";
// This one and kSyntaxError differ only in the trailing arrow and blank, which leave room for text
// joined after it; the bare one ends at the exclamation mark.
inline constexpr std::string_view kSyntaxErrorArrow = "Error:Syntax Error! -> ";
inline constexpr std::string_view kSyntaxError = "Error:Syntax Error!";
// Names its place in parentheses before the colon, as many later messages do; the tag is part of
// the text a user sees.
inline constexpr std::string_view kGetStringValueNotFound = "Error(GetStringValue):String Variable Not Found!";
// Both this and kTooManyVariables end in an arrow and a blank, ready for the text joined after
// them.
inline constexpr std::string_view kArrayTooLarge = "Error:Array too large! -> ";
inline constexpr std::string_view kTooManyVariables = "Error:Too many variables! -> ";

// Expressions
inline constexpr std::string_view kParentheses = "Error: Incorrect use of parentheses ( )";
// Two texts that differ only in the digit after Error, so each keeps its own number and neither
// may be merged into the other.
inline constexpr std::string_view kUnknownVariable1 = "Error1: Unknown variable ";
inline constexpr std::string_view kUnknownVariable2 = "Error2: Unknown variable ";
// Ends in a blank, so the name follows at once and the trailing comment's ( ) goes after it.
inline constexpr std::string_view kUnknownFunction = "Error: Unknown function: ";  // + name + "( )"
// kLogDomain and kLnDomain share one tail; the argument goes between the opening text and
// kLogLnDomainTail.
inline constexpr std::string_view kLogDomain = "Error: Log(";                      // + arg + kLogLnDomainTail
inline constexpr std::string_view kLnDomain = "Error: Ln(";
// The interval as written, closing bracket included, belongs to the tail and must stay unchanged.
inline constexpr std::string_view kLogLnDomainTail = ") outside domain (0,infinity]";
// The square root pair works the same way, with its own tail after the argument.
inline constexpr std::string_view kSqrtDomain = "Error: Sqrt(";                    // + arg + kSqrtDomainTail
inline constexpr std::string_view kSqrtDomainTail = ") gives an unreal answer";
inline constexpr std::string_view kStringVariableNotFound = "Error:String Variable not found!";
inline constexpr std::string_view kModuloByZero = "Error: Modulo by zero!";

// Assignment and strings
inline constexpr std::string_view kLetWrongParams = "Error(LET):Wrong number of parametars!";
inline constexpr std::string_view kLetNotExists = "Error(LET):Variable not exists!";
inline constexpr std::string_view kLetNotFound = "Error(LET):Variable not found!";
inline constexpr std::string_view kInvalidString = "Error:Invalid String!";
inline constexpr std::string_view kNumericVariableNotFound = "Error:Numeric Variable not found!";
inline constexpr std::string_view kMissingEqualSign = "Error:Missing equal sign!";
// The same words as kLetWrongParams without the (LET) tag.
inline constexpr std::string_view kWrongParams = "Error:Wrong number of parametars!";
inline constexpr std::string_view kVariableNotFound = "Error:Variable not found!";
inline constexpr std::string_view kMissingParametar = "Error: Missing parametar!";
inline constexpr std::string_view kIdNotFound = "Error: ID Not Found!";
inline constexpr std::string_view kGsVariableNotFound = "GS-Error:Variable Not Found!";
inline constexpr std::string_view kConvertNoEqual = "Error:Equal '=' sign not found!";
inline constexpr std::string_view kConvertTargetNotFound = "Error(VN1):Variable not found!";
// Unlike kConvertTargetNotFound it ends with a blank and writes Not Found in capitals; both stay
// exactly as written.
inline constexpr std::string_view kConvertSourceNotFound = "Error(VN2):Variable Not Found! ";
// Ends with a blank; kVariableWrongType below is the same text without it.
inline constexpr std::string_view kVariableWrongTypeSp = "Error:Variable Wrong Type! ";
inline constexpr std::string_view kMissingLongString = "Error: Missing Long-String Variable!";
// The same words as kMissingEqualSign, but with a blank after the colon and capital letters.
inline constexpr std::string_view kMissingEqualSignLs = "Error: Missing Equal Sign!";
inline constexpr std::string_view kLongStringNotFound = "Error(LongString):Variable Not Found!";

// Arrays
inline constexpr std::string_view kMissingSignEq = "Error:Missing sign '='!";
inline constexpr std::string_view kNotArrayElement = "Error:Not array element type!";
inline constexpr std::string_view kVariableWrongType = "Error:Variable Wrong Type!";
inline constexpr std::string_view kIndexVariableNotFound = "Error(INDEX):Index Variable not found!";
inline constexpr std::string_view kArrayElementNotFound = "Error(AE):Variable not found!";

// Conditions
inline constexpr std::string_view kIfVariableNotFound = "Error(IF):Variable not found!";
inline constexpr std::string_view kIfVariableWrongType = "Error(IF):Variable wrong type!";
inline constexpr std::string_view kIfInvalidOperator = "Error(IF):Invalid operator!";
// The slash after IF is part of the tag, as are the two in the IF/ENDIF pair below.
inline constexpr std::string_view kIfWithoutCondition = "Error(IF/):IF without condition!";
inline constexpr std::string_view kConditionalOperatorNotFound = "Error:Conditional Operator Not Found!";
inline constexpr std::string_view kVtypeVariableNotFound = "Error(vtype):Variable Not Found!";
inline constexpr std::string_view kCompoundRightNotFound = "Error(1):Variable Not Found!";
inline constexpr std::string_view kIfWithoutEndif = "Error(IF/ENDIF):IF without ENDIF!";
inline constexpr std::string_view kEndifWithoutIf = "Error(IF/ENDIF):ENDIF without IF!";

// Jumps and loops
inline constexpr std::string_view kLabelNotFound = "Error:Label not found!->";
inline constexpr std::string_view kSubroutineNotFound = "Error:Subroutine not found!";
inline constexpr std::string_view kMissingTo = "Error:Syntax Error,missing 'TO'!";
inline constexpr std::string_view kCounterNotFound = "Error:Counter variable not found!->";
inline constexpr std::string_view kNextVariableNotFound = "Error(NEXT):Variable not found!";
inline constexpr std::string_view kReturnWithoutGosub = "Error(RETURN):RETURN without GOSUB!";
inline constexpr std::string_view kGosubTooDeep = "Error(GOSUB):Too many nested GOSUBs!";
inline constexpr std::string_view kForTooDeep = "Error(FOR):Too many nested FOR loops!";

// The script window
inline constexpr std::string_view kInvalidWindowPosition = "Error: Invalid window position!";
inline constexpr std::string_view kWinVariableNotFound = "Error(WIN):Variable Not Found!";
inline constexpr std::string_view kInvalidWindowStyle = "Error(WIN): Invalid window style!";
inline constexpr std::string_view kValueOutOfRange = "Error:Value out of range!";
// Says Parametar in the singular, in the language's own spelling.
inline constexpr std::string_view kMissingCaptionVariable = "Error:Missing Parametar as string variable!";
inline constexpr std::string_view kWinSizeVariableNotFound = "Error:Parametars,Variable Not Found!";
inline constexpr std::string_view kMessageStringMissing = "Error:String missing or invalid";
inline constexpr std::string_view kMissingAmpersand = "Error:Missing sign '&' or invalid";
inline constexpr std::string_view kMsgVariableNotFound = "Error(MSG):Variable Not Found!";
inline constexpr std::string_view kWrongNumberOfParams = "Error:Wrong Number of Parametars!";
// The bare text, without the tags that kWinVariableNotFound and kMsgVariableNotFound carry.
inline constexpr std::string_view kAreaVariableNotFound = "Error:Variable Not Found!";

// Drawing
inline constexpr std::string_view kColorWrongParams = "Wrong number of parametars!";
// Both RGB messages put the keyword in single quotes inside the text itself, not through Quoted().
inline constexpr std::string_view kMissingAfterRgb = "Error:Missing parametars after 'RGB'!";
inline constexpr std::string_view kRgbNotFound = "Error:Keyword 'RGB' not found!";
inline constexpr std::string_view kPrintWrongParams = "Error:Wrong parametars after PRINT!";
inline constexpr std::string_view kPrintStringMissing = "Error:String missing or invalid!";

// Run limits
inline constexpr std::string_view kLineLimit = "Message:Line limit reached!";

// message + 'word'
inline std::string Quoted(std::string_view message, std::string_view word) {
  std::string s;
  // Reserving room for both parts and the two quote characters lets the appends below fill the
  // buffer without growing it again.
  s.reserve(message.size() + word.size() + 2);
  // Quoted(kLabelNotFound, "X") gives Error:Label not found!->'X', with nothing added between
  // message and word.
  s.append(message).append("'").append(word).append("'");
  return s;
}

}  // namespace oz::msg
