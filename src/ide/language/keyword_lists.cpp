/*
 * Builds the four keyword lists the editor highlights with. It starts from a fixed set of written
 * lists, then appends every language word missing from them to the list of its kind. Each result
 * is built on the first call into a function-local static and returned by reference afterwards.
 * Membership is a whole-word test over the blank-separated text.
 */
#include "ide/language/keyword_lists.h"

#include "ide/language/language_words.h"

namespace oz::ide {

namespace {

// Concatenates the pieces in order with no separator, so each piece must end with a blank to keep
// its last word apart from the next.
std::string Join(std::initializer_list<const char*> pieces) {
  std::string s;
  for (const char* p : pieces) s += p;
  return s;
}

// The lists users' scripts have always been coloured by.
const std::array<std::string, 4>& WrittenLists() {
  // The list order matters: KeywordLists appends commands and event heads to lists[1], and
  // functions and string forms to lists[2].
  static const std::array<std::string, 4> lists = {
      Join({"wait defnum defint defstr deflstr deffile "}),
      Join({"win mainfont maincolor let if then wbutton and or endsub endif else goto label ",
            "inbox outbox wlistbox rect line circle pset fill ellipse wradiobutton wcheckbox ",
            "gosub sub return print controlcolor gettext beep rgb loadimage@startpath setwincaption loadimage ",
            "ifmousemove ifmousebutton endmouse ifkey endkey progressbar wscrollbar ",
            "wbrowser browse browseforward browseback browsestop browserefresh browsehome ",
            "wcombobox weditbox clearcontrol controlfont controlnotify savefile showimage ",
            "getmousepos setctsize staticbox con$ wrichedit winsetsize for next to ",
            "left$ right$ mid$ instr filedialog openfile writefile readfile closefile readstring loadfilefast "
            "savefilefast ",
            "createfolder printtext clearspace messagebox wcontrol step setnumdim getnumdim setstrdim getstrdim "
            "convert ",
            "frontcolor backcolor fillcolor setpos lineto sgn chr$ getscrollposition ",
            "getthumbposition setscrollrange setscrollposition getlongtext ",
            "wlistview addlvcolumn addlvitem addlvtext getlvtext lvcolumnhsize getlvselected ",
            "subtimer timeron timeroff subonsize setlongstring trim$ ",
            "createmenu createpopupmenu addmenu addmenuitem setmenu ",
            "subid submenuid closewin wstaticbox ",
            "getline getlinecount getitemcount not filetolistbox listboxtofile sethorizontalw lbresetcontent ",
            "subvscroll subhscroll submousemove submbleftdown submbleftup showimage@getscroll ",
            "showcontrol getmousex getmousey submbrightdown submbrightup subkeydown ",
            "copyfile "}),
      Join({"setwinsize savebitmap addstring getstring insertstring deleteitem val str$ strlen ",
            "pbsetpos pbsetrange settext settext@startpath ctgettext stop nosleep ",
            "mousemove surf surfforward surfback stopsurf refresh ",
            "sbhsetrange sbhsetpos sbvsetrange sbvsetpos sbh sbv sbhgetpos sbvgetpos ",
            "sin cos tan int rnd sqr ln log abs exp setdecimals ctsetstate getstate ",
            "cbaddstring cbgetstring textbuffer astext asimage ",
            "replacestaticbmp resetcolor asrichtext rtfundo rtfcut rtfcopy rtfpaste ",
            "getselected getareasize setcontrolsize "}),
      Join({"winhigh winwide "}),
  };
  return lists;
}

// Prefixing the list with a blank and wrapping the word in blanks makes the test match whole words
// only. For example, "line" does not match inside "lineto", and a list's first word is still
// found. This relies on every list ending with a blank.
bool Listed(const std::array<std::string, 4>& lists, const std::string& word) {
  for (const std::string& list : lists)
    if ((" " + list).find(" " + word + " ") != std::string::npos) return true;
  return false;
}

}  // namespace

const std::array<std::string, 4>& KeywordLists() {
  // Every word the language knows is coloured: the written lists, with the
  // command words, string forms, functions and event heads they miss added
  // to the list of their kind.
  static const std::array<std::string, 4> lists = [] {
    std::array<std::string, 4> out = WrittenLists();
    for (const LanguageWord& w : LanguageWords()) {
      // Language words are stored in upper case, so they are lowered to match the lists' spelling.
      const std::string word = w.word.toLower().toLatin1().toStdString();
      // The comment mark is never added, and a word already listed is skipped, so each word
      // appears once across the lists.
      if (word == "'" || Listed(out, word)) continue;
      const bool function = w.kind == LanguageWord::Kind::Function || w.kind == LanguageWord::Kind::StringForm;
      // Functions and string forms go to lists[2]; commands and event heads go to lists[1].
      out[function ? 2 : 1] += word + " ";
    }
    return out;
  }();
  return lists;
}

}  // namespace oz::ide
