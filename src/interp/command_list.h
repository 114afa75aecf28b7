// The language's words: every command word the run loop dispatches, and
// every event subroutine head.  This file is the one list; it is included
// with the macros defined to expand it, the way an opcode list is.
//
// OZ_COMMAND(WORD, Handler, Guard, Role, "what it does")
//   Rows are in dispatch order: a line runs the first row whose word equals
//   its word 0 in upper case.  `Handler` names Cmd<Handler> (interp/handlers.h
//   declares them all; each family's file in commands/ defines its own).
//   Guard  Any:    runs whatever the window is doing.
//          Window: refused with "Error:Window is not open!" until WIN has run.
//   Role   Plain:    an ordinary command.
//          BlockEnd: ends the passing-over of a false block IF (ELSE, ENDIF).
//          SubHead:  a subroutine head; reached by the flow it does nothing.
//          Implicit: the row of a line whose word 0 is no command word (an
//                    assignment); its word is empty and never matched.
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
OZ_COMMAND("WIN",           Win,           Any,    Plain,    "Opens the script window: left top width height style [caption]")
OZ_COMMAND("GET_HDC",       GetHdc,        Any,    Plain,    "Takes one more hold on the window's drawing surface")
OZ_COMMAND("RELEASE_HDC",   ReleaseHdc,    Any,    Plain,    "Gives back a hold; the last one shows what was drawn")
OZ_COMMAND("NOSLEEP",       NoSleep,       Any,    Plain,    "Takes window events in before every line (1), or now and then (0)")
OZ_COMMAND("TIMERON",       TimerOn,       Window, Plain,    "Starts the window's timer: milliseconds")
OZ_COMMAND("TIMEROFF",      TimerOff,      Window, Plain,    "Stops the window's timer")
OZ_COMMAND("MAINCOLOR",     MainColor,     Window, Plain,    "Fills the window with a colour: red green blue")
OZ_COMMAND("SETWINCAPTION", SetWinCaption, Window, Plain,    "Sets the window's caption from a string variable")
OZ_COMMAND("SETWINSIZE",    SetWinSize,    Window, Plain,    "Moves and sizes the window: left top width height")
OZ_COMMAND("SETCONTROLSIZE", SetControlSize, Window, Plain,    "Moves and sizes a control: id left top width height")
OZ_COMMAND("SHOWCONTROL",   ShowControl,   Window, Plain,    "Hides or shows a control: id <HIDE> or <SHOW>")
OZ_COMMAND("GETMOUSEX",     GetMouseX,     Window, Plain,    "Stores the mouse's x in a numeric variable")
OZ_COMMAND("GETMOUSEY",     GetMouseY,     Window, Plain,    "Stores the mouse's y in a numeric variable")
OZ_COMMAND("FRONTCOLOR",    FrontColor,    Window, Plain,    "Sets the pen and text colour: red green blue")
OZ_COMMAND("BACKCOLOR",     BackColor,     Window, Plain,    "Sets the text background colour: red green blue")
OZ_COMMAND("FILLCOLOR",     FillColor,     Window, Plain,    "Flood-fills the area around x y: x y RGB red green blue")
OZ_COMMAND("GETLINECOUNT",  GetLineCount,  Window, Plain,    "Stores the number of lines of an edit box: id variable")
OZ_COMMAND("GETITEMCOUNT",  GetItemCount,  Window, Plain,    "Stores the number of items of a list: id variable")
OZ_COMMAND("INSERTSTRING",  InsertString,  Window, Plain,    "Inserts an item into a list: id index text")
OZ_COMMAND("DELETEITEM",    DeleteItem,    Window, Plain,    "Deletes a list item: id index")
OZ_COMMAND("GETLINE",       GetLine,       Window, Plain,    "Stores a line of an edit box: id line variable")
OZ_COMMAND("LOADIMAGE@STARTPATH", LoadImageAtStartPath, Window, Plain, "LOADIMAGE with the name after the program's folder")
OZ_COMMAND("LOADIMAGE",     LoadImage,     Window, Plain,    "Loads a picture: variable <BITMAP>|<ICON> name-variable")
OZ_COMMAND("SHOWIMAGE",     ShowImage,     Window, Plain,    "Draws a loaded picture: handle x y")
OZ_COMMAND("SHOWIMAGE@GETSCROLL", ShowImageAtGetScroll, Window, Plain, "SHOWIMAGE shifted by a bar's position: handle x y -1|-2")
OZ_COMMAND("GETAREASIZE",   GetAreaSize,   Window, Plain,    "Stores the window area's width and height")
OZ_COMMAND("GETSTATE",      GetState,      Window, Plain,    "Stores whether a check box is ticked (1) or not (0): id variable")
OZ_COMMAND("SETSTATE",      SetState,      Window, Plain,    "Ticks (1) or clears (0) a check box or radio button: id state")
OZ_COMMAND("IF",            If,            Any,    Plain,    "A condition: IF a op b THEN command, or a block up to ELSE/ENDIF")
OZ_COMMAND("ENDIF",         EndIf,         Any,    BlockEnd, "Ends a block IF")
OZ_COMMAND("ELSE",          Else,          Any,    BlockEnd, "Starts the part of a block IF run when it is false")
OZ_COMMAND("GOTO",          Goto,          Any,    Plain,    "Jumps to the line LABEL name")
OZ_COMMAND("LABEL",         Label,         Any,    Plain,    "Marks a line for GOTO")
OZ_COMMAND("GOSUB",         Gosub,         Any,    Plain,    "Runs SUB name up to RETURN")
OZ_COMMAND("RETURN",        Return,        Any,    Plain,    "Returns to the line after the last GOSUB")
OZ_COMMAND("FOR",           For,           Any,    Plain,    "A counted loop: FOR i = first TO last [STEP step]")
OZ_COMMAND("NEXT",          Next,          Any,    Plain,    "Ends a FOR loop's body: NEXT i")
OZ_COMMAND("'",             Comment,       Any,    Plain,    "A comment")
OZ_COMMAND("SETDECIMALS",   SetDecimals,   Any,    Plain,    "How many decimals numbers are written with")
OZ_COMMAND("PRINT",         Print,         Window, Plain,    "Writes text and variables at the current position")
OZ_COMMAND("DEFNUM",        DefNum,        Any,    Plain,    "Declares numeric variables and arrays")
OZ_COMMAND("DEFINT",        DefInt,        Any,    Plain,    "Declares integer variables")
OZ_COMMAND("DEFSTR",        DefStr,        Any,    Plain,    "Declares string variables and arrays")
OZ_COMMAND("DEFLSTR",       DefLStr,       Any,    Plain,    "Declares long-string variables")
OZ_COMMAND("DEFFILE",       DefFile,       Any,    Plain,    "Declares file variables")
OZ_COMMAND("FILEDIALOG",    FileDialog,    Any,    Plain,    "Asks for a file: variable title 0|1 (save|open) filter extension")
OZ_COMMAND("LOADFILEFAST",  LoadFileFast,  Any,    Plain,    "Puts a whole file into a control: name id")
OZ_COMMAND("OPENFILE",      OpenFile,      Any,    Plain,    "Opens a file: variable <READ>|<WRITE> name")
OZ_COMMAND("WRITEFILE",     WriteFile,     Any,    Plain,    "Writes a string and a line end: file variable")
OZ_COMMAND("SAVEFILEFAST",  SaveFileFast,  Any,    Plain,    "Saves a control's whole text: name id")
OZ_COMMAND("SAVEBITMAP",    SaveBitmap,    Window, Plain,    "Saves the window's picture as a 24-bit BMP: name")
OZ_COMMAND("READFILE",      ReadFile,      Any,    Plain,    "Reads the rest of a file into a long string: file variable")
OZ_COMMAND("READSTRING",    ReadString,    Any,    Plain,    "Reads one line into a string: file variable")
OZ_COMMAND("CLOSEFILE",     CloseFile,     Any,    Plain,    "Closes a file: file")
OZ_COMMAND("LET",           Assign,        Any,    Plain,    "Assigns a value: LET name = value")
OZ_COMMAND("CONVERT",       Convert,       Any,    Plain,    "Converts between text and number: CONVERT a = VAL(b) or STR$(b)")
OZ_COMMAND("SETNUMDIM",     SetNumDim,     Any,    Plain,    "Stores a number in an array element")
OZ_COMMAND("GETNUMDIM",     GetNumDim,     Any,    Plain,    "Reads an array element into a numeric variable")
OZ_COMMAND("SETSTRDIM",     SetStrDim,     Any,    Plain,    "Stores a text in a string array element")
OZ_COMMAND("GETSTRDIM",     GetStrDim,     Any,    Plain,    "Reads a string array element into a string variable")
OZ_COMMAND("PSET",          Pset,          Any,    Plain,    "Sets one pixel: x y")
OZ_COMMAND("SETPOS",        SetPos,        Any,    Plain,    "Moves the current position: x y")
OZ_COMMAND("LINETO",        LineTo,        Any,    Plain,    "Draws a line from the current position: x y")
OZ_COMMAND("LINE",          Line,          Any,    Plain,    "Draws a line: x1 y1 x2 y2 [RGB red green blue]")
OZ_COMMAND("RECT",          Rect,          Any,    Plain,    "Draws a box: left top width height [RGB edge fill]")
OZ_COMMAND("CIRCLE",        Circle,        Any,    Plain,    "Draws a circle in the front colour: x y radius")
OZ_COMMAND("ELLIPSE",       Ellipse,       Any,    Plain,    "Draws an ellipse in a box: left top width height [RGB edge fill]")
OZ_COMMAND("SUB",           SubHead,       Any,    SubHead,  "Starts a subroutine for GOSUB")
OZ_COMMAND("SUBID",         SubHead,       Any,    SubHead,  "Starts the subroutine of a control: SUBID id")
OZ_COMMAND("SUBMAUSEMOVE",  SubHead,       Any,    SubHead,  "A head the flow passes over; mouse moves run SUBMOUSEMOVE")
OZ_COMMAND("SUBMENUID",     SubHead,       Any,    SubHead,  "Starts the subroutine of a menu item: SUBMENUID id")
OZ_COMMAND("WCONTROL",      WControl,      Window, Plain,    "Makes a control: type left top width height style id")
OZ_COMMAND("BROWSE",        Browse,        Window, Plain,    "Opens the address held by a string variable in the browser")
OZ_COMMAND("BROWSEBACK",    BrowseBack,    Window, Plain,    "The browser goes back a page")
OZ_COMMAND("BROWSEFORWARD", BrowseForward, Window, Plain,    "The browser goes forward a page")
OZ_COMMAND("BROWSESTOP",    BrowseStop,    Window, Plain,    "The browser stops loading")
OZ_COMMAND("BROWSEREFRESH", BrowseRefresh, Window, Plain,    "The browser loads its page again")
OZ_COMMAND("BROWSEHOME",    BrowseHome,    Window, Plain,    "The browser opens its home page")
OZ_COMMAND("CREATEMENU",    CreateMenu,    Window, Plain,    "Makes a menu for the menu bar: integer-variable")
OZ_COMMAND("CREATEPOPUPMENU", CreatePopupMenu, Window, Plain,  "Makes a popup menu: integer-variable")
OZ_COMMAND("ADDMENUITEM",   AddMenuItem,   Window, Plain,    "Adds an item: menu id text (one word); picking it runs SUBMENUID id")
OZ_COMMAND("ADDMENU",       AddMenu,       Window, Plain,    "Inserts a popup into a menu: menu position popup title")
OZ_COMMAND("SETMENU",       SetMenu,       Window, Plain,    "Makes a menu the window's menu bar: menu")
OZ_COMMAND("ADDLVCOLUMN",   AddLvColumn,   Window, Plain,    "Adds a list-view column: id column heading")
OZ_COMMAND("ADDLVITEM",     AddLvItem,     Window, Plain,    "Adds a list-view row: id row text")
OZ_COMMAND("ADDLVTEXT",     AddLvText,     Window, Plain,    "Sets a list-view cell: id row column text")
OZ_COMMAND("GETLVTEXT",     GetLvText,     Window, Plain,    "Stores a list-view cell's text: id row column variable")
OZ_COMMAND("GETLVSELECTED", GetLvSelected, Window, Plain,    "Stores the selected list-view row, -1 for none: id variable")
OZ_COMMAND("LVCOLUMNHSIZE", LvColumnHSize, Window, Plain,    "Sets a list-view column's width: id column width")
OZ_COMMAND("CLEARCONTROL",  ClearControl,  Window, Plain,    "Empties a control's text: id")
OZ_COMMAND("CONTROLCOLOR",  ControlColor,  Window, Plain,    "A control's colours: id RGB red green blue red2 green2 blue2")
OZ_COMMAND("SETTEXT",       SetText,       Window, Plain,    "Sets a control's text: id \"text\", (expression) or variable")
OZ_COMMAND("GETLONGTEXT",   GetLongText,   Window, Plain,    "Stores a control's whole text in a long string: id variable")
OZ_COMMAND("SETLONGSTRING", SetLongString, Any,    Plain,    "Copies a long string: SETLONGSTRING a = b, or = <NULL$>")
OZ_COMMAND("SETTEXT@STARTPATH", SetTextAtStartPath, Window, Plain, "Sets a control's text to the start folder and a text: id text [& variable]")
OZ_COMMAND("MAINFONT",      MainFont,      Window, Plain,    "PRINT's font: size weight 0|<ITALIC>|<UNDERLINE> \"face\"")
OZ_COMMAND("CONTROLFONT",   ControlFont,   Window, Plain,    "A control's font: id size weight flag \"face\"")
OZ_COMMAND("CONTROLNOTIFY", ControlNotify, Window, Plain,    "Reports Tab and Enter, and list double clicks: id tab enter 0|<LBDCLICK>|<SELCHANGED>")
OZ_COMMAND("ADDSTRING",     AddString,     Window, Plain,    "Adds an item to a list or combo box: id text")
OZ_COMMAND("GETSTRING",     GetString,     Window, Plain,    "Stores a list item's text: id index variable")
OZ_COMMAND("GETSELECTED",   GetSelected,   Window, Plain,    "Stores the selected item's index, -1 for none: id variable")
OZ_COMMAND("GETSCROLLPOSITION", GetScrollPosition, Window, Plain, "Stores a scroll bar's position (-1, -2: the window's): id variable")
OZ_COMMAND("GETTHUMBPOSITION", GetThumbPosition, Window, Plain,  "Stores a scroll bar's dragged thumb position: id variable")
OZ_COMMAND("SETSCROLLRANGE", SetScrollRange, Window, Plain,     "Sets a scroll bar's range, its position to min: id min max")
OZ_COMMAND("SETHORIZONTALW", SetHorizontalW, Window, Plain,     "How far a list scrolls sideways: id width")
OZ_COMMAND("FILETOLISTBOX", FileToListBox, Window, Plain,    "Puts a file's lines first in a list: id name")
OZ_COMMAND("LISTBOXTOFILE", ListBoxToFile, Window, Plain,    "Writes a list's items as lines: id name")
OZ_COMMAND("LBRESETCONTENT", LbResetContent, Window, Plain,   "Empties a list: id")
OZ_COMMAND("COPYFILE",      CopyFile,      Any,    Plain,    "Copies a file over another: from to")
OZ_COMMAND("MESSAGEBOX",    MessageBox,    Any,    Plain,    "Shows a message box: \"caption\" & \"text\"")
OZ_COMMAND("STOP",          Stop,          Any,    Plain,    "Ends the run with \"Message:Program STOP!\"")
OZ_COMMAND("MOUSEMOVE",     MouseMove,     Any,    Plain,    "Whether mouse moves reach SUBMOUSEMOVE (1) or not (0)")
OZ_COMMAND("CLOSEWIN",      CloseWin,      Window, Plain,    "Closes the script window")
OZ_COMMAND("ENDSUB",        EndSub,        Any,    Plain,    "Ends an event subroutine")
OZ_COMMAND("WAIT",          Wait,          Any,    Plain,    "Ends the main program; from here on events run their subroutines")
OZ_COMMAND("",              Assign,        Any,    Implicit, "A line without a command word: name = value")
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
