// The IDE's open texts: one document per tab, each with its own text, undo
// history, caret, selection, scroll position, modified state and marks,
// kept while other tabs are shown (the one editor shows one document at a
// time).  A document belongs to a file by its absolute path, or to none
// ("*New").  The session also holds the steps the commands share: loading
// and saving (whole or not at all, never over a newer file without asking),
// the run buffer (the bytes a run executes), and the guard that never lets
// unsaved text go without asking.  Features listen to its signals.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "ide/documents/document.h"

namespace oz::ide {

class IdeWindow;
class Prompts;
class ScriptRunner;

class Session final : public QObject {
  Q_OBJECT

 public:
  Session(IdeWindow& window, Prompts& prompts, ScriptRunner& runner);
  ~Session() override;

  IdeWindow& window;
  Prompts& prompts;
  ScriptRunner& runner;

  // The documents, in tab order.
  int Count() const { return int(docs_.size()); }
  int CurrentIndex() const { return current_; }
  const Document& Doc(int index) const { return *docs_[size_t(index)]; }
  // The document of `path` (compared as the same file on disk); -1 if none.
  int Find(const QString& path) const;
  // Whether document `index` has changes not saved.
  bool Modified(int index) const;
  // Document `index`'s text as it stands.
  QByteArray Bytes(int index) const;
  // The line the caret stands on in document `index` (0-based).
  int CaretLine(int index) const;
  // What its tab shows: the file's name as the language has it (up to its
  // first "."), with as much of the rest as tells two equal names apart,
  // or "*New".
  QString Label(int index) const;

  // A new "*New" document after the last, shown.
  void NewDocument();
  // Shows document `index`.  The document left keeps everything; if it
  // belongs to a loaded file, its text is saved there first, as switching
  // tabs always did.
  void SwitchTo(int index);
  // Closes document `index`; false when the user kept its unsaved changes.
  // Closing the last one leaves one empty "*New".
  bool Close(int index);
  // Every document may go (quitting): each with changes is asked about.
  bool MayCloseAll();
  // Shows the file's document, reading it into a new one (or into an empty,
  // untouched "*New") if it is not open yet.  False, with the reason told,
  // when it cannot be read.
  bool OpenFile(const QString& path);
  // The current document's text is replaced by the file's again (reload).
  bool LoadFileIntoEditor(const QString& path);
  // Shows `bytes` as an unsaved text: in the document of `path` if that is
  // open, otherwise in a new one that belongs to `path` (none if empty).
  void ShowUnsavedText(const QByteArray& bytes, const QString& path);

  const QString& CurrentPath() const { return Doc(current_).path; }
  // Gives the current document a file (after Save As): the title, status
  // part 0 and the tab follow.
  void SetCurrentPath(const QString& path);
  bool Loaded() const { return Doc(current_).loaded; }
  void SetLoaded(bool loaded);
  const QByteArray& RunBytes() const { return runBytes_; }

  // How the current document's bytes are read (document.h).
  TextEncoding Encoding() const { return Doc(current_).encoding; }
  Document& Current() { return Cur(); }
  // Rewrites the current text in `to`, as one change that cannot be undone
  // (its bytes differ throughout), the caret kept where it was.  False,
  // with nothing changed, when some character has no form in `to`.
  bool ConvertTo(TextEncoding to);

  // Shared steps.
  void ResetInterpreter();
  void EmptyRunBuffer();
  void CopyEditorToRunBuffer();
  // The text's line count into status part 1.
  void UpdateCounts();
  // The editor's bytes into `path`, whole or not at all; false, with the
  // reason told, when that fails or the user would not write over a newer
  // file (the text stays, marked modified).  With `becomesItsFile` the
  // current document belongs to `path` from then on (Save As).
  bool SaveEditorTo(const QString& path, bool becomesItsFile = false);
  // Saves to `CurrentPath` without asking, if there is one.
  bool AutoSave();
  // Before the current document's text goes: if it has changes never
  // saved, asks "Save changes to NAME?"; false when the user cancels (or
  // the save fails).
  bool MayDiscardEditorText();
  // Announces that the current text was replaced or saved as a whole.
  void TextReplaced() { emit textReplaced(); }

 signals:
  void documentOpened(int index);
  // The current document is about to be put away for another.
  void documentLeaving(int index);
  void documentClosed(int index);
  void documentSwitched(int index);
  // A document's label or modified mark changed.
  void labelsChanged();
  void pathChanged(const QString& path);
  // The current text was replaced (loaded, reloaded, a copy opened) or
  // saved: what is worked out from it is out of date.
  void textReplaced();
  // The current document's encoding is another (switched, loaded, converted).
  void encodingChanged(TextEncoding encoding);
  // A file was opened or saved (for the recent files).
  void fileUsed(const QString& path);
  // Just before a run starts (for the recovery copy).
  void aboutToRun();

 private:
  Document& Cur() { return *docs_[size_t(current_)]; }
  // The editor reads the current document in its encoding.
  void ApplyEncoding();
  // The file's bytes; false, with the reason told, when it cannot be read.
  bool ReadOrWarn(const QString& path, QByteArray& bytes);
  // Whether the text shown is an empty "*New" nobody has touched, which a
  // file or a copy may take over instead of opening a tab of its own.
  bool ShowsEmptyNew() const;
  // `bytes` become the current document's text, as its file's (`saved`)
  // or as changes not saved yet; everything that shows the text follows.
  void PutText(const QByteArray& bytes, bool saved);
  void ShowDocument(int index);
  void KeepView();
  void ShowPathEverywhere();
  void Watch();
  void FileChanged(const QString& path);
  // Whether the file at `path` may be written: it holds what this IDE last
  // read or wrote there, or the user agrees to write over what another
  // program put there.
  bool MayWriteOver(const QString& path, const Document& doc);

  std::vector<std::unique_ptr<Document>> docs_;
  int current_ = 0;
  QByteArray runBytes_;
  QFileSystemWatcher watcher_;
};

// The file's name without its folder and from its first "." on, as tabs
// show it.
QString BaseName(const QString& path);

}  // namespace oz::ide
