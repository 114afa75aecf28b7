// Prompts answered by the test: each question is recorded with its title,
// and takes the next queued answer (No when none is left).
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "ide/prompts.h"

namespace oz::test {

class ScriptedPrompts final : public ide::Prompts {
 public:
  bool AskYesNo(QWidget*, const QString& title, const QString& question) override {
    asked.push_back(title + "|" + question);
    return Next();
  }
  bool NoticeWithOptOut(QWidget*, const QString& title, const QString& text, bool showAgain) override {
    asked.push_back(title + "|" + text);
    noticeDefault = showAgain;
    return Next();
  }

  std::deque<bool> answers;
  std::vector<QString> asked;
  bool noticeDefault = false;

 private:
  bool Next() {
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace oz::test
