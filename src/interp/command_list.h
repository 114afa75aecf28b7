// The language's words: every command word the run loop dispatches, and
// every event subroutine head.  This file is the one list; it is included
// with the macros defined to expand it, the way an opcode list is.
//
// OZ_COMMAND(WORD, Handler, Guard, Role, Words, "form", "what it does")
//   Rows are in dispatch order: a line runs the first row whose word equals
//   its word 0 in upper case.  `Handler` names Cmd<Handler> (commands/handlers.h
//   declares them all; each family's file in commands/ defines its own).
//   Guard  Any:    runs whatever the window is doing.
//          Window: refused with "Error:Window is not open!" until WIN has run.
//   Role   Plain:    an ordinary command.
//          BlockEnd: ends the passing-over of a false block IF (ELSE, ENDIF).
//          SubHead:  a subroutine head; reached by the flow it does nothing.
//          Implicit: the row of a line whose word 0 is no command word (an
//                    assignment); its word is empty and never matched.
//   Words  Counted: the command refuses a line that lacks one of the words
//                   its form requires ("Wrong number of parametars!"), so
//                   the checker names such a line before the run.
//          Free:    missing words read as empty or 0.
//   form   The words it takes, as the reference, call tips, the checker and
//          the hint after a run-time error show them: [optional] parts in
//          brackets, "…" for more of the same.
//
// OZ_EVENT_HEAD(WORD, Slot, Match, "what runs it")
//   Heads the event table looks for after WAIT.  Match: Exact (case counts)
//   or AnyCase.  The first head of each kind in the script counts.  A head
//   that is not also a command row above is, when the flow reaches it, an
//   ordinary line, which the implicit assignment refuses.
//
// Quirks kept because saved scripts rely on them:
// - The command row for the mouse-move head is spelled SUBMAUSEMOVE, so only
//   that spelling is passed over by the flow; the event table looks for
//   SUBMOUSEMOVE.
// - PSET, LINE and the other shapes are guarded Any: without a window they
//   read their words and draw nowhere.

#ifdef OZ_COMMAND
// word             handler          guard   role      what it does
OZ_COMMAND("WIN",           Win,           Any,    Plain, Free,    "WIN left top width height [style] [\"caption\"]", "Opens the script window: left top width height style [caption]")
OZ_COMMAND("GET_HDC",       GetHdc,        Any,    Plain, Free,    "GET_HDC", "Takes one more hold on the window's drawing surface")
OZ_COMMAND("RELEASE_HDC",   ReleaseHdc,    Any,    Plain, Free,    "RELEASE_HDC", "Gives back a hold; the last one shows what was drawn")
OZ_COMMAND("NOSLEEP",       NoSleep,       Any,    Plain, Free,    "NOSLEEP [1]", "Takes window events in before every line (1), or now and then (0)")
OZ_COMMAND("TIMERON",       TimerOn,       Window, Plain, Free,    "TIMERON milliseconds", "Starts the window's timer: milliseconds")
OZ_COMMAND("TIMEROFF",      TimerOff,      Window, Plain, Free,    "TIMEROFF", "Stops the window's timer")
OZ_COMMAND("MAINCOLOR",     MainColor,     Window, Plain, Free,    "MAINCOLOR red green blue", "Fills the window with a colour: red green blue")
OZ_COMMAND("SETWINCAPTION", SetWinCaption, Window, Plain, Free,    "SETWINCAPTION variable", "Sets the window's caption from a string variable")
OZ_COMMAND("SETWINSIZE",    SetWinSize,    Window, Plain, Free,    "SETWINSIZE left top width height", "Moves and sizes the window: left top width height")
OZ_COMMAND("SETCONTROLSIZE", SetControlSize, Window, Plain, Counted, "SETCONTROLSIZE id left top width height", "Moves and sizes a control: id left top width height")
OZ_COMMAND("SHOWCONTROL",   ShowControl,   Window, Plain, Free,    "SHOWCONTROL id <HIDE>", "Hides or shows a control: id <HIDE> or <SHOW>")
OZ_COMMAND("GETMOUSEX",     GetMouseX,     Window, Plain, Free,    "GETMOUSEX variable", "Stores the mouse's x in a numeric variable")
OZ_COMMAND("GETMOUSEY",     GetMouseY,     Window, Plain, Free,    "GETMOUSEY variable", "Stores the mouse's y in a numeric variable")
OZ_COMMAND("FRONTCOLOR",    FrontColor,    Window, Plain, Counted, "FRONTCOLOR red green blue", "Sets the pen and text colour: red green blue")
OZ_COMMAND("BACKCOLOR",     BackColor,     Window, Plain, Counted, "BACKCOLOR red green blue", "Sets the text background colour: red green blue")
OZ_COMMAND("FILLCOLOR",     FillColor,     Window, Plain, Counted, "FILLCOLOR x y RGB red green blue", "Flood-fills the area around x y: x y RGB red green blue")
OZ_COMMAND("GETLINECOUNT",  GetLineCount,  Window, Plain, Free,    "GETLINECOUNT id variable", "Stores the number of lines of an edit box: id variable")
OZ_COMMAND("GETITEMCOUNT",  GetItemCount,  Window, Plain, Free,    "GETITEMCOUNT id variable", "Stores the number of items of a list: id variable")
OZ_COMMAND("INSERTSTRING",  InsertString,  Window, Plain, Free,    "INSERTSTRING id index text", "Inserts an item into a list: id index text")
OZ_COMMAND("DELETEITEM",    DeleteItem,    Window, Plain, Free,    "DELETEITEM id index", "Deletes a list item: id index")
OZ_COMMAND("GETLINE",       GetLine,       Window, Plain, Free,    "GETLINE id line variable", "Stores a line of an edit box: id line variable")
OZ_COMMAND("LOADIMAGE@STARTPATH", LoadImageAtStartPath, Window, Plain, Free,    "LOADIMAGE@STARTPATH variable <BITMAP> name", "LOADIMAGE with the name after the program's folder")
OZ_COMMAND("LOADIMAGE",     LoadImage,     Window, Plain, Free,    "LOADIMAGE variable <BITMAP> name", "Loads a picture: variable <BITMAP>|<ICON> name-variable")
OZ_COMMAND("SHOWIMAGE",     ShowImage,     Window, Plain, Free,    "SHOWIMAGE handle x y", "Draws a loaded picture: handle x y")
OZ_COMMAND("SHOWIMAGE@GETSCROLL", ShowImageAtGetScroll, Window, Plain, Free,    "SHOWIMAGE@GETSCROLL handle x y -1", "SHOWIMAGE shifted by a bar's position: handle x y -1|-2")
OZ_COMMAND("GETAREASIZE",   GetAreaSize,   Window, Plain, Counted, "GETAREASIZE left top width height", "Stores the window area's width and height")
OZ_COMMAND("GETSTATE",      GetState,      Window, Plain, Counted, "GETSTATE id variable", "Stores whether a check box is ticked (1) or not (0): id variable")
OZ_COMMAND("SETSTATE",      SetState,      Window, Plain, Free,    "SETSTATE id state", "Ticks (1) or clears (0) a check box or radio button: id state")
OZ_COMMAND("IF",            If,            Any,    Plain, Free,    "IF a op b [THEN command]", "A condition: IF a op b THEN command, or a block up to ELSE/ENDIF")
OZ_COMMAND("ENDIF",         EndIf,         Any,    BlockEnd, Free,    "ENDIF", "Ends a block IF")
OZ_COMMAND("ELSE",          Else,          Any,    BlockEnd, Free,    "ELSE", "Starts the part of a block IF run when it is false")
OZ_COMMAND("GOTO",          Goto,          Any,    Plain, Free,    "GOTO name", "Jumps to the line LABEL name")
OZ_COMMAND("LABEL",         Label,         Any,    Plain, Free,    "LABEL name", "Marks a line for GOTO")
OZ_COMMAND("GOSUB",         Gosub,         Any,    Plain, Free,    "GOSUB name", "Runs SUB name up to RETURN")
OZ_COMMAND("RETURN",        Return,        Any,    Plain, Free,    "RETURN", "Returns to the line after the last GOSUB")
OZ_COMMAND("FOR",           For,           Any,    Plain, Free,    "FOR counter = first TO last [STEP step]", "A counted loop: FOR i = first TO last [STEP step]")
OZ_COMMAND("NEXT",          Next,          Any,    Plain, Free,    "NEXT counter", "Ends a FOR loop's body: NEXT i")
OZ_COMMAND("'",             Comment,       Any,    Plain, Free,    "' any text", "A comment")
OZ_COMMAND("SETDECIMALS",   SetDecimals,   Any,    Plain, Free,    "SETDECIMALS number", "How many decimals numbers are written with")
OZ_COMMAND("PRINT",         Print,         Window, Plain, Free,    "PRINT x y [item]", "Writes text and variables at the current position")
OZ_COMMAND("DEFNUM",        DefNum,        Any,    Plain, Free,    "DEFNUM name1 [name2 … name16]", "Declares numeric variables and arrays")
OZ_COMMAND("DEFINT",        DefInt,        Any,    Plain, Free,    "DEFINT name1 [… name7]", "Declares integer variables")
OZ_COMMAND("DEFSTR",        DefStr,        Any,    Plain, Free,    "DEFSTR name1 [… name7]", "Declares string variables and arrays")
OZ_COMMAND("DEFLSTR",       DefLStr,       Any,    Plain, Free,    "DEFLSTR name1 [… name7]", "Declares long-string variables")
OZ_COMMAND("DEFFILE",       DefFile,       Any,    Plain, Free,    "DEFFILE name1 [name2 name3]", "Declares file variables")
OZ_COMMAND("FILEDIALOG",    FileDialog,    Any,    Plain, Counted, "FILEDIALOG variable title mode [filter] [extension]", "Asks for a file: variable title 0|1 (save|open) filter extension")
OZ_COMMAND("LOADFILEFAST",  LoadFileFast,  Any,    Plain, Free,    "LOADFILEFAST name id", "Puts a whole file into a control: name id")
OZ_COMMAND("OPENFILE",      OpenFile,      Any,    Plain, Counted, "OPENFILE file <READ> name", "Opens a file: variable <READ>|<WRITE> name")
OZ_COMMAND("WRITEFILE",     WriteFile,     Any,    Plain, Counted, "WRITEFILE file variable", "Writes a string and a line end: file variable")
OZ_COMMAND("SAVEFILEFAST",  SaveFileFast,  Any,    Plain, Free,    "SAVEFILEFAST name id", "Saves a control's whole text: name id")
OZ_COMMAND("SAVEBITMAP",    SaveBitmap,    Window, Plain, Free,    "SAVEBITMAP name", "Saves the window's picture as a 24-bit BMP: name")
OZ_COMMAND("READFILE",      ReadFile,      Any,    Plain, Counted, "READFILE file variable", "Reads the rest of a file into a long string: file variable")
OZ_COMMAND("READSTRING",    ReadString,    Any,    Plain, Counted, "READSTRING file variable", "Reads one line into a string: file variable")
OZ_COMMAND("CLOSEFILE",     CloseFile,     Any,    Plain, Free,    "CLOSEFILE file", "Closes a file: file")
OZ_COMMAND("LET",           Assign,        Any,    Plain, Free,    "LET name = value", "Assigns a value: LET name = value")
OZ_COMMAND("CONVERT",       Convert,       Any,    Plain, Free,    "CONVERT number = VAL(text)", "Converts between text and number: CONVERT a = VAL(b) or STR$(b)")
OZ_COMMAND("SETNUMDIM",     SetNumDim,     Any,    Plain, Free,    "SETNUMDIM array.index = variable", "Stores a number in an array element")
OZ_COMMAND("GETNUMDIM",     GetNumDim,     Any,    Plain, Free,    "GETNUMDIM variable = array.index", "Reads an array element into a numeric variable")
OZ_COMMAND("SETSTRDIM",     SetStrDim,     Any,    Plain, Free,    "SETSTRDIM array.index = variable", "Stores a text in a string array element")
OZ_COMMAND("GETSTRDIM",     GetStrDim,     Any,    Plain, Free,    "GETSTRDIM variable = array.index", "Reads a string array element into a string variable")
OZ_COMMAND("PSET",          Pset,          Any,    Plain, Counted, "PSET x y", "Sets one pixel: x y")
OZ_COMMAND("SETPOS",        SetPos,        Any,    Plain, Counted, "SETPOS x y", "Moves the current position: x y")
OZ_COMMAND("LINETO",        LineTo,        Any,    Plain, Counted, "LINETO x y", "Draws a line from the current position: x y")
OZ_COMMAND("LINE",          Line,          Any,    Plain, Counted, "LINE x1 y1 x2 y2 [RGB red green blue]", "Draws a line: x1 y1 x2 y2 [RGB red green blue]")
OZ_COMMAND("RECT",          Rect,          Any,    Plain, Counted, "RECT left top width height [RGB red green blue red2 green2 blue2]", "Draws a box: left top width height [RGB edge fill]")
OZ_COMMAND("CIRCLE",        Circle,        Any,    Plain, Counted, "CIRCLE x y radius", "Draws a circle in the front colour: x y radius")
OZ_COMMAND("ELLIPSE",       Ellipse,       Any,    Plain, Counted, "ELLIPSE left top width height [RGB red green blue red2 green2 blue2]", "Draws an ellipse in a box: left top width height [RGB edge fill]")
OZ_COMMAND("SUB",           SubHead,       Any,    SubHead, Free,    "SUB name",  "Starts a subroutine for GOSUB")
OZ_COMMAND("SUBID",         SubHead,       Any,    SubHead, Free,    "SUBID id",  "Starts the subroutine of a control: SUBID id")
OZ_COMMAND("SUBMAUSEMOVE",  SubHead,       Any,    SubHead, Free,    "SUBMAUSEMOVE",  "A head the flow passes over; mouse moves run SUBMOUSEMOVE")
OZ_COMMAND("SUBMENUID",     SubHead,       Any,    SubHead, Free,    "SUBMENUID id",  "Starts the subroutine of a menu item: SUBMENUID id")
OZ_COMMAND("WCONTROL",      WControl,      Window, Plain, Free,    "WCONTROL type left top width height style id", "Makes a control: type left top width height style id")
OZ_COMMAND("BROWSE",        Browse,        Window, Plain, Free,    "BROWSE variable", "Opens the address held by a string variable in the browser")
OZ_COMMAND("BROWSEBACK",    BrowseBack,    Window, Plain, Free,    "BROWSEBACK", "The browser goes back a page")
OZ_COMMAND("BROWSEFORWARD", BrowseForward, Window, Plain, Free,    "BROWSEFORWARD", "The browser goes forward a page")
OZ_COMMAND("BROWSESTOP",    BrowseStop,    Window, Plain, Free,    "BROWSESTOP", "The browser stops loading")
OZ_COMMAND("BROWSEREFRESH", BrowseRefresh, Window, Plain, Free,    "BROWSEREFRESH", "The browser loads its page again")
OZ_COMMAND("BROWSEHOME",    BrowseHome,    Window, Plain, Free,    "BROWSEHOME", "The browser opens its home page")
OZ_COMMAND("CREATEMENU",    CreateMenu,    Window, Plain, Free,    "CREATEMENU variable", "Makes a menu for the menu bar: integer-variable")
OZ_COMMAND("CREATEPOPUPMENU", CreatePopupMenu, Window, Plain, Free,    "CREATEPOPUPMENU variable",  "Makes a popup menu: integer-variable")
OZ_COMMAND("ADDMENUITEM",   AddMenuItem,   Window, Plain, Counted, "ADDMENUITEM menu id text", "Adds an item: menu id text (one word); picking it runs SUBMENUID id")
OZ_COMMAND("ADDMENU",       AddMenu,       Window, Plain, Counted, "ADDMENU menu position popup [title]", "Inserts a popup into a menu: menu position popup title")
OZ_COMMAND("SETMENU",       SetMenu,       Window, Plain, Counted, "SETMENU menu", "Makes a menu the window's menu bar: menu")
OZ_COMMAND("ADDLVCOLUMN",   AddLvColumn,   Window, Plain, Counted, "ADDLVCOLUMN id column heading", "Adds a list-view column: id column heading")
OZ_COMMAND("ADDLVITEM",     AddLvItem,     Window, Plain, Counted, "ADDLVITEM id row text", "Adds a list-view row: id row text")
OZ_COMMAND("ADDLVTEXT",     AddLvText,     Window, Plain, Counted, "ADDLVTEXT id row column text", "Sets a list-view cell: id row column text")
OZ_COMMAND("GETLVTEXT",     GetLvText,     Window, Plain, Counted, "GETLVTEXT id row column variable", "Stores a list-view cell's text: id row column variable")
OZ_COMMAND("GETLVSELECTED", GetLvSelected, Window, Plain, Counted, "GETLVSELECTED id variable", "Stores the selected list-view row, -1 for none: id variable")
OZ_COMMAND("LVCOLUMNHSIZE", LvColumnHSize, Window, Plain, Free,    "LVCOLUMNHSIZE id column width", "Sets a list-view column's width: id column width")
OZ_COMMAND("CLEARCONTROL",  ClearControl,  Window, Plain, Free,    "CLEARCONTROL id", "Empties a control's text: id")
OZ_COMMAND("CONTROLCOLOR",  ControlColor,  Window, Plain, Free,    "CONTROLCOLOR id RGB red green blue red2 green2 blue2", "A control's colours: id RGB red green blue red2 green2 blue2")
OZ_COMMAND("SETTEXT",       SetText,       Window, Plain, Free,    "SETTEXT id \"text\"", "Sets a control's text: id \"text\", (expression) or variable")
OZ_COMMAND("GETLONGTEXT",   GetLongText,   Window, Plain, Free,    "GETLONGTEXT id variable", "Stores a control's whole text in a long string: id variable")
OZ_COMMAND("SETLONGSTRING", SetLongString, Any,    Plain, Free,    "SETLONGSTRING target = source", "Copies a long string: SETLONGSTRING a = b, or = <NULL$>")
OZ_COMMAND("SETTEXT@STARTPATH", SetTextAtStartPath, Window, Plain, Free,    "SETTEXT@STARTPATH id \"text\"", "Sets a control's text to the start folder and a text: id text [& variable]")
OZ_COMMAND("MAINFONT",      MainFont,      Window, Plain, Free,    "MAINFONT size weight style \"face\"", "PRINT's font: size weight 0|<ITALIC>|<UNDERLINE> \"face\"")
OZ_COMMAND("CONTROLFONT",   ControlFont,   Window, Plain, Free,    "CONTROLFONT id size weight style \"face\"", "A control's font: id size weight flag \"face\"")
OZ_COMMAND("CONTROLNOTIFY", ControlNotify, Window, Plain, Free,    "CONTROLNOTIFY id tab enter mode", "Reports Tab and Enter, and list double clicks: id tab enter 0|<LBDCLICK>|<SELCHANGED>")
OZ_COMMAND("ADDSTRING",     AddString,     Window, Plain, Free,    "ADDSTRING id text", "Adds an item to a list or combo box: id text")
OZ_COMMAND("GETSTRING",     GetString,     Window, Plain, Free,    "GETSTRING id index variable", "Stores a list item's text: id index variable")
OZ_COMMAND("GETSELECTED",   GetSelected,   Window, Plain, Free,    "GETSELECTED id variable", "Stores the selected item's index, -1 for none: id variable")
OZ_COMMAND("GETSCROLLPOSITION", GetScrollPosition, Window, Plain, Free,    "GETSCROLLPOSITION id variable", "Stores a scroll bar's position (-1, -2: the window's): id variable")
OZ_COMMAND("GETTHUMBPOSITION", GetThumbPosition, Window, Plain, Free,    "GETTHUMBPOSITION id variable",  "Stores a scroll bar's dragged thumb position: id variable")
OZ_COMMAND("SETSCROLLRANGE", SetScrollRange, Window, Plain, Free,    "SETSCROLLRANGE id min max",     "Sets a scroll bar's range, its position to min: id min max")
OZ_COMMAND("SETHORIZONTALW", SetHorizontalW, Window, Plain, Free,    "SETHORIZONTALW id width",     "How far a list scrolls sideways: id width")
OZ_COMMAND("FILETOLISTBOX", FileToListBox, Window, Plain, Free,    "FILETOLISTBOX id name", "Puts a file's lines first in a list: id name")
OZ_COMMAND("LISTBOXTOFILE", ListBoxToFile, Window, Plain, Free,    "LISTBOXTOFILE id name", "Writes a list's items as lines: id name")
OZ_COMMAND("LBRESETCONTENT", LbResetContent, Window, Plain, Free,    "LBRESETCONTENT id",   "Empties a list: id")
OZ_COMMAND("COPYFILE",      CopyFile,      Any,    Plain, Free,    "COPYFILE from to", "Copies a file over another: from to")
OZ_COMMAND("MESSAGEBOX",    MessageBox,    Any,    Plain, Free,    "MESSAGEBOX \"caption\" & \"text\"", "Shows a message box: \"caption\" & \"text\"")
OZ_COMMAND("STOP",          Stop,          Any,    Plain, Free,    "STOP", "Ends the run with \"Message:Program STOP!\"")
OZ_COMMAND("MOUSEMOVE",     MouseMove,     Any,    Plain, Free,    "MOUSEMOVE [1]", "Whether mouse moves reach SUBMOUSEMOVE (1) or not (0)")
OZ_COMMAND("CLOSEWIN",      CloseWin,      Window, Plain, Free,    "CLOSEWIN", "Closes the script window")
OZ_COMMAND("ENDSUB",        EndSub,        Any,    Plain, Free,    "ENDSUB", "Ends an event subroutine")
OZ_COMMAND("WAIT",          Wait,          Any,    Plain, Free,    "WAIT", "Ends the main program; from here on events run their subroutines")
OZ_COMMAND("",              Assign,        Any,    Implicit, Free,    "", "A line without a command word: name = value")
#endif

#ifdef OZ_EVENT_HEAD
// word               slot        match    what runs it
OZ_EVENT_HEAD("SUBID",          ControlId, AnyCase, "a control's notification (IDs 100-999; heads after WAIT only)")
OZ_EVENT_HEAD("SUBMENUID",      MenuId,    AnyCase, "a menu item (IDs 1-99)")
OZ_EVENT_HEAD("SUBKEYDOWN",     Key,       AnyCase, "a key, by its name: SUBKEYDOWN <ESC>")
OZ_EVENT_HEAD("SUBTIMER",       Timer,     Exact,   "a tick of the window's timer")
OZ_EVENT_HEAD("SUBONSIZE",      Size,      AnyCase, "the window's new size")
OZ_EVENT_HEAD("SUBVSCROLL",     VScroll,   Exact,   "the vertical scroll bar")
OZ_EVENT_HEAD("SUBHSCROLL",     HScroll,   Exact,   "the horizontal scroll bar")
OZ_EVENT_HEAD("SUBMOUSEMOVE",   MouseMove, AnyCase, "a mouse move, after MOUSEMOVE 1")
OZ_EVENT_HEAD("SUBMBLEFTDOWN",  LeftDown,  AnyCase, "the left button pressed")
OZ_EVENT_HEAD("SUBMBLEFTUP",    LeftUp,    AnyCase, "the left button released")
OZ_EVENT_HEAD("SUBMBRIGHTDOWN", RightDown, Exact,   "the right button pressed")
OZ_EVENT_HEAD("SUBMBRIGHTUP",   RightUp,   AnyCase, "the right button released")
#endif
