/*
 * Keeps recovery copies of the editor's unsaved text. A timer writes the text and its file path
 * under a base name of this start's own, and a lock file marks that base as belonging to a running
 * IDE. OfferRestore goes through other bases whose lock can be taken. CleanExit removes this
 * start's copy and lock, while KeepForNextStart saves once more and releases the lock so a later
 * start finds the copy.
 */
#include "ide/recovery.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ide/file_tabs.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/script_editor.h"
#include "ide/script_text.h"
#include "ide/session.h"

namespace oz::ide {

namespace {

// Takes the Latin-1 text as it stands.
QString Tr(const char* s) { return QString::fromLatin1(s); }

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the earlier copy whole.
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

}  // namespace

QString Recovery::DefaultFolder() {
  // A set environment variable takes the place of the folder under the application data location.
  const QString set = qEnvironmentVariable("OZIVIR_RECOVERY_DIR");
  if (!set.isEmpty()) return set;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

Recovery::Recovery(Session& session, FileTabs& tabs, QString folder, int seconds)
    : s_(session), tabs_(tabs), folder_(std::move(folder)) {
  QDir().mkpath(folder_);
  // The process id and the milliseconds since the epoch make the base name differ between starts.
  base_ = QDir(folder_).filePath(QStringLiteral("ozivir-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch()));
  // The lock tells a later start that this IDE is still alive.
  lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);
  // One attempt, without waiting.
  lock_->tryLock(0);
  timer_.setInterval(seconds * 1000);
  // The window is the connection's context, so the saves stop when the window is destroyed.
  QObject::connect(&timer_, &QTimer::timeout, &s_.window, [this] { SaveNow(); });
  timer_.start();
}

Recovery::~Recovery() = default;

void Recovery::SaveNow() {
  // Text without changes removes any copy, so only unsaved text is kept.
  if (!s_.window.Editor().isModified()) {
    Remove(base_);
    return;
  }
  // An unnamed text writes an empty path file, which OfferRestore reads as a new tab.
  WriteWhole(base_ + QStringLiteral(".path"), s_.CurrentPath().toUtf8());
  WriteWhole(OwnCopy(), EditorBytes(s_.window.Editor()));
}

void Recovery::Remove(const QString& base) {
  QFile::remove(base + QStringLiteral(".obx"));
  QFile::remove(base + QStringLiteral(".path"));
}

void Recovery::CleanExit() {
  timer_.stop();
  Remove(base_);
  lock_.reset();  // unlocks and removes the lock file
}

void Recovery::KeepForNextStart() {
  timer_.stop();
  SaveNow();
  // The lock is released but the files stay, so OfferRestore at the next start can take them.
  lock_.reset();
}

void Recovery::OfferRestore() {
  const QDir dir(folder_);
  // QDir::Time sorts the copies newest first.
  for (const QFileInfo& copy : dir.entryInfoList({QStringLiteral("ozivir-*.obx")}, QDir::Files, QDir::Time)) {
    const QString base = copy.absolutePath() + QLatin1Char('/') + copy.completeBaseName();
    if (base == base_) continue;
    QLockFile owner(base + QStringLiteral(".lock"));
    if (!owner.tryLock(0)) continue;  // its IDE is still running
    QFile pathFile(base + QStringLiteral(".path"));
    // A missing path file gives an empty path, and the copy is offered as a new tab.
    const QString original = pathFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(pathFile.readAll()) : QString();
    QByteArray bytes;
    QString error;
    if (!ReadScriptFile(copy.absoluteFilePath(), bytes, error)) continue;
    const QString name = original.isEmpty() ? Tr(text::kNewTab) : QDir::toNativeSeparators(original);
    // Both the question and the discard check must agree. Either way the copy is removed below, so
    // a declined copy is not offered again.
    if (s_.prompts.AskYesNo(&s_.window, Tr(text::kRecoverTitle), Tr(text::kRecoverText).arg(name)) &&
        s_.MayDiscardEditorText()) {
      if (original.isEmpty()) {
        tabs_.AddNewTab();
      } else {
        s_.SetCurrentPath(original);
        // SetLoaded gets whether the original file still exists on disk.
        s_.SetLoaded(QFileInfo::exists(original));
        tabs_.RegisterFile();
      }
      SetEditorBytes(s_.window.Editor(), bytes);
      s_.window.Editor().setModified(true);  // recovered, not yet saved
      // The editor must hold the recovered bytes before they are copied to the run buffer.
      s_.CopyEditorToRunBuffer();
      if (s_.rebuildPanel) s_.rebuildPanel();
    }
    Remove(base);
    owner.unlock();
  }
}

}  // namespace oz::ide
