// The script's variables.  Every declaration appends a record; a name may be
// declared again, with the same or another type.  Reads see the newest record
// of a table and writes reach every record of it, so only the newest value of
// each table is observable: the store keeps exactly that, per name, behind a
// hash index, and remembers the order in which names were first declared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oz {

enum class VarType : uint8_t { None = 0, Numeric = 1, String = 2, File = 3, LongString = 4, Integer = 5 };

inline constexpr size_t kStringLimit = 254;
inline constexpr size_t kLongStringLimit = 32765;
// The store's capacity: a declaration that would go past it ends the run.
inline constexpr size_t kMaxArrayElements = 1'000'000;
inline constexpr size_t kMaxVariables = 2'000'000;

class VariableStore;

// A variable name taken from a script's text, with where it lives in the
// store once it has been found there.  Valid until the store is cleared.
struct NameRef {
  std::string_view name;
  mutable uint32_t id = UINT32_MAX;
  uint32_t Get(const VariableStore& vars) const;
};

class VariableStore {
 public:
  using Id = uint32_t;
  static constexpr Id kNone = UINT32_MAX;
  struct Saved;

  void Clear();
  size_t size() const { return kinds_.size(); }

  // Appends a record of `type` for `name` (re-initialising that table's value).
  // False when the store is full.
  bool Declare(std::string_view name, VarType type);

  // Room for `more` names beyond those there are (an array about to be declared).
  void Reserve(size_t more);

  // Counts declarations that changed the newest type or the tables of a
  // name already there (and clears).  While it stays the same, every name
  // found before has the kind it had: code that checked kinds once may rely
  // on them until it changes.  The count wraps; code that looks at it after
  // every command that may declare sees every change, since no command makes
  // 2^32 of them.
  uint32_t KindChanges() const { return kindChanges_; }

  Id Find(std::string_view name) const;
  VarType TypeOf(std::string_view name) const;
  VarType TypeOf(Id id) const { return id == kNone ? VarType::None : kinds_[id].newest; }

  // Numeric table.  Values are single precision.
  bool HasNumeric(Id id) const { return id != kNone && (kinds_[id].present & Bit(VarType::Numeric)); }
  float Numeric(Id id) const { return nums_[id]; }
  void SetNumeric(Id id, float v) {
    if (undo_) [[unlikely]] Remember(id);
    nums_[id] = v;
  }
  // SetNumeric() for the run loop's own shapes, which never run while
  // changes are recorded (a debugger traces every line through its handler).
  void PutNumeric(Id id, float v) { nums_[id] = v; }
  bool GetNumericValue(std::string_view name, float& out) const;
  bool SetNumericValue(std::string_view name, double v);

  // String table (values cut at 254 characters).
  bool HasString(Id id) const { return id != kNone && (kinds_[id].present & Bit(VarType::String)); }
  const std::string& String(Id id) const { return rest_[id].str; }
  void SetString(Id id, std::string_view text) {
    if (undo_) [[unlikely]] Remember(id);
    rest_[id].str.assign(text.substr(0, kStringLimit));
  }
  void AppendString(Id id, std::string_view text) {
    if (undo_) [[unlikely]] Remember(id);
    std::string& s = rest_[id].str;
    s.append(text.substr(0, kStringLimit - s.size()));
  }
  // `to` = a joined with b, cut at the string limit; `to` may be a or b.
  void JoinStrings(Id to, Id a, Id b) {
    if (to != a && to != b) {
      SetString(to, String(a));
      AppendString(to, String(b));
    } else {
      std::string joined(String(a));
      joined += String(b);
      SetString(to, joined);
    }
  }
  const std::string* GetString(std::string_view name) const;
  bool SetStringValue(std::string_view name, std::string_view text);

  // Long-string table (values cut at 32,765 characters).
  const std::string* GetLongString(std::string_view name) const;
  bool SetLongStringValue(std::string_view name, std::string_view text);

  bool GetIntegerValue(std::string_view name, int32_t& out) const;
  bool SetIntegerValue(std::string_view name, int32_t v);
  bool GetFileSlot(std::string_view name, int32_t& out) const;
  bool SetFileSlot(std::string_view name, int32_t v);

  // "name = value" for every distinct name, in order of first declaration,
  // the value of the newest declaration's type.
  std::string Dump() const;

  // What a debugger shows: every declared name in order of first
  // declaration, with its newest type and that table's value (numbers as
  // the language prints them, texts as they are, file slots as "<open>" or
  // "<closed>").
  struct Shown {
    std::string_view name;
    VarType type;
    std::string value;
  };
  std::vector<Shown> Listing() const;
  // The one name `name` as Listing() shows it; nothing when undeclared.
  std::optional<Shown> Show(std::string_view name) const;

  // Stepping back: while `log` is set, every change to a name first saves
  // the name as it was there (a name declared for the first time is saved as
  // undeclared).  Undo() puts saved names back, newest first; a name undone
  // to undeclared keeps its place, so that lines which found it keep a valid
  // place and find it undeclared.  The kinds count as changed.
  void RecordChanges(std::vector<Saved>* log) { undo_ = log; }
  void Undo(const Saved* begin, const Saved* end);

 private:
  static constexpr uint8_t Bit(VarType t) { return uint8_t(1u << int(t)); }

  // What the run loop reads most: the newest type and the tables, two bytes
  // to a name.  Numeric values live in an array of their own, so that
  // storing one never shares a word with the type a later line checks.
  struct Kind {
    VarType newest = VarType::None;
    uint8_t present = 0;  // tables holding a record of this name
  };
  // The rest of a name's values.
  struct Var {
    int32_t integer = 0;
    int32_t file = 0;
    std::string str;
    std::string lstr;
  };

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  template <int32_t Var::*Field>
  bool GetScalar(std::string_view name, VarType table, int32_t& out) const;
  template <int32_t Var::*Field>
  bool SetScalar(std::string_view name, VarType table, int32_t value);
  // The name's place when `table` holds a record of it; kNone otherwise.
  Id Lookup(std::string_view name, VarType table) const;

  std::unordered_map<std::string, Id, Hash, std::equal_to<>> index_;
  uint32_t kindChanges_ = 0;
  void CountKindChange() { ++kindChanges_; }
  std::vector<Kind> kinds_;  // by Id
  std::vector<float> nums_;  // by Id
  std::vector<Var> rest_;    // by Id
  std::vector<const std::string*> names_;  // by Id: the index's key
  std::vector<Saved>* undo_ = nullptr;
  void Remember(Id id);
  Shown ShownOf(Id id) const;
};

struct VariableStore::Saved {
  Id id;
  Kind kind;
  float num;
  Var rest;
};

inline uint32_t NameRef::Get(const VariableStore& vars) const {
  if (id == VariableStore::kNone) id = vars.Find(name);
  return id;
}

}  // namespace oz
