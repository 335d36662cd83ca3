#pragma once
// A map that remembers the order in which its keys were first added: the profile lists its
// entries in that order, and replacing a value keeps the entry's place.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chipmerge {

template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<K, V>;

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(const K& key) const { return index_.count(key) > 0; }

  // The entry's value, first added with `initial` when the key is new.
  V& GetOrAdd(const K& key, V initial) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, std::move(initial));
    return entries_[it->second].second;
  }
  // Adds or replaces; a replaced entry keeps its place.
  void Set(const K& key, V value) { GetOrAdd(key, V{}) = std::move(value); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  void reserve(size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace chipmerge
