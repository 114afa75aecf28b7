/*
 * Wires two menu commands to the editor: Find Next repeats the find box's search, or opens the box
 * when it has no search text yet, and Go to Line asks for a line number and moves the caret there.
 * The lambdas hold references to the session, window and find box, so those must outlive the
 * window's actions.
 */
#include "ide/editor/navigation.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLineEdit>

#include "ide/editor/find_box.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/editor/script_editor.h"
#include "ide/documents/session.h"

namespace oz::ide {

void AttachNavigation(Session& s, FindBox& find) {
  IdeWindow& w = s.window;
  QObject::connect(w.MenuAction(menu::FindNext), &QAction::triggered, &w, [&find] {
    if (find.SearchText().text().isEmpty()) find.Open();  // nothing searched yet
    else find.Find();
  });
  QObject::connect(w.MenuAction(menu::GoToLine), &QAction::triggered, &w, [&s, &w] {
    QsciScintilla& editor = w.Editor();
    // The caret's line comes back 0-based; the prompt offers it as line + 1, with the line count
    // as the upper bound.
    int line = 0, index = 0;
    editor.getCursorPosition(&line, &index);
    const int lines = editor.lines();
    const int chosen = s.prompts.AskNumber(&w, Tr(text::kGoToLineTitle),
                                           Tr(text::kGoToLineLabel).arg(lines), line + 1, lines);
    // A result below 1 leaves the caret where it is.
    if (chosen < 1) return;
    editor.setCursorPosition(qMin(chosen, lines) - 1, 0);
    editor.ensureLineVisible(chosen - 1);
    editor.setFocus();
  });
}

}  // namespace oz::ide
