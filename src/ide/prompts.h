// Every question and notice the IDE puts to the user goes through here, so
// that tests can answer them and nothing modal blocks a test run.
#pragma once

#include <QString>

class QWidget;

namespace oz::ide {

class Prompts {
 public:
  virtual ~Prompts() = default;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& question) = 0;
  // An information box with a "Show at start-up" check box; returns whether
  // it was left checked.
  virtual bool NoticeWithOptOut(QWidget* parent, const QString& title, const QString& text, bool showAgain) = 0;
};

// The real dialogs.
class DialogPrompts final : public Prompts {
 public:
  bool AskYesNo(QWidget* parent, const QString& title, const QString& question) override;
  bool NoticeWithOptOut(QWidget* parent, const QString& title, const QString& text, bool showAgain) override;
};

}  // namespace oz::ide
