// obx_grammar: the TextMate grammar of scripts, made from the keyword lists
// and the line rules the IDE's editor colours by, so that other editors
// colour a script as ours does.
//   obx_grammar            prints the grammar (editors/vscode/syntaxes/obx.tmLanguage.json)
//   obx_grammar --styles   reads lines and prints, for each, the editor's
//                          classes as [first byte, end byte, class] runs
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ide/editor/line_styles.h"
#include "ide/language/keyword_lists.h"

namespace {

using oz::ide::LineStyle;

// Each class of the editor's lexer, with the scope other editors colour.
struct StyleClass {
  int style;
  const char* name;
  const char* scope;
};
constexpr StyleClass kClasses[] = {
    {oz::ide::kStyleComment, "comment", "comment.line.apostrophe.obx"},
    {oz::ide::kStyleNumber, "number", "constant.numeric.obx"},
    {oz::ide::kStyleKeyword0, "declaration", "storage.type.declaration.obx"},
    {oz::ide::kStyleKeyword0 + 1, "keyword", "keyword.control.obx"},
    {oz::ide::kStyleKeyword0 + 2, "keyword2", "support.function.obx"},
    {oz::ide::kStyleKeyword0 + 3, "keyword3", "keyword.other.obx"},
    {oz::ide::kStyleString, "string", "string.quoted.double.obx"},
    {oz::ide::kStyleOperator, "operator", "keyword.operator.obx"},
    {oz::ide::kStyleIdentifier, "identifier", "variable.other.obx"},
    {oz::ide::kStyleUnclosedString, "unclosed", "string.quoted.double.unclosed.obx"},
};

const StyleClass* ClassOf(int style) {
  for (const StyleClass& c : kClasses)
    if (c.style == style) return &c;
  return nullptr;
}

QString Scope(int style) { return QString::fromLatin1(ClassOf(style)->scope); }

constexpr const char* kWordByte = "A-Za-z0-9_$@";

QString Escaped(const std::string& word) {
  QString out;
  for (const char c : word) {
    if (std::string_view("$@.^|?*+()[]{}\\").find(c) != std::string_view::npos) out += QLatin1Char('\\');
    out += QLatin1Char(c);
  }
  return out;
}

// Each list's words as the editor's lexer holds them; only words it can
// see as one (word bytes alone).
std::array<std::vector<std::string>, 4> ListWords() {
  std::array<std::vector<std::string>, 4> out;
  const oz::ide::KeywordSet keywords(oz::ide::KeywordLists());
  for (const auto& [word, list] : keywords.Words())
    if (std::all_of(word.begin(), word.end(), oz::ide::IsWordByte)) out[size_t(list)].push_back(word);
  // Longer words first, so no word stops at another's end.
  for (auto& words : out)
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
  return out;
}

QJsonObject Match(const QString& regex, int style) {
  return {{QStringLiteral("match"), regex}, {QStringLiteral("name"), Scope(style)}};
}

QJsonDocument Grammar() {
  const QString word = QString::fromLatin1(kWordByte);
  // A number as the lexer reads it: digits and dots, an exponent; taken
  // whole, so that digits running into a word make one word.
  const QString number = QStringLiteral("(?>(?:\\d|\\.\\d)[\\d.]*(?:[eE][+-]?\\d+)?)");
  QJsonArray patterns{
      Match(QStringLiteral("'.*$"), oz::ide::kStyleComment),
      Match(QStringLiteral("\"[^\"]*\""), oz::ide::kStyleString),
      Match(QStringLiteral("\"[^\"]*$"), oz::ide::kStyleUnclosedString),
      Match(number + QStringLiteral("[%1]+").arg(word), oz::ide::kStyleIdentifier),
      Match(number, oz::ide::kStyleNumber),
  };
  const auto lists = ListWords();
  for (size_t k = 0; k < lists.size(); ++k) {
    QStringList alternatives;
    for (const std::string& w : lists[k]) alternatives << Escaped(w);
    if (alternatives.isEmpty()) continue;
    patterns.append(Match(QStringLiteral("(?i)(?<![%1])(?:%2)(?![%1])").arg(word, alternatives.join(QLatin1Char('|'))),
                          oz::ide::kStyleKeyword0 + int(k)));
  }
  patterns.append(Match(QStringLiteral("[%1]+").arg(word), oz::ide::kStyleIdentifier));
  patterns.append(Match(QStringLiteral("[-+*/%^=<>()&,;:.\\[\\]!#]"), oz::ide::kStyleOperator));
  return QJsonDocument(QJsonObject{
      {QStringLiteral("$schema"), QStringLiteral("https://json.schemastore.org/tmlanguage.json")},
      {QStringLiteral("name"), QStringLiteral("Orlo Zivir")},
      {QStringLiteral("scopeName"), QStringLiteral("source.obx")},
      {QStringLiteral("fileTypes"), QJsonArray{QStringLiteral("obx")}},
      {QStringLiteral("comment"), QStringLiteral("Made by tools/obx_grammar from the IDE's keyword lists and line rules; do not edit.")},
      {QStringLiteral("patterns"), patterns},
  });
}

int PrintStyles() {
  const oz::ide::KeywordSet keywords(oz::ide::KeywordLists());
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<uint8_t> styles(line.size(), 0);
    oz::ide::StyleLine(line, keywords, styles);
    QJsonArray runs;
    for (size_t i = 0; i < styles.size();) {
      size_t j = i;
      while (j < styles.size() && styles[j] == styles[i]) ++j;
      if (const StyleClass* c = ClassOf(styles[i]))
        runs.append(QJsonArray{int(i), int(j), QString::fromLatin1(c->name)});
      i = j;
    }
    std::cout << QJsonDocument(runs).toJson(QJsonDocument::Compact).toStdString() << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--styles") return PrintStyles();
  if (argc > 1) {
    std::cerr << "usage: obx_grammar [--styles]\n";
    return 2;
  }
  std::cout << Grammar().toJson(QJsonDocument::Indented).toStdString();
  return 0;
}
