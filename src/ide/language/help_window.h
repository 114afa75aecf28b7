// The help window: the language reference with its contents, a search box
// that narrows them, and links between entries.  It is a window of its own
// beside the IDE, so the reference stays open while the script is edited.
#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace oz::ide {

class IdeWindow;
class ReferenceBook;

class HelpWindow final : public QWidget {
 public:
  HelpWindow(const ReferenceBook& book, QWidget* parent);

  QLineEdit& SearchBox() const { return *search_; }
  QListWidget& Contents() const { return *contents_; }
  QTextBrowser& Page() const { return *page_; }
  // The word whose entry is shown; empty on the front page.
  const QString& CurrentWord() const { return word_; }

  // Told the example of an entry whose "open" link the user followed.
  std::function<void(const QString& example)> openExample;

  // Shows the front page, or a word's entry (false, and the front page
  // narrowed to the word, when it has none); raises the window.
  void ShowFrontPage();
  bool ShowWord(const QString& word);

 private:
  void Narrow(const QString& text);
  void Follow(const class QUrl& url);
  void Present();

  const ReferenceBook& book_;
  QLineEdit* search_;
  QListWidget* contents_;
  QTextBrowser* page_;
  QString word_;
};

// The word of the language under the editor's caret ("'" on a comment
// line); empty when there is none.
QString WordUnderCaret(const IdeWindow& ide);

// Help (menu and toolbar) shows the front page; Help on Word (F1) the entry
// of the word under the caret.
void AttachHelp(IdeWindow& ide, HelpWindow& help);

}  // namespace oz::ide
