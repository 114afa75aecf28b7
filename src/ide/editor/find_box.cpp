/*
 * Builds the always-on-top find window and runs one Scintilla search per call. The two direction
 * boxes act as a pair through Direction, and Flags turns the other two boxes into search flags.
 * Find starts from the selection, searches forward or backward, and then either scrolls to the
 * match or tells the user nothing matched.
 */
#include "ide/editor/find_box.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"
#include "ide/prompts.h"
#include "ide/documents/session.h"

namespace oz::ide {

namespace {

// Makes one 90 by 20 check box at a fixed spot. Its object name allows lookup, and its accessible
// name is its translated label.
QCheckBox* Check(QWidget* parent, const char* label, const char* name, int x, int y) {
  auto* box = new QCheckBox(Tr(label), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(Tr(label));
  box->setGeometry(x, y, 90, 20);
  return box;
}
}  // namespace

FindBox::FindBox(Session& session)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint), s_(session) {
  setObjectName(QStringLiteral("FindBox"));
  setWindowTitle(Tr(text::kFindTitle));
  setFixedSize(318, 136);
  auto* label = new QLabel(Tr(text::kSearchFor), this);
  label->setGeometry(10, 8, 70, 20);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("SearchText"));
  edit_->setAccessibleName(Tr(text::kSearchFor));
  edit_->setGeometry(10, 25, 220, 20);
  label->setBuddy(edit_);
  find_ = new QPushButton(Tr(text::kFind), this);
  find_->setObjectName(QStringLiteral("Find"));
  find_->setToolTip(Tr(text::kFind));
  find_->setGeometry(240, 24, 70, 22);
  // This is the default button, so pressing Enter in the search field runs Find.
  find_->setDefault(true);
  forward_ = Check(this, text::kFindWord, "FindWord", 14, 55);
  backward_ = Check(this, text::kFindMatch, "FindMatch", 14, 75);
  whole_ = Check(this, text::kWholeOnly, "WholeOnly", 14, 95);
  matchCase_ = Check(this, text::kMatchOnly, "MatchOnly", 14, 115);

  connect(forward_, &QCheckBox::clicked, this, [this] { Direction(true); });
  connect(backward_, &QCheckBox::clicked, this, [this] { Direction(false); });
  connect(find_, &QPushButton::clicked, this, [this] { Find(); });
  Direction(true);
}

void FindBox::Direction(bool forward) {
  forward_->setChecked(forward);
  backward_->setChecked(!forward);
  // Exactly one direction box stays checked, and Whole only can be ticked only while searching
  // forward.
  whole_->setEnabled(forward);
}

void FindBox::Open() {
  // Every opening starts forward again, and the box is centred on the primary screen's free area
  // once shown.
  Direction(true);
  show();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  raise();
  activateWindow();
  edit_->setFocus();
}

int FindBox::Flags() const {
  int flags = QsciScintillaBase::SCFIND_REGEXP;
  // Each check replaces the flags instead of adding to them. With both Whole only and Match only
  // ticked, the result is SCFIND_MATCHCASE alone.
  if (whole_->isChecked()) flags = QsciScintillaBase::SCFIND_WHOLEWORD;
  if (matchCase_->isChecked()) flags = QsciScintillaBase::SCFIND_MATCHCASE;
  return flags;
}

bool FindBox::Find() {
  using Sci = QsciScintillaBase;
  QsciScintilla& ed = s_.window.Editor();
  const bool forward = forward_->isChecked();
  // A forward search starts at the selection's end and a backward one at its start, so a repeated
  // search steps past the match just selected. With 10 to 15 selected, a forward search begins at
  // 15.
  const long start = ed.SendScintilla(forward ? Sci::SCI_GETSELECTIONEND : Sci::SCI_GETSELECTIONSTART);
  ed.SendScintilla(Sci::SCI_SETANCHOR, static_cast<unsigned long>(start));
  ed.SendScintilla(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(start));
  ed.SendScintilla(Sci::SCI_SEARCHANCHOR);
  // The search text as the editor holds text; a Latin-1 text holds no
  // character Latin-1 lacks, so such a search finds nothing.
  const QString wanted = edit_->text();
  const QByteArray needle = EditorTextBytes(ed, wanted);
  // A non-UTF-8 editor holds only Latin-1, so a search text with any other character is skipped
  // and counts as no match.
  const bool holdable = ed.isUtf8() || ScriptEditor::FirstWithoutByte(wanted).isEmpty();
  const long found = holdable ? ed.SendScintilla(forward ? Sci::SCI_SEARCHNEXT : Sci::SCI_SEARCHPREV,
                                                 static_cast<unsigned long>(Flags()), needle.constData())
                              : -1;
  if (found >= 0) {
    ed.SendScintilla(Sci::SCI_SCROLLCARET);
    return true;
  }
  const bool wasOpen = isVisible();  // Find Next searches with the box closed
  // The box is hidden while the note is shown and comes back only if it was open before.
  hide();
  s_.prompts.Inform(&s_.window, Tr(text::kSearchTitle), Tr(text::kNoMatches));
  if (wasOpen) show();
  return false;
}

}  // namespace oz::ide
