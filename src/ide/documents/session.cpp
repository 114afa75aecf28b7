/*
 * Keeps one Document record per tab and swaps them through the single editor: ShowDocument stores
 * the leaving tab's state with KeepView, hands the editor the next record's text and restores its
 * selection and scroll. For the current tab the editor itself answers (modified state, bytes,
 * caret), while other tabs answer from what KeepView stored when they were left. Loading runs
 * through ReadOrWarn and PutText, saving through MayWriteOver and SaveEditorTo, and both record
 * the file's bytes in onDisk, against which FileChanged and MayWriteOver tell another program's
 * writes from this IDE's own. The file watcher is rebuilt from every document's path whenever
 * paths or files change.
 */
#include "ide/documents/session.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>

#include "gui/qt_text.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/editor/script_editor.h"
#include "ide/run/script_runner.h"
#include "ide/editor/script_text.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {

using Sci = QsciScintillaBase;


// The same file on disk, whatever path led to it.
QString SameFileKey(const QString& path) {
  // canonicalFilePath is empty for a file that does not exist yet, so such a path falls back to
  // its cleaned absolute form; "x/../a.obx" and "a.obx" in the same folder give one key either
  // way.
  const QFileInfo f(path);
  const QString canonical = f.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(f.absoluteFilePath()) : canonical;
}

}  // namespace

// Everything from the first "." on is dropped: "/s/main.test.obx" gives "main", a name without "."
// stays whole, and ".obx" gives an empty name.
QString BaseName(const QString& path) { return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0); }

// The first record wraps the document the editor already shows, so current_ 0 names a real
// document before ApplyEncoding reads it.
Session::Session(IdeWindow& w, Prompts& p, ScriptRunner& r) : window(w), prompts(p), runner(r) {
  // The editor's own first document is the first tab's.
  auto first = std::make_unique<Document>();
  first->text = window.Editor().document();
  docs_.push_back(std::move(first));
  // Only the shown document reports its modified mark through the editor, which is why this one
  // connection is enough for every tab's label.
  connect(&window.Editor(), &QsciScintilla::modificationChanged, this, [this] { emit labelsChanged(); });
  ApplyEncoding();
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &Session::FileChanged);
}

Session::~Session() {
  // Every document is put away before it goes, so that each is freed.
  window.Editor().setDocument(QsciDocument());
}

int Session::Find(const QString& path) const {
  // A "*New" document has no path, so an empty path never matches one of them.
  if (path.isEmpty()) return -1;
  const QString key = SameFileKey(path);
  for (int i = 0; i < Count(); ++i)
    if (!Doc(i).path.isEmpty() && SameFileKey(Doc(i).path) == key) return i;
  return -1;
}

bool Session::Modified(int index) const {
  // The record's modified flag is only brought up to date by KeepView when a tab is left, so the
  // current tab asks the editor.
  return index == current_ ? window.Editor().isModified() : Doc(index).modified;
}

QByteArray Session::Bytes(int index) const {
  // Another tab answers with what KeepView kept, which holds bytes only if that tab had unsaved
  // changes when it was left.
  return index == current_ ? EditorBytes(window.Editor()) : Doc(index).kept;
}

int Session::CaretLine(int index) const {
  if (index != current_) return Doc(index).caretLine;
  int line = 0, column = 0;
  window.Editor().getCursorPosition(&line, &column);
  return line;
}

QString Session::Label(int index) const {
  const QString& path = Doc(index).path;
  if (path.isEmpty()) return Tr(text::kNewTab);
  // The language's short name, unless another open file has it too.
  const QFileInfo me(path);
  bool sameBase = false, sameName = false, sameFolderName = false;
  for (int i = 0; i < Count(); ++i) {
    const QString& other = Doc(i).path;
    if (i == index || other.isEmpty()) continue;
    const QFileInfo them(other);
    sameBase |= BaseName(other) == BaseName(path);
    sameName |= them.fileName() == me.fileName();
    sameFolderName |= them.fileName() == me.fileName() && them.dir().dirName() == me.dir().dirName();
  }
  // With /a/x/main.obx and /b/y/main.obx open the label is "main.obx — x"; with /a/x/main.obx and
  // /b/x/main.obx it is "main.obx — /a/x"; with main.obx beside main.txt it is "main.obx".
  if (!sameBase) return BaseName(path);
  if (!sameName) return me.fileName();
  const QString folder = sameFolderName ? QDir::toNativeSeparators(me.absolutePath()) : me.dir().dirName();
  return me.fileName() + QStringLiteral(" \u2014 ") + folder;
}

void Session::KeepView() {
  // Does nothing when current_ names no document.
  if (current_ < 0 || current_ >= Count()) return;
  QsciScintilla& ed = window.Editor();
  Document& d = Cur();
  d.modified = ed.isModified();
  d.kept = d.modified ? EditorBytes(ed) : QByteArray();
  // Positions are Scintilla byte positions; the caret's line is worked out now so CaretLine can
  // answer without the editor showing this document.
  d.caret = ed.SendScintilla(Sci::SCI_GETCURRENTPOS);
  d.anchor = ed.SendScintilla(Sci::SCI_GETANCHOR);
  d.caretLine = int(ed.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(d.caret)));
  d.firstLine = int(ed.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
  d.xOffset = int(ed.SendScintilla(Sci::SCI_GETXOFFSET));
}

void Session::ShowDocument(int index) {
  if (index < 0 || index >= Count()) return;
  QsciScintilla& ed = window.Editor();
  // Showing the current index again skips the swap and only refreshes the title, status parts, run
  // buffer and signals, which Close and ShowUnsavedText rely on.
  if (index != current_) {
    // Emitted before anything changes, so listeners still see the old text in the editor.
    emit documentLeaving(current_);
    KeepView();
    // The leaving record is flagged while it is still current; the flag tested below is the
    // arriving record's, so a document never put away is not released.
    Cur().putAway = true;
    current_ = index;
    ed.setDocument(Cur().text);
    // The editor keeps a document it puts away alive with a reference of its
    // own, and does not give it back when the document is shown again: it is
    // given back here, so that each document is freed when it is closed.
    if (Cur().putAway)
      ed.SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, ed.SendScintillaPtrResult(Sci::SCI_GETDOCPOINTER));
    ApplyEncoding();
    const Document& d = Cur();
    // The saved selection and scroll are restored only after ApplyEncoding has set how the editor
    // reads the bytes.
    ed.SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(d.anchor), d.caret);
    ed.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(d.firstLine));
    ed.SendScintilla(Sci::SCI_SETXOFFSET, static_cast<unsigned long>(d.xOffset));
  }
  ShowPathEverywhere();
  CopyEditorToRunBuffer();
  UpdateCounts();
  window.setWindowModified(ed.isModified());
  emit documentSwitched(current_);
  emit textReplaced();
  emit labelsChanged();
}

void Session::ShowPathEverywhere() {
  const Document& d = Doc(current_);
  window.SetTitlePath(d.path);
  window.Status().SetPart(0, Tr(text::kLocation) + d.path);
  window.Status().SetPart(2, Tr(text::kLoad) + QStringLiteral(" %1").arg(d.loaded ? 1 : 0));
}

void Session::NewDocument() {
  docs_.push_back(std::make_unique<Document>());
  const int index = Count() - 1;
  // The tab is announced before it is shown, so the switch signals name an index that already
  // exists.
  emit documentOpened(index);
  ShowDocument(index);
  Watch();
}

void Session::SwitchTo(int index) {
  if (index < 0 || index >= Count() || index == current_) return;
  // A loaded file's changes go to its file on a switch, as they always did;
  // if they cannot (or the user would not write over a newer file), they
  // stay in the document all the same.
  if (Cur().loaded && window.Editor().isModified()) AutoSave();
  ShowDocument(index);
}

bool Session::Close(int index) {
  if (index < 0 || index >= Count()) return false;
  if (Modified(index)) {
    // The user sees what the question is about.
    ShowDocument(index);
    if (!MayDiscardEditorText()) return false;
  }
  // Closing the only tab first adds a fresh "*New", so there is always another document to show.
  if (Count() == 1) {
    docs_.push_back(std::make_unique<Document>());
    emit documentOpened(1);
  }
  // The last tab left is shown, as closing always did.
  if (index == current_) ShowDocument(index == Count() - 1 ? Count() - 2 : Count() - 1);
  docs_.erase(docs_.begin() + index);
  if (current_ > index) --current_;
  emit documentClosed(index);
  // Same index as current_, so this only refreshes everything that shows the current document.
  ShowDocument(current_);
  Watch();
  return true;
}

bool Session::MayCloseAll() {
  for (int i = 0; i < Count(); ++i) {
    if (!Modified(i)) continue;
    ShowDocument(i);
    // Stops at the first refusal, leaving that document shown; documents asked about before it
    // stay as they were answered.
    if (!MayDiscardEditorText()) return false;
  }
  return true;
}

bool Session::ReadOrWarn(const QString& path, QByteArray& bytes) {
  QString error;
  if (ReadScriptFile(path, bytes, error)) return true;
  prompts.Warn(&window, Tr(text::kCannotOpenTitle), Tr(text::kCannotOpen).arg(path, error));
  return false;
}

bool Session::ShowsEmptyNew() const {
  // All three are needed: a "*New" with typed and undone text is unmodified but not empty.
  return Doc(current_).path.isEmpty() && !window.Editor().isModified() && window.Editor().length() == 0;
}

void Session::ApplyEncoding() {
  const TextEncoding e = Cur().encoding;
  // The editor knows only UTF-8 or not; the encoding's name goes to status part 3.
  window.Editor().setUtf8(e == TextEncoding::Utf8);
  window.Status().SetPart(3, QString::fromLatin1(EncodingName(e)));
  emit encodingChanged(e);
}

bool Session::ConvertTo(TextEncoding to) {
  QsciScintilla& ed = window.Editor();
  const TextEncoding from = Cur().encoding;
  if (from == to) return true;
  const QByteArray bytes = EditorBytes(ed);
  auto decode = [from](const QByteArray& b) {
    return from == TextEncoding::Utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b);
  };
  const QString all = decode(bytes);
  bool lost = false;
  const std::string converted = FromQt(all, to, &lost);
  // Checked before anything is touched, so a character with no form in `to` leaves text, caret and
  // encoding as they were.
  if (lost) return false;
  // Where the caret and anchor stand, counted in characters.
  auto characters = [&](long position) { return decode(bytes.left(qsizetype(position))).size(); };
  const long caret = ed.SendScintilla(Sci::SCI_GETCURRENTPOS), anchor = ed.SendScintilla(Sci::SCI_GETANCHOR);
  const qsizetype caretChars = characters(caret), anchorChars = characters(anchor);
  const long firstLine = ed.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
  auto position = [&](qsizetype chars) {
    return static_cast<unsigned long>(FromQt(all.left(chars), to).size());
  };
  // The new encoding is applied before the new bytes go in, so the editor reads them the way they
  // were written.
  Cur().encoding = to;
  ApplyEncoding();
  SetEditorBytes(ed, QByteArray(converted.data(), qsizetype(converted.size())));
  ed.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
  ed.setModified(true);
  ed.SendScintilla(Sci::SCI_SETSEL, position(anchorChars), long(position(caretChars)));
  ed.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(firstLine));
  CopyEditorToRunBuffer();
  emit textReplaced();
  return true;
}

void Session::PutText(const QByteArray& bytes, bool saved) {
  // The encoding is worked out from the bytes themselves each time a text is put in.
  Cur().encoding = EncodingOf(std::string_view(bytes.constData(), size_t(bytes.size())));
  Cur().keepLatin1 = false;
  ApplyEncoding();
  SetEditorBytes(window.Editor(), bytes);
  if (saved) {
    window.Editor().setModified(false);
    // Only a saved text records onDisk; unsaved text leaves the record of the file as it was.
    Cur().onDisk = bytes;
  } else {
    window.Editor().setModified(true);
  }
  ShowPathEverywhere();
  CopyEditorToRunBuffer();
  UpdateCounts();
  // The path may have just been set, so the watch is rebuilt.
  Watch();
  emit pathChanged(CurrentPath());
  emit textReplaced();
  emit labelsChanged();
}

bool Session::OpenFile(const QString& chosen) {
  // Made absolute first so the lookup and the stored path agree with what Find compares.
  const QString path = QFileInfo(chosen).absoluteFilePath();
  if (const int open = Find(path); open >= 0) {
    SwitchTo(open);
    emit fileUsed(Doc(open).path);
    return true;
  }
  QByteArray bytes;
  if (!ReadOrWarn(path, bytes)) return false;
  // An empty, untouched "*New" takes the file; otherwise it gets a tab.
  if (!ShowsEmptyNew()) NewDocument();
  Cur().loaded = true;
  Cur().path = path;
  PutText(bytes, true);
  // Emptied after PutText so undo cannot bring back what the tab held before the file.
  window.Editor().SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
  emit fileUsed(path);
  return true;
}

bool Session::LoadFileIntoEditor(const QString& path) {
  QByteArray bytes;
  if (!ReadOrWarn(path, bytes)) return false;
  PutText(bytes, true);
  return true;
}

void Session::ShowUnsavedText(const QByteArray& bytes, const QString& path) {
  if (const int open = Find(path); open >= 0) {
    ShowDocument(open);
  } else {
    if (!ShowsEmptyNew()) NewDocument();
    if (!path.isEmpty()) {
      QByteArray onDisk;
      QString error;
      // The document counts as loaded only when its file can be read now; onDisk is set either way
      // (empty on failure) for the later overwrite checks.
      Cur().loaded = ReadScriptFile(path, onDisk, error);
      Cur().onDisk = onDisk;
      Cur().path = QFileInfo(path).absoluteFilePath();
    }
  }
  PutText(bytes, false);
}

void Session::SetCurrentPath(const QString& path) {
  Cur().path = path;
  ShowPathEverywhere();
  Watch();
  emit pathChanged(path);
  emit labelsChanged();
}

void Session::SetLoaded(bool loaded) {
  Cur().loaded = loaded;
  ShowPathEverywhere();
}

void Session::Watch() {
  // Rebuilt from scratch: every path of every document, minus files that do not exist.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  for (const auto& d : docs_)
    if (!d->path.isEmpty() && QFileInfo::exists(d->path)) watcher_.addPath(d->path);
}

void Session::FileChanged(const QString& changed) {
  const int index = Find(changed);
  if (index < 0) return;
  QByteArray onDisk;
  QString error;
  // Our own saves, and an editor that saves by renaming (the watch lapses).
  if (!ReadScriptFile(changed, onDisk, error) || onDisk == Doc(index).onDisk) {
    Watch();
    return;
  }
  const QString name = Doc(index).path;
  const bool changedHere = Modified(index);
  // The document is shown first so the user sees the text the question is about.
  if (index != current_) ShowDocument(index);
  const QString question = Tr(changedHere ? text::kChangedOnDiskKeep : text::kChangedOnDisk).arg(name);
  if (prompts.AskYesNo(&window, Tr(text::kChangedOnDiskTitle), question)) LoadFileIntoEditor(name);
  // Kept as it is here, its record of the disk unchanged: saving asks before
  // writing over the newer file.
  Watch();
}

void Session::ResetInterpreter() { runner.Reset(); }

void Session::EmptyRunBuffer() {
  runBytes_.clear();
  window.RunBuffer().clear();
}

void Session::CopyEditorToRunBuffer() {
  // runBytes_ holds the editor's raw bytes; the run buffer widget only shows them decoded.
  runBytes_ = EditorBytes(window.Editor());
  window.RunBuffer().setPlainText(ToQt(std::string_view(runBytes_.constData(), size_t(runBytes_.size()))));
}

void Session::UpdateCounts() {
  window.Status().SetPart(1, Tr(text::kLines) + QStringLiteral(" %1").arg(window.Editor().lines()));
}

bool Session::MayWriteOver(const QString& path, const Document& doc) {
  // Checks only a save onto the document's own file that it was loaded from; anything else may be
  // written.
  if (path != doc.path || !doc.loaded) return true;
  QByteArray onDisk;
  QString error;
  // An unreadable file, or one still matching onDisk, may be written without asking.
  if (!ReadScriptFile(path, onDisk, error) || onDisk == doc.onDisk) return true;
  return prompts.AskYesNo(&window, Tr(text::kChangedOnDiskTitle), Tr(text::kWriteOverNewer).arg(path));
}

bool Session::SaveEditorTo(const QString& path, bool becomesItsFile) {
  if (!MayWriteOver(path, Cur())) return false;
  const QByteArray bytes = EditorBytes(window.Editor());
  // QSaveFile writes elsewhere and only replaces `path` on commit, so a failed write leaves the
  // old file in place.
  QSaveFile file(path);
  const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!ok) {
    prompts.Warn(&window, Tr(text::kCannotSaveTitle), Tr(text::kCannotSave).arg(path, file.errorString()));
    return false;
  }
  if (becomesItsFile && path != CurrentPath()) {
    Cur().path = path;
    ShowPathEverywhere();
    emit pathChanged(path);
  }
  // A copy saved to another path leaves onDisk, the modified mark and the watch as they were.
  if (path == CurrentPath()) {
    Cur().onDisk = bytes;
    window.Editor().setModified(false);
    Watch();
  }
  emit labelsChanged();
  return true;
}

bool Session::AutoSave() {
  // A document with no file counts as saved, with nothing written.
  if (CurrentPath().isEmpty()) return true;
  return SaveEditorTo(CurrentPath());
}

bool Session::MayDiscardEditorText() {
  QsciScintilla& ed = window.Editor();
  if (!ed.isModified()) return true;
  const QString name = CurrentPath().isEmpty() ? Tr(text::kNewTab) : BaseName(CurrentPath());
  switch (prompts.AskSave(&window, Tr(text::kSaveChangesTitle), Tr(text::kSaveChangesTo).arg(name))) {
    case Prompts::SaveChoice::Discard: return true;
    case Prompts::SaveChoice::Cancel: return false;
    case Prompts::SaveChoice::Save: break;
  }
  QString path = CurrentPath();
  // A "*New" asks for a name; cancelling that dialog counts as cancelling the close.
  if (path.isEmpty())
    path = prompts.SaveFileName(&window, Tr(text::kSaveFileTitle), QString(), Tr(text::kScriptFilter),
                                QStringLiteral("obx"));
  if (path.isEmpty()) return false;
  if (!SaveEditorTo(path)) return false;
  // Needed when the text went to a new name: SaveEditorTo was not told it becomes the document's
  // file, so it left the modified mark set.
  ed.setModified(false);
  emit fileUsed(path);
  return true;
}

}  // namespace oz::ide
