// Recovery: every open text with unsaved changes is copied to the user's
// recovery folder every 30 seconds and before every run (a run is in this
// process: a script that brings the IDE down must not take the text with
// it).  A clean exit removes the copies; the next start offers back each
// copy whose IDE died.
#pragma once

#include <QLockFile>
#include <QString>
#include <QTimer>
#include <memory>

namespace oz::ide {

class Session;

class Recovery {
 public:
  // Copies go to `folder`; `seconds` between them.
  Recovery(Session& session, QString folder, int seconds);
  ~Recovery();

  // The user's recovery folder: $OZIVIR_RECOVERY_DIR, or "recovery" in the
  // application's data folder.
  static QString DefaultFolder();

  // Writes a copy of each text with unsaved changes, and removes the
  // copies of the others.
  void SaveNow();
  // Offers each copy left behind by an IDE that did not exit cleanly.
  void OfferRestore();
  // The IDE is leaving properly: no copy is needed.
  void CleanExit();
  // The IDE is being ended without a chance to ask: the copy of unsaved text
  // is written and kept, and the lock goes, so the next start offers it.
  void KeepForNextStart();

  // The copy of the text shown now.
  QString OwnCopy() const;

 private:
  // Removes every copy this IDE (or the one that wrote `base`) made.
  void RemoveCopies(const QString& base);

  Session& s_;
  QString folder_;
  QString base_;  // this IDE's copy, without extension
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
};

}  // namespace oz::ide
