/*
 * Keeps the editor's file, its run buffer and the loads and saves between them, and watches that
 * file on disk. lastSavedOrLoaded_ holds the bytes last read or written, so the watcher can tell
 * the session's own saves from outside changes and ask only about the latter. Saves go through
 * QSaveFile, and each change of the current path or save to it renews the watch.
 */
#include "ide/session.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>

#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/script_editor.h"
#include "ide/prompts.h"
#include "ide/script_runner.h"
#include "ide/script_text.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {

QString Tr(const char* s) { return QString::fromLatin1(s); }

// Whether the bytes hold multi-byte UTF-8 sequences and nothing that is not
// UTF-8: text written by an editor that saves UTF-8.
bool LooksLikeUtf8(const QByteArray& bytes) {
  bool multi = false;
  for (qsizetype i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // The lead byte sets how many continuation bytes follow: 0xC3 gives 1, so "caf" then C3 A9
    // passes with multi set, while a stray 0x80 or an overlong lead 0xC0 or 0xC1 fails.
    int follow = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (follow < 0 || (follow == 1 && c < 0xC2)) return false;
    // A sequence cut off by the end of the bytes fails.
    if (i + follow >= bytes.size() && follow > 0) return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    multi |= follow > 0;
    i += follow + 1;
  }
  return multi;
}

}  // namespace

// Everything from the first dot goes: "dir/b.c.obx" gives "b".
QString BaseName(const QString& path) { return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0); }

Session::Session(IdeWindow& w, Prompts& p, ScriptRunner& r) : window(w), prompts(p), runner(r) {
  QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &window, [this](const QString& path) {
    if (path != currentPath_) return;
    QByteArray onDisk;
    QString error;
    // An unreadable file, or bytes equal to the last save or load, is not a change to ask about.
    if (!ReadScriptFile(path, onDisk, error) || onDisk == lastSavedOrLoaded_) {
      Watch();  // an editor that saves by renaming makes the watch lapse
      return;
    }
    // Recorded before asking, so a second signal for the same change while the question is open
    // finds equal bytes and stays quiet.
    lastSavedOrLoaded_ = onDisk;
    if (prompts.AskYesNo(&window, Tr(text::kChangedOnDiskTitle), Tr(text::kChangedOnDisk).arg(path))) {
      LoadFileIntoEditor(path);
      CopyEditorToRunBuffer();
      if (rebuildPanel) rebuildPanel();
    }
    Watch();
  });
}

void Session::SetCurrentPath(const QString& path) {
  currentPath_ = path;
  window.SetTitlePath(path);
  window.Status().SetPart(0, Tr(text::kLocation) + path);
  Watch();
}

void Session::SetLoaded(bool loaded) {
  loaded_ = loaded;
  window.Status().SetPart(2, Tr(text::kLoad) + QStringLiteral(" %1").arg(loaded ? 1 : 0));
}

void Session::Watch() {
  // The watcher holds at most this one file: earlier paths are dropped first, and a path not yet
  // on disk is not watched.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!currentPath_.isEmpty() && QFileInfo::exists(currentPath_)) watcher_.addPath(currentPath_);
}

void Session::ResetInterpreter() { runner.Reset(); }

void Session::EmptyRunBuffer() {
  runBytes_.clear();
  window.RunBuffer().clear();
}

void Session::CopyEditorToRunBuffer() {
  runBytes_ = EditorBytes(window.Editor());
  // Latin-1 gives one character per byte, so the run buffer holds exactly the bytes' lines.
  window.RunBuffer().setPlainText(QString::fromLatin1(runBytes_));
}

void Session::UpdateCounts() {
  window.Status().SetPart(1, Tr(text::kLines) + QStringLiteral(" %1").arg(window.RunBuffer().blockCount()));
}

bool Session::LoadFileIntoEditor(const QString& path) {
  QByteArray bytes;
  QString error;
  if (!ReadScriptFile(path, bytes, error)) {
    prompts.Warn(&window, Tr(text::kCannotOpenTitle), Tr(text::kCannotOpen).arg(path, error));
    return false;
  }
  SetEditorBytes(window.Editor(), bytes);
  window.Editor().setModified(false);
  lastSavedOrLoaded_ = bytes;
  if (LooksLikeUtf8(bytes)) window.Status().ShowNote(Tr(text::kLooksLikeUtf8).arg(BaseName(path)));
  return true;
}

bool Session::SaveEditorTo(const QString& path) {
  const QByteArray bytes = EditorBytes(window.Editor());
  QSaveFile file(path);
  // A failed open, short write or failed commit leaves the file on disk as it was.
  const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!ok) {
    prompts.Warn(&window, Tr(text::kCannotSaveTitle), Tr(text::kCannotSave).arg(path, file.errorString()));
    return false;
  }
  lastSavedOrLoaded_ = bytes;
  // Only a save to the current path clears the modified flag and renews the watch, which replacing
  // the file can end.
  if (path == currentPath_) {
    window.Editor().setModified(false);
    Watch();
  }
  return true;
}

bool Session::AutoSave() {
  if (currentPath_.isEmpty()) return true;
  return SaveEditorTo(currentPath_);
}

bool Session::MayDiscardEditorText() {
  QsciScintilla& ed = window.Editor();
  if (!ed.isModified()) return true;
  const QString name = currentPath_.isEmpty() ? Tr(text::kNewTab) : BaseName(currentPath_);
  switch (prompts.AskSave(&window, Tr(text::kSaveChangesTitle), Tr(text::kSaveChangesTo).arg(name))) {
    case Prompts::SaveChoice::Discard: return true;
    case Prompts::SaveChoice::Cancel: return false;
    case Prompts::SaveChoice::Save: break;
  }
  QString path = currentPath_;
  if (path.isEmpty())
    path = prompts.SaveFileName(&window, Tr(text::kSaveFileTitle), QString(), Tr(text::kScriptFilter),
                                QStringLiteral("obx"));
  if (path.isEmpty()) return false;
  if (!SaveEditorTo(path)) return false;
  // Needed when the text was saved under a new name, since SaveEditorTo clears the flag only for
  // the current path.
  ed.setModified(false);
  return true;
}

}  // namespace oz::ide
