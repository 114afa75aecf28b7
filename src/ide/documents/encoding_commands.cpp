#include "ide/documents/encoding_commands.h"

#include <QAction>

#include "gui/qt_text.h"
#include "ide/documents/session.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/status_bar.h"

namespace oz::ide {

EncodingCommands::EncodingCommands(Session& session, Prompts& prompts) : s_(session), prompts_(prompts) {
  IdeWindow& w = s_.window;
  w.Editor().beyondLatin1 = [this](const QString& character) { return MayTake(character); };
  connect(w.MenuAction(menu::ConvertToUtf8), &QAction::triggered, this, [this] { Convert(TextEncoding::Utf8); });
  connect(w.MenuAction(menu::ConvertToLatin1), &QAction::triggered, this, [this] { Convert(TextEncoding::Latin1); });
  connect(&s_, &Session::encodingChanged, this, [this](TextEncoding e) { EnableItems(e); });
  EnableItems(s_.Encoding());
}

void EncodingCommands::EnableItems(TextEncoding current) {
  s_.window.MenuAction(menu::ConvertToUtf8)->setEnabled(current != TextEncoding::Utf8);
  s_.window.MenuAction(menu::ConvertToLatin1)->setEnabled(current != TextEncoding::Latin1);
}

bool EncodingCommands::Convert(TextEncoding to) {
  IdeWindow& w = s_.window;
  const QString name = s_.Label(s_.CurrentIndex());
  if (!s_.ConvertTo(to)) {
    const QByteArray bytes = EditorBytes(w.Editor());
    const QString first = ScriptEditor::FirstWithoutByte(QString::fromUtf8(bytes));
    prompts_.Warn(&w, Tr(text::kEncodingTitle), Tr(text::kCannotConvertToLatin1).arg(name, first));
    return false;
  }
  w.Status().ShowNote(Tr(text::kConverted).arg(name, QString::fromLatin1(EncodingName(to))));
  return true;
}

bool EncodingCommands::MayTake(const QString& character) {
  Document& d = s_.Current();
  IdeWindow& w = s_.window;
  if (!d.keepLatin1) {
    if (prompts_.AskYesNo(&w, Tr(text::kEncodingTitle),
                          Tr(text::kConvertForCharacter).arg(s_.Label(s_.CurrentIndex()), character)))
      return Convert(TextEncoding::Utf8);
    d.keepLatin1 = true;
  }
  w.Status().ShowNote(Tr(text::kNotInLatin1).arg(character));
  return false;
}

}  // namespace oz::ide
