#include "interp/dispatch.h"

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

// The table handed over by the host, and its index by word.
std::span<const Command> installed;
std::unordered_map<std::string, const Command*>* index = nullptr;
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
  auto* words = new std::unordered_map<std::string, const Command*>;
  for (const Command& c : table)
    if (c.role != Role::Implicit) words->emplace(std::string(c.word), &c);  // the first row of a word wins
  delete index;
  index = words;
}

std::span<const Command> CommandTable() { return installed; }

const Command* FindCommand(std::string_view word0) {
  if (!index) return nullptr;
  auto it = index->find(Upper(word0));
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
