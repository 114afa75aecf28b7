/*
 * Connects the window's Undo, Cut, Copy and Paste actions to the matching QsciScintilla slots, and
 * Redo, which only the menu has, to redo. The connections do all the work, and nothing else is
 * kept.
 */
#include "ide/editor/edit_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>

#include "ide/ide_commands.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"

namespace oz::ide {

void AttachEditCommands(IdeWindow& ide) {
  QsciScintilla* editor = &ide.Editor();
  const struct {
    int menuNumber, toolNumber;
    void (QsciScintilla::*act)();
  } commands[] = {
      {menu::Undo, tool::Undo, &QsciScintilla::undo},
      {menu::Cut, tool::Cut, &QsciScintilla::cut},
      {menu::Copy, tool::Copy, &QsciScintilla::copy},
      {menu::Paste, tool::Paste, &QsciScintilla::paste},
  };
  for (const auto& c : commands) {
    // Each row drives two actions, its menu entry and its toolbar button, so either one calls the
    // same slot.
    for (QAction* a : {ide.MenuAction(c.menuNumber), ide.ToolAction(c.toolNumber)})
      QObject::connect(a, &QAction::triggered, editor, c.act);
  }
  QObject::connect(ide.MenuAction(menu::Redo), &QAction::triggered, editor, &QsciScintilla::redo);
}

}  // namespace oz::ide
