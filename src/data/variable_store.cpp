/*
 * Keeps, per name, only the newest record of each table. index_ maps a name to an Id. kinds_,
 * nums_, rest_ and names_ are parallel vectors indexed by that Id; Declare grows them together and
 * only Clear empties them. Named reads and writes go through Lookup, which returns the Id only
 * when the requested table holds a record. So a name declared numeric, then string, still answers
 * numeric reads. While an undo log is set, each change first saves the name's whole state through
 * Remember, and Undo restores those saves newest first.
 */
#include "data/variable_store.h"

#include <algorithm>

#include "base/text.h"

namespace oz {

void VariableStore::Clear() {
  index_.clear();
  // Counted so that code which checked kinds before the clear stops relying on them.
  CountKindChange();
  kinds_.clear();
  nums_.clear();
  rest_.clear();
  names_.clear();
}

bool VariableStore::Declare(std::string_view name, VarType type) {
  auto it = index_.find(name);
  Id id;
  bool fresh = false;
  if (it == index_.end()) {
    fresh = true;
    // The store-full check comes before any append, so a refused declaration changes nothing.
    if (kinds_.size() >= kMaxVariables) return false;
    id = Id(kinds_.size());
    auto [pos, inserted] = index_.emplace(std::string(name), id);
    (void)inserted;
    kinds_.emplace_back();
    nums_.emplace_back(0.0f);
    rest_.emplace_back();
    // names_ points at the map's key; unordered_map keeps element addresses across rehashing, so
    // the pointer stays valid until Clear.
    names_.push_back(&pos->first);
  } else {
    id = it->second;
  }
  // For an existing name this saves its state before the reset below; for a fresh one it saves the
  // just-made default slot.
  if (undo_) Remember(id);
  Kind& k = kinds_[id];
  Var& v = rest_[id];
  // A new name changes nothing that was checked before.
  if (!fresh && (k.newest != type || !(k.present & Bit(type)))) CountKindChange();
  k.newest = type;
  k.present |= Bit(type);
  // Only the declared table's value is reset; the name's values in its other tables stay readable.
  switch (type) {
    case VarType::Numeric: nums_[id] = 0.0f; break;
    case VarType::String: v.str.clear(); break;
    case VarType::LongString: v.lstr.clear(); break;
    case VarType::Integer: v.integer = 0; break;
    case VarType::File: v.file = 0; break;
    case VarType::None: break;
  }
  return true;
}

void VariableStore::Reserve(size_t more) {
  // Capped at kMaxVariables; kinds_'s capacity stands for all the vectors and the index, which
  // grow together.
  const size_t want = std::min(kinds_.size() + more, kMaxVariables);
  if (want <= kinds_.capacity()) return;
  kinds_.reserve(want);
  nums_.reserve(want);
  rest_.reserve(want);
  names_.reserve(want);
  index_.reserve(want);
}

VariableStore::Id VariableStore::Find(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? kNone : it->second;
}

VarType VariableStore::TypeOf(std::string_view name) const { return TypeOf(Find(name)); }

VariableStore::Id VariableStore::Lookup(std::string_view name, VarType table) const {
  const Id id = Find(name);
  // Checks the present bits, not the newest type, so an older table of the name is still readable.
  return id != kNone && (kinds_[id].present & Bit(table)) ? id : kNone;
}

bool VariableStore::GetNumericValue(std::string_view name, float& out) const {
  const Id id = Lookup(name, VarType::Numeric);
  out = id != kNone ? nums_[id] : 0.0f;
  return id != kNone;
}

bool VariableStore::SetNumericValue(std::string_view name, double value) {
  const Id id = Lookup(name, VarType::Numeric);
  // Goes through SetNumeric so that the change is recorded for undo, after rounding to single
  // precision.
  if (id != kNone) SetNumeric(id, ToSingle(value));
  return id != kNone;
}

const std::string* VariableStore::GetString(std::string_view name) const {
  const Id id = Lookup(name, VarType::String);
  return id != kNone ? &rest_[id].str : nullptr;
}

bool VariableStore::SetStringValue(std::string_view name, std::string_view text) {
  const Id id = Lookup(name, VarType::String);
  if (id != kNone) SetString(id, text);
  return id != kNone;
}

const std::string* VariableStore::GetLongString(std::string_view name) const {
  const Id id = Lookup(name, VarType::LongString);
  return id != kNone ? &rest_[id].lstr : nullptr;
}

bool VariableStore::SetLongStringValue(std::string_view name, std::string_view text) {
  const Id id = Lookup(name, VarType::LongString);
  if (id == kNone) return false;
  if (undo_) Remember(id);
  rest_[id].lstr.assign(text.substr(0, kLongStringLimit));
  return true;
}

// Integers and file slots: the same last-read / write-all rules on a 32-bit field.
template <int32_t VariableStore::Var::*Field>
bool VariableStore::GetScalar(std::string_view name, VarType table, int32_t& out) const {
  const Id id = Lookup(name, table);
  // The pointer-to-member parameter picks the integer or the file field; a missing name gives 0.
  out = id != kNone ? rest_[id].*Field : 0;
  return id != kNone;
}

template <int32_t VariableStore::Var::*Field>
bool VariableStore::SetScalar(std::string_view name, VarType table, int32_t value) {
  const Id id = Lookup(name, table);
  if (id == kNone) return false;
  if (undo_) Remember(id);
  rest_[id].*Field = value;
  return true;
}

bool VariableStore::GetIntegerValue(std::string_view name, int32_t& out) const {
  return GetScalar<&Var::integer>(name, VarType::Integer, out);
}
bool VariableStore::SetIntegerValue(std::string_view name, int32_t v) {
  return SetScalar<&Var::integer>(name, VarType::Integer, v);
}
bool VariableStore::GetFileSlot(std::string_view name, int32_t& out) const {
  return GetScalar<&Var::file>(name, VarType::File, out);
}
bool VariableStore::SetFileSlot(std::string_view name, int32_t v) { return SetScalar<&Var::file>(name, VarType::File, v); }

namespace {
// Backslash, quote, CR, LF and tab get C escapes; other bytes below 32 become \x and two
// upper-case hex digits, e.g. byte 27 gives \x1B. Bytes from 32 up pass unchanged.
void AppendQuoted(std::string& out, const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 32) {
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}
}  // namespace

// Declare() remembers a new name after making its place, as undeclared.
void VariableStore::Remember(Id id) { undo_->push_back({id, kinds_[id], nums_[id], rest_[id]}); }

void VariableStore::Undo(const Saved* begin, const Saved* end) {
  // Walking backward means the oldest save of a name saved several times is applied last and wins.
  for (const Saved* s = end; s != begin;) {
    --s;
    // Skips saves whose Id no longer exists, as after a Clear.
    if (s->id >= kinds_.size()) continue;
    kinds_[s->id] = s->kind;
    nums_[s->id] = s->num;
    rest_[s->id] = s->rest;
  }
  // Counted every time, whatever was restored.
  CountKindChange();
}

VariableStore::Shown VariableStore::ShownOf(Id id) const {
  const VarType type = kinds_[id].newest;
  const Var& v = rest_[id];
  // The name views the index key, so it is valid only until the store is cleared; a None type
  // leaves the value empty.
  Shown s{*names_[id], type, {}};
  switch (type) {
    case VarType::Numeric: s.value = FormatG9(nums_[id]); break;
    case VarType::String: s.value = v.str; break;
    case VarType::LongString: s.value = v.lstr; break;
    case VarType::Integer: s.value = std::to_string(v.integer); break;
    case VarType::File: s.value = v.file ? "<open>" : "<closed>"; break;
    case VarType::None: break;
  }
  return s;
}

std::vector<VariableStore::Shown> VariableStore::Listing() const {
  std::vector<Shown> out;
  for (Id id = 0; id < kinds_.size(); ++id)
    if (kinds_[id].newest != VarType::None) out.push_back(ShownOf(id));
  return out;
}

std::optional<VariableStore::Shown> VariableStore::Show(std::string_view name) const {
  const Id id = Find(name);
  // An unknown name's kNone and an undone name both read as None here.
  if (TypeOf(id) == VarType::None) return std::nullopt;
  return ShownOf(id);
}

std::string VariableStore::Dump() const {
  std::string out;
  // Unlike Listing, writes every slot in Id order, which is the order of first declaration.
  for (Id id = 0; id < kinds_.size(); ++id) {
    const Var& v = rest_[id];
    out += *names_[id];
    out += " = ";
    switch (kinds_[id].newest) {
      case VarType::Numeric: out += FormatG9(nums_[id]); break;
      case VarType::String: AppendQuoted(out, v.str); break;
      case VarType::LongString: AppendQuoted(out, v.lstr); break;
      case VarType::Integer: out += std::to_string(v.integer); break;
      case VarType::File: out += v.file ? "<open>" : "<closed>"; break;
      case VarType::None: break;
    }
    out += '\n';
  }
  return out;
}

}  // namespace oz
