#include "interp/dispatch.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>

#include "base/messages.h"
#include "base/text.h"

namespace oz {

namespace {

// Before a host hands its table over, every line says so: a host that
// forgot OpenCommands() learns it at its first line instead of running
// nothing.
Status NoCommandsOpened(Interpreter&, const Statement&) { return Status::Error(msg::kNoCommandsOpened); }
constexpr Command kNoTable{{}, NoCommandsOpened, Guard::Any, Role::Implicit, WordCheck::Free, {}, {}};

// The index finds a word by a view of it: looking a line's first word up
// makes no string (every line of every run and check is looked up).
struct WordHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using WordIndex = std::unordered_map<std::string, const Command*, WordHash, std::equal_to<>>;

// The table handed over by the host, its index by word, and its longest
// word (no longer word can be a command).
std::span<const Command> installed;
WordIndex* index = nullptr;
size_t longestWord = 0;
ConditionReader conditionReader = nullptr;

// What a condition is without the commands: their absence, said when tested.
class NoCondition final : public Condition {
 public:
  Status Holds(Interpreter&, bool& holds) const override {
    holds = false;
    return Status::Error(msg::kNoCommandsOpened);
  }
};

}  // namespace

void InstallCommands(std::span<const Command> table) {
  if (table.data() == installed.data()) return;
  installed = table;
  auto* words = new WordIndex;
  longestWord = 0;
  for (const Command& c : table) {
    if (c.role == Role::Implicit) continue;
    words->emplace(std::string(c.word), &c);  // the first row of a word wins
    longestWord = std::max(longestWord, c.word.size());
  }
  delete index;
  index = words;
}

std::span<const Command> CommandTable() { return installed; }

const Command* FindCommand(std::string_view word0) {
  constexpr size_t kRoom = 32;
  if (!index || word0.size() > longestWord || word0.size() > kRoom) return nullptr;
  char upper[kRoom] = {};
  for (size_t i = 0; i < word0.size(); ++i) upper[i] = ToUpper(word0[i]);
  auto it = index->find(std::string_view(upper, word0.size()));
  return it == index->end() ? nullptr : it->second;
}

const Command& ImplicitCommand() { return installed.empty() ? kNoTable : installed.back(); }

void InstallConditionReader(ConditionReader reader) { conditionReader = reader; }

std::unique_ptr<Condition> ReadCondition(std::string_view text) {
  if (!conditionReader) return std::make_unique<NoCondition>();
  return conditionReader(text);
}

int RequiredWords(const Command& c) {
  int required = 0;
  size_t at = c.form.find(' ');
  while (at != std::string_view::npos) {
    const size_t start = at + 1;
    at = c.form.find(' ', start);
    const std::string_view word = c.form.substr(start, at == std::string_view::npos ? at : at - start);
    if (word.empty()) continue;
    if (word[0] == '[' || word.find("\u2026") != std::string_view::npos) break;
    ++required;
  }
  return required;
}

}  // namespace oz
