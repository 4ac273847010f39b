#pragma once

#include <algorithm>
#include <vector>

namespace zorva {

/// Which panels of an authoring tool's list are folded out. The game itself has no use for it.
class FoldoutList {
 public:
  size_t Count() const { return open_.size(); }
  /// An index outside the list throws.
  std::vector<bool>::reference operator[](size_t index) { return open_.at(index); }
  bool operator[](size_t index) const { return open_.at(index); }

  void Add(bool open) { open_.push_back(open); }
  void RemoveAt(size_t index) {
    if (index < Count()) open_.erase(open_.begin() + std::ptrdiff_t(index));
  }
  void Reset() { std::fill(open_.begin(), open_.end(), false); }
  void Resize(size_t count, bool defaultValue) { open_.resize(count, defaultValue); }
  /// Folds this entry out and all others in.
  void Isolate(size_t index) {
    for (size_t i = 0; i < Count(); ++i) open_[i] = i == index;
  }

 private:
  std::vector<bool> open_;
};

}  // namespace zorva
