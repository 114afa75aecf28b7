/*
 * Connects the IDE window's About, Info, Web Site and Print actions to a session. About and Info
 * both show the about box. Web Site asks the prompts to open the page, and shows a status note if
 * that fails. Print sends the run buffer's text to a printer the user picks. AboutText builds the
 * box from the translated lines plus the build version.
 */
#include "ide/info_commands.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

#include "base/version.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/documents/session.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {


void About(Session& s) {
  s.prompts.Inform(nullptr, Tr(text::kAboutTitle), AboutText());
}

void Print(Session& s) {
  QPrinter printer;
  // If the user cancels the printer choice, the function returns here and nothing is printed.
  if (!s.prompts.ChoosePrinter(&s.window, printer)) return;
  // The run buffer: the text of the last run, save, open or tab switch.
  QTextDocument doc(s.window.RunBuffer().toPlainText());
  // The document gets the run buffer's font, so the printout uses that font rather than the
  // document's default.
  doc.setDefaultFont(s.window.RunBuffer().font());
  doc.print(&printer);
}

}  // namespace

QString AboutText() {
  QStringList lines;
  for (const char* line : text::kAboutLines) lines << Tr(line);
  lines << Tr(text::kVersionLine).arg(QString::fromLatin1(kVersion));
  lines << Tr(text::kAuthorLine).arg(Tr(text::kAuthor));
  return lines.join(QLatin1Char('\n'));
}

void AttachInfoCommands(Session& s) {
  IdeWindow& w = s.window;
  // The lambdas keep a pointer to the session and dereference it each time an action fires, so the
  // session must outlive the window's actions.
  Session* session = &s;
  // The window is each connection's context object, so the connections are dropped when the window
  // is destroyed.
  auto on = [&w](QAction* a, auto f) { QObject::connect(a, &QAction::triggered, &w, f); };
  on(w.MenuAction(menu::About), [session] { About(*session); });
  on(w.ToolAction(tool::Info), [session] { About(*session); });
  on(w.ToolAction(tool::WebSite), [session] {
    if (!session->prompts.OpenUrl(Tr(text::kWebPage)))
      session->window.Status().ShowNote(Tr(text::kCannotOpenPage).arg(Tr(text::kWebPage)));
  });
  on(w.ToolAction(tool::Print), [session] { Print(*session); });
}

}  // namespace oz::ide
