// The GOSUB return stack and the FOR stack.  Both have the fixed depth the
// language has always had; going past it is an error, never an overrun.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace oz {

class ReturnStack {
 public:
  static constexpr size_t kDepth = 3999;

  bool Push(int32_t line) {
    if (lines_.size() >= kDepth) return false;
    lines_.push_back(line);
    return true;
  }
  bool Pop(int32_t& line) {
    if (lines_.empty()) return false;
    line = lines_.back();
    lines_.pop_back();
    return true;
  }
  void Clear() { lines_.clear(); }
  size_t size() const { return lines_.size(); }
  // The GOSUB lines, the oldest first.
  const std::vector<int32_t>& Lines() const { return lines_; }
  // Back to `depth` lines with `top` the newest (stepping back over a line,
  // which pushes or pops one at most).
  void Restore(size_t depth, int32_t top) {
    lines_.resize(depth, top);
    if (depth > 0) lines_.back() = top;
  }
  int32_t Top() const { return lines_.empty() ? -1 : lines_.back(); }

 private:
  std::vector<int32_t> lines_;
};

struct ForEntry {
  std::string counter;
  uint32_t id = UINT32_MAX;  // the counter's place in the variable store, once found
  const char* nextWord = nullptr;  // the NEXT word last seen to name this counter
  int32_t forLine = 0;
  int32_t value = 0;
  int32_t limit = 0;
  int32_t step = 0;
};

// The counter's value after one more turn, held within the 32-bit range.
inline int32_t StepCounter(const ForEntry& e) {
  const int64_t next = int64_t(e.value) + e.step;
  return int32_t(std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

class ForStack {
 public:
  static constexpr size_t kDepth = 99;

  bool empty() const { return entries_.empty(); }
  bool full() const { return entries_.size() >= kDepth; }
  ForEntry& top() { return entries_.back(); }
  void Push(ForEntry e) { entries_.push_back(std::move(e)); }
  void Pop() { entries_.pop_back(); }
  void Clear() { entries_.clear(); }
  // The open loops, the outermost first.
  const std::vector<ForEntry>& Entries() const { return entries_; }
  void Restore(const std::vector<ForEntry>& entries) { entries_ = entries; }

  // A FOR line starting again while an entry it made is still here (its loop
  // passed its limit or was left by a jump): that entry and all above it are
  // stale and go, so a loop re-run by every timer tick does not pile up.
  void DropFrom(int32_t forLine) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].forLine == forLine) {
        entries_.resize(i);
        return;
      }
    }
  }

 private:
  std::vector<ForEntry> entries_;
};

}  // namespace oz
