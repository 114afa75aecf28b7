// Every question, dialog and outside program the IDE reaches goes through
// here, so that tests can answer them and nothing modal blocks a test run.
#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace oz::ide {

class Prompts {
 public:
  enum class SaveChoice { Save, Discard, Cancel };

  virtual ~Prompts() = default;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& question) = 0;
  virtual SaveChoice AskSave(QWidget* parent, const QString& title, const QString& question) = 0;
  virtual void Inform(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void Warn(QWidget* parent, const QString& title, const QString& text) = 0;
  // An information box with a "Show at start-up" check box; returns whether
  // it was left checked.
  virtual bool NoticeWithOptOut(QWidget* parent, const QString& title, const QString& text, bool showAgain) = 0;
  // A path from the open or save dialog; empty when cancelled.  The save
  // dialog proposes `start` and adds `suffix` (no dot; empty: none) to a name
  // typed without one.
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                               const QString& suffix) = 0;
  // A whole number from 1 to max, starting at `current`; 0 when cancelled.
  virtual int AskNumber(QWidget* parent, const QString& title, const QString& label, int current, int max) = 0;
  // A line of text, starting as `current`; nothing when cancelled.
  virtual std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                                         const QString& current) = 0;
  // The print dialog; false when cancelled.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
  // Outside programs and pages; false when they could not be started.
  virtual bool OpenUrl(const QString& url) = 0;
  virtual bool StartProgram(const QString& path) = 0;
};

// The real dialogs and programs.
class DialogPrompts final : public Prompts {
 public:
  bool AskYesNo(QWidget* parent, const QString& title, const QString& question) override;
  SaveChoice AskSave(QWidget* parent, const QString& title, const QString& question) override;
  void Inform(QWidget* parent, const QString& title, const QString& text) override;
  void Warn(QWidget* parent, const QString& title, const QString& text) override;
  bool NoticeWithOptOut(QWidget* parent, const QString& title, const QString& text, bool showAgain) override;
  QString OpenFileName(QWidget* parent, const QString& title, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                       const QString& suffix) override;
  int AskNumber(QWidget* parent, const QString& title, const QString& label, int current, int max) override;
  std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label,
                                 const QString& current) override;
  bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
  bool OpenUrl(const QString& url) override;
  bool StartProgram(const QString& path) override;
};

}  // namespace oz::ide
