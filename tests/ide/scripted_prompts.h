// Prompts answered by the test: each question is recorded as "title|text",
// and takes the next queued answer (No, Cancel or an empty path when none is
// left).  Outside programs are recorded, never started.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "ide/prompts.h"

namespace oz::test {

class ScriptedPrompts final : public ide::Prompts {
 public:
  // Yes/No questions share `answers` with NoticeWithOptOut, so the queue must list answers in the
  // order the IDE asks; once it is empty the answer is No.
  bool AskYesNo(QWidget*, const QString& title, const QString& question) override {
    asked.push_back(title + "|" + question);
    return Next(answers, false);
  }
  SaveChoice AskSave(QWidget*, const QString& title, const QString& question) override {
    asked.push_back(title + "|" + question);
    return Next(saveChoices, SaveChoice::Cancel);
  }
  // Inform and Warn take no answer; they are only recorded, so a test can check their wording in
  // `asked`.
  void Inform(QWidget*, const QString& title, const QString& text) override { asked.push_back(title + "|" + text); }
  void Warn(QWidget*, const QString& title, const QString& text) override { asked.push_back(title + "|" + text); }
  bool NoticeWithOptOut(QWidget*, const QString& title, const QString& text, bool showAgain) override {
    asked.push_back(title + "|" + text);
    // Keeps the `showAgain` value the IDE passed in, so a test can check which state the opt-out
    // box was offered in.
    noticeDefault = showAgain;
    return Next(answers, false);
  }
  // Only the title is recorded, not the start folder; an empty queue gives an empty path, which
  // stands for a cancelled dialog.
  QString OpenFileName(QWidget*, const QString& title, const QString&) override {
    asked.push_back(title);
    return Next(paths, QString());
  }
  QString SaveFileName(QWidget*, const QString& title, const QString& start, const QString& filter,
                       const QString& suffix) override {
    asked.push_back(title);
    proposed.push_back(start + "|" + filter + "|" + suffix);
    return Next(paths, QString());
  }
  int AskNumber(QWidget*, const QString& title, const QString& label, int, int) override {
    asked.push_back(title + "|" + label);
    return Next(numbers, 0);
  }
  // Texts come from a vector that is taken from the front; an empty vector gives nullopt, which is
  // the cancelled case.
  std::optional<QString> AskText(QWidget*, const QString& title, const QString& label, const QString&) override {
    asked.push_back(title + "|" + label);
    if (texts.empty()) return std::nullopt;
    const QString t = texts.front();
    texts.erase(texts.begin());
    return t;
  }
  // Printing is always cancelled here, so no printer is ever configured and nothing is printed.
  bool ChoosePrinter(QWidget*, QPrinter&) override {
    asked.push_back(QStringLiteral("Print"));
    return false;
  }
  // Both outside starts report success without starting anything; the URL or path is kept in
  // `started`.
  bool OpenUrl(const QString& url) override {
    started.push_back(url);
    return true;
  }
  bool StartProgram(const QString& path) override {
    started.push_back(path);
    return true;
  }

  std::deque<bool> answers;
  std::deque<SaveChoice> saveChoices;
  std::deque<QString> paths;
  std::deque<int> numbers;
  std::vector<QString> texts;  // AskText answers, in order; none left: cancelled
  std::vector<QString> asked;
  std::vector<QString> started;
  std::vector<QString> proposed;  // each save dialog's "start|filter|suffix"
  bool noticeDefault = false;

 private:
  // Takes the queue by reference, so each answer is used once and the test's queue shrinks.
  template <class T>
  static T Next(std::deque<T>& q, T otherwise) {
    if (q.empty()) return otherwise;
    T a = q.front();
    q.pop_front();
    return a;
  }
};

}  // namespace oz::test
