#include "ide/documents/recovery.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "ide/documents/session.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/prompts.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_text.h"

namespace oz::ide {

namespace {


bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// A copy is "<IDE's base>~<document>.obx" beside "<...>.path"; the IDE's
// lock is "<IDE's base>.lock".  (A copy without "~" is from an older IDE,
// which kept one.)
QString OwnerOf(const QFileInfo& copy) {
  const QString name = copy.completeBaseName();
  const qsizetype tilde = name.lastIndexOf(QLatin1Char('~'));
  return copy.absolutePath() + QLatin1Char('/') + (tilde < 0 ? name : name.left(tilde));
}

}  // namespace

QString Recovery::DefaultFolder() {
  const QString set = qEnvironmentVariable("OZIVIR_RECOVERY_DIR");
  if (!set.isEmpty()) return set;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

Recovery::Recovery(Session& session, QString folder, int seconds) : s_(session), folder_(std::move(folder)) {
  QDir().mkpath(folder_);
  base_ = QDir(folder_).filePath(QStringLiteral("ozivir-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch()));
  // The lock tells a later start that this IDE is still alive.
  lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
  timer_.setInterval(seconds * 1000);
  QObject::connect(&timer_, &QTimer::timeout, &s_.window, [this] { SaveNow(); });
  timer_.start();
}

Recovery::~Recovery() = default;

QString Recovery::OwnCopy() const { return base_ + QStringLiteral("~%1.obx").arg(s_.CurrentIndex()); }

void Recovery::SaveNow() {
  RemoveCopies(base_);
  for (int i = 0; i < s_.Count(); ++i) {
    if (!s_.Modified(i)) continue;
    const QString copy = base_ + QStringLiteral("~%1").arg(i);
    WriteWhole(copy + QStringLiteral(".path"), s_.Doc(i).path.toUtf8());
    WriteWhole(copy + QStringLiteral(".obx"), s_.Bytes(i));
  }
}

void Recovery::RemoveCopies(const QString& base) {
  const QFileInfo owner(base);
  const QDir dir(owner.absolutePath());
  const QStringList patterns = {owner.fileName() + QStringLiteral("~*.obx"), owner.fileName() + QStringLiteral("~*.path"),
                                owner.fileName() + QStringLiteral(".obx"), owner.fileName() + QStringLiteral(".path")};
  for (const QString& name : dir.entryList(patterns, QDir::Files)) QFile::remove(dir.filePath(name));
}

void Recovery::CleanExit() {
  timer_.stop();
  RemoveCopies(base_);
  lock_.reset();  // unlocks and removes the lock file
}

void Recovery::KeepForNextStart() {
  timer_.stop();
  SaveNow();
  lock_.reset();
}

void Recovery::OfferRestore() {
  const QDir dir(folder_);
  QStringList offered;  // owners whose copies were offered, removed at the end
  for (const QFileInfo& copy : dir.entryInfoList({QStringLiteral("ozivir-*.obx")}, QDir::Files, QDir::Time)) {
    const QString owner = OwnerOf(copy);
    if (owner == base_) continue;
    if (!offered.contains(owner)) {
      QLockFile lock(owner + QStringLiteral(".lock"));
      if (!lock.tryLock(0)) continue;  // its IDE is still running
      lock.unlock();
      offered << owner;
    }
    const QString stem = copy.absolutePath() + QLatin1Char('/') + copy.completeBaseName();
    QFile pathFile(stem + QStringLiteral(".path"));
    const QString original = pathFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(pathFile.readAll()) : QString();
    QByteArray bytes;
    QString error;
    if (!ReadScriptFile(copy.absoluteFilePath(), bytes, error)) continue;
    const QString name = original.isEmpty() ? Tr(text::kNewTab) : QDir::toNativeSeparators(original);
    if (s_.prompts.AskYesNo(&s_.window, Tr(text::kRecoverTitle), Tr(text::kRecoverText).arg(name)))
      s_.ShowUnsavedText(bytes, original);
  }
  for (const QString& owner : offered) {
    RemoveCopies(owner);
    QFile::remove(owner + QStringLiteral(".lock"));
  }
}

}  // namespace oz::ide
