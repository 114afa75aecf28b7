/*
 * Builds the outline in one pass over a loaded Program's split statements, in line order, and
 * answers lookups from it. OutlineOf sorts each line by its upper-cased first word: a declaration
 * rule, LABEL or SUB, ENDSUB, or an event head; empty and comment lines are skipped. DefinitionOf
 * and ScriptNames read only the entry list. Entry names are views into the program's text, so the
 * Program must outlive the entries.
 */
#include "check/outline.h"

#include <unordered_set>

#include "base/text.h"
#include "interp/events.h"

namespace oz {

std::vector<OutlineEntry> OutlineOf(const Program& program) {
  std::vector<OutlineEntry> out;
  for (int i = 0; i < program.LineCount(); ++i) {
    const Statement& st = program.Lines()[i];
    const std::string_view word0 = st.words[0];
    if (word0.empty() || word0[0] == '\'') continue;
    const std::string upper = Upper(word0);
    const std::string_view raw = program.Raw(i);
    // Only a first byte that is not a space counts as the very start; an empty raw line is never
    // exact.
    const bool atStart = !raw.empty() && raw[0] != ' ';
    if (const DeclarationRule* rule = FindDeclarationRule(upper)) {
      for (int k = 1; k <= rule->maxNames; ++k)
        if (!st.words[k].empty()) out.push_back({OutlineKind::Declaration, word0, st.words[k], i, false, rule});
    } else if (upper == "LABEL" || upper == "SUB") {
      const OutlineKind kind = upper == "LABEL" ? OutlineKind::Label : OutlineKind::Sub;
      out.push_back({kind, word0, st.words[1], i, word0 == upper && atStart});
    } else if (upper == "ENDSUB") {
      out.push_back({OutlineKind::EndSub, word0, {}, i});
    } else if (FindEventHead(upper)) {
      out.push_back({OutlineKind::Event, word0, st.words[1], i});
    }
  }
  return out;
}

std::string_view DeclaredBase(std::string_view word) {
  const size_t cut = word.find_first_of(".[");
  return cut == std::string_view::npos ? word : word.substr(0, cut);
}

const OutlineEntry* DefinitionOf(const std::vector<OutlineEntry>& outline, std::string_view name) {
  if (name.empty()) return nullptr;
  const OutlineEntry* loose = nullptr;
  for (const OutlineEntry& e : outline) {
    if ((e.kind != OutlineKind::Label && e.kind != OutlineKind::Sub) || e.name != name) continue;
    // An exact entry wins at once. Otherwise the first loose LABEL or SUB of that name is kept, so
    // an indented or lower-case one is returned only when no exact one exists.
    if (e.exact) return &e;
    if (!loose) loose = &e;
  }
  if (loose) return loose;
  const std::string_view base = DeclaredBase(name);
  for (const OutlineEntry& e : outline)
    if (e.kind == OutlineKind::Declaration && (e.name == name || DeclaredBase(e.name) == base)) return &e;
  return nullptr;
}

std::vector<ScriptName> ScriptNames(const std::vector<OutlineEntry>& outline) {
  std::vector<ScriptName> names;
  std::unordered_set<std::string_view> seen;
  for (const OutlineEntry& e : outline) {
    if (e.kind != OutlineKind::Declaration && e.kind != OutlineKind::Label && e.kind != OutlineKind::Sub) continue;
    const std::string_view name = e.kind == OutlineKind::Declaration && e.rule->arrays ? DeclaredBase(e.name) : e.name;
    // Names whose first byte is ASCII but not a letter are dropped; a byte of 0x80 or more passes.
    if (name.empty() || !(IsLetter(name[0]) || static_cast<unsigned char>(name[0]) >= 0x80)) continue;
    // The set holds views into the program, so the first entry of a name wins: a[10] declared and
    // a later LABEL a give a single entry.
    if (seen.insert(name).second) names.push_back({name, &e});
  }
  return names;
}

}  // namespace oz
