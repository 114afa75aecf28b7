#include "interp/dispatch.h"

#include <iterator>
#include <string>
#include <unordered_map>

#include "base/text.h"
#include "interp/handlers.h"

namespace oz {

namespace {

constexpr Command kCommands[] = {
#define OZ_COMMAND(word, handler, guard, role, words, form, summary) \
  {word, Cmd##handler, Guard::guard, Role::role, WordCheck::words, form, summary},
#include "interp/command_list.h"
#undef OZ_COMMAND
};

constexpr size_t kImplicitRow = std::size(kCommands) - 1;
static_assert(kCommands[kImplicitRow].role == Role::Implicit && kCommands[kImplicitRow].word.empty(),
              "the command list ends with its implicit row");

const std::unordered_map<std::string, const Command*>& Index() {
  static const auto* index = [] {
    auto* m = new std::unordered_map<std::string, const Command*>;
    for (const Command& c : kCommands)
      if (c.role != Role::Implicit) m->emplace(std::string(c.word), &c);  // the first row of a word wins
    return m;
  }();
  return *index;
}

}  // namespace

std::span<const Command> CommandTable() { return kCommands; }

const Command* FindCommand(std::string_view word0) {
  const auto& index = Index();
  auto it = index.find(Upper(word0));
  return it == index.end() ? nullptr : it->second;
}

const Command& ImplicitCommand() { return kCommands[kImplicitRow]; }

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
