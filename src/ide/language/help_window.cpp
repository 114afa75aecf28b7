/*
 * Builds a separate help window over a ReferenceBook: a search box and contents list on the left,
 * and a Markdown page on the right. Each contents row stores its entry's word under kWordRole. The
 * front page row stores an empty word, and section titles are enabled but not selectable;
 * activation and narrowing both rely on these two marks. Typing narrows the list, Return opens the
 * first visible entry, and links on the page either jump to another entry by anchor or pass the
 * entry's first example to openExample. AttachHelp connects the IDE's Help and Help on Word
 * actions, the latter through WordUnderCaret.
 */
#include "ide/language/help_window.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/language/language_words.h"
#include "ide/language/reference_book.h"
#include "ide/editor/script_editor.h"

namespace oz::ide {

namespace {


// This role holds the word a contents row opens: empty for the front page row and unset for
// section titles.
constexpr int kWordRole = Qt::UserRole;
// The links that open an entry's example: "example:WORD".
constexpr const char* kExampleScheme = "example";

// Besides letters and digits, '_', '$' and '@' count as word characters, so a word such as "left$"
// is taken whole.
bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('@');
}

// The summary comes from the language word list, not from the reference. It is empty when the word
// is no language word.
QString SummaryOf(const QString& word) {
  const LanguageWord* w = FindLanguageWord(word);
  return w ? w->summary : QString();
}

// The front page: the introduction, then each section with its entries as
// links and their summaries.
QString FrontPage(const ReferenceBook& book) {
  QString page = book.Introduction() + QStringLiteral("\n\n");
  for (const QString& section : book.Sections()) {
    page += QStringLiteral("## ") + section + QStringLiteral("\n\n");
    for (const ReferenceEntry& e : book.Entries()) {
      if (e.section != section) continue;
      // Each line has the form "- [heading](#anchor) summary". The summary is escaped so its
      // Markdown characters show literally. Example: the heading "PRINT expr" links to
      // "#print-expr". Entries whose section is not in Sections() never appear.
      page += QStringLiteral("- [%1](#%2) %3\n")
                  .arg(e.heading, ReferenceBook::Anchor(e.heading), ReferenceBook::MarkdownText(SummaryOf(e.word)));
    }
    page += QLatin1Char('\n');
  }
  return page;
}

}  // namespace

HelpWindow::HelpWindow(const ReferenceBook& book, QWidget* parent)
    : QWidget(parent, Qt::Window), book_(book) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(Tr(text::kHelpTitle));
  setAccessibleName(Tr(text::kHelpTitle));
  resize(820, 560);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("HelpSearch"));
  search_->setPlaceholderText(Tr(text::kHelpSearch));
  search_->setAccessibleName(Tr(text::kHelpSearch));
  search_->setToolTip(Tr(text::kHelpSearchTip));
  search_->setClearButtonEnabled(true);

  contents_ = new QListWidget(this);
  contents_->setObjectName(QStringLiteral("HelpContents"));
  contents_->setAccessibleName(Tr(text::kHelpContents));
  // The front page row must stay at row 0, because Narrow and ShowFrontPage address it by that
  // index.
  auto* front = new QListWidgetItem(Tr(text::kHelpFrontPage), contents_);
  front->setData(kWordRole, QString());
  for (const QString& section : book_.Sections()) {
    auto* head = new QListWidgetItem(section, contents_);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    // Without ItemIsSelectable, a section title is ignored on activation, and Narrow treats it as
    // a heading.
    head->setFlags(Qt::ItemIsEnabled);
    for (const ReferenceEntry& e : book_.Entries()) {
      if (e.section != section) continue;
      auto* item = new QListWidgetItem(QStringLiteral("  ") + e.heading, contents_);
      item->setData(kWordRole, e.word);
      item->setToolTip(SummaryOf(e.word));
    }
  }

  page_ = new QTextBrowser(this);
  page_->setObjectName(QStringLiteral("HelpPage"));
  page_->setAccessibleName(Tr(text::kHelpPage));
  // The browser does not follow links itself; every click goes to Follow, which resolves entry
  // anchors and example links.
  page_->setOpenLinks(false);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(search_);
  leftLayout->addWidget(contents_);
  auto* split = new QSplitter(this);
  split->addWidget(left);
  split->addWidget(page_);
  split->setStretchFactor(1, 1);
  split->setSizes({220, 600});
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(split);

  connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) { Narrow(t); });
  // Return opens the first row that is still visible and has a word, skipping hidden rows, the
  // front page and section titles. If no such row exists, it does nothing.
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    for (int i = 0; i < contents_->count(); ++i) {
      QListWidgetItem* item = contents_->item(i);
      if (!item->isHidden() && !item->data(kWordRole).toString().isEmpty()) {
        ShowWord(item->data(kWordRole).toString());
        return;
      }
    }
  });
  connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (!(item->flags() & Qt::ItemIsSelectable)) return;
    const QString word = item->data(kWordRole).toString();
    if (word.isEmpty()) ShowFrontPage();
    else ShowWord(word);
  });
  // A single click also re-emits itemActivated with the same item, so one click opens an entry.
  connect(contents_, &QListWidget::itemClicked, contents_, &QListWidget::itemActivated);
  connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { Follow(url); });
}

// A section title's visibility is known only when the next title or the end of the list is
// reached. Until then, head and headUsed carry it. Example: if no entry under the first section
// matches, its title is hidden when the second title is met.
void HelpWindow::Narrow(const QString& text) {
  const QString needle = text.trimmed();
  QListWidgetItem* head = nullptr;
  bool headUsed = false;
  for (int i = 0; i < contents_->count(); ++i) {
    QListWidgetItem* item = contents_->item(i);
    if (i == 0) {
      // The front page row shows only while the trimmed search text is blank.
      item->setHidden(!needle.isEmpty());
      continue;
    }
    if (!(item->flags() & Qt::ItemIsSelectable)) {  // a section's title
      if (head) head->setHidden(!headUsed);
      head = item;
      headUsed = false;
      continue;
    }
    const QString word = item->data(kWordRole).toString();
    // A blank needle matches every row, restoring the full list. Otherwise the word or its summary
    // must contain the needle, ignoring case.
    const bool match = needle.isEmpty() || word.contains(needle, Qt::CaseInsensitive) ||
                       SummaryOf(word).contains(needle, Qt::CaseInsensitive);
    item->setHidden(!match);
    headUsed = headUsed || match;
  }
  // The last section's title has no following title, so it is settled here after the loop.
  if (head) head->setHidden(!headUsed);
}

void HelpWindow::Follow(const QUrl& url) {
  // An example link has the form "example:WORD" and carries the word in its path. Only the entry's
  // first example opens, and only when openExample is set.
  if (url.scheme() == QLatin1String(kExampleScheme)) {
    const ReferenceEntry* e = book_.Find(url.path());
    if (e && !e->examples.isEmpty() && openExample) openExample(e->examples.first());
    return;
  }
  if (!url.scheme().isEmpty()) return;  // the reference links only to itself
  // An unknown anchor or an empty fragment falls back to the front page.
  const ReferenceEntry* e = book_.FindAnchor(url.fragment());
  if (e) ShowWord(e->word);
  else ShowFrontPage();
}

void HelpWindow::ShowFrontPage() {
  // The cleared word tells CurrentWord that the front page is shown.
  word_.clear();
  page_->setMarkdown(FrontPage(book_));
  contents_->setCurrentRow(0);
  Present();
}

bool HelpWindow::ShowWord(const QString& word) {
  const ReferenceEntry* e = book_.Find(word);
  if (!e) {
    ShowFrontPage();
    // Putting the word in the search box fires textChanged, so Narrow filters the contents down to
    // it.
    search_->setText(word);
    return false;
  }
  word_ = e->word;
  QString page = book_.Page(*e);
  if (!e->examples.isEmpty())
    page += QStringLiteral("\n[%1](%2:%3)\n").arg(Tr(text::kOpenExample), QLatin1String(kExampleScheme), e->word);
  page_->setMarkdown(page);
  // The loop does not stop at the first match, so if several rows share the word, the last one is
  // selected.
  for (int i = 0; i < contents_->count(); ++i)
    if (contents_->item(i)->data(kWordRole).toString() == e->word) contents_->setCurrentRow(i);
  Present();
  return true;
}

void HelpWindow::Present() {
  // Raising and activating bring the window forward even when it already stands hidden behind the
  // IDE.
  show();
  raise();
  activateWindow();
}

QString WordUnderCaret(const IdeWindow& ide) {
  const QsciScintilla& editor = ide.Editor();
  int line = 0, index = 0;
  editor.getCursorPosition(&line, &index);
  const QString text = editor.text(line);
  // A line whose first non-blank character is "'" is a comment. The comment mark itself is
  // returned, so it is looked up like a word.
  if (text.trimmed().startsWith(QLatin1Char('\''))) return QStringLiteral("'");  // a comment's words are its own
  // The caret index is clamped to the line's length. If the caret follows blanks and no word
  // starts at it, start and end first step back over the blanks, then widen over word characters.
  // Trace for "PRINT " with the caret at 6: both go back to 5, start returns to 0 and end stays at
  // 5, giving "PRINT". For "PRINT |x", no step back happens and the result is "x".
  qsizetype start = qMin<qsizetype>(index, text.size()), end = start;
  // Just after "PRINT ": the word the blanks follow.
  while (start > 0 && text[start - 1] == QLatin1Char(' ') && (end == text.size() || !IsWordChar(text[end])))
    end = --start;
  while (start > 0 && IsWordChar(text[start - 1])) --start;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return text.mid(start, end - start);
}

void AttachHelp(IdeWindow& ide, HelpWindow& help) {
  // Both Help actions show the front page. The help window is the connections' context; the IDE,
  // captured by reference, must outlive it.
  for (QAction* a : {ide.MenuAction(menu::Help), ide.ToolAction(tool::Help)})
    QObject::connect(a, &QAction::triggered, &help, [&help] { help.ShowFrontPage(); });
  QObject::connect(ide.MenuAction(menu::HelpOnWord), &QAction::triggered, &help,
                   [&ide, &help] { help.ShowWord(WordUnderCaret(ide)); });
}

}  // namespace oz::ide
