#pragma once
// The two generic pieces that the activity frameworks' tables of page kinds are built on.
//
// KindValuePtr: a shared immutable value whose type is erased where a table hands it on (a
// server entry, a configuration list, a builder's record fields): a reader takes it back with
// As<T>(), which is null when it holds another type or nothing, so a kind's reader can never
// read another kind's value as its own. Copies share the value; nothing ever writes into it.
//
// KindRegistry<Row>: the rows of a table of kinds by id. A kind is added once (its id and
// name); its columns are filled later, each once, by the feature files that build them. A
// second kind with a taken id, or a second filling of a column, is refused with one error line
// naming both registrants, so two features that claim the same kind are found at start.
// Row must have `id` (int) and `name` (std::string) members.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/log.h"

class KindValuePtr {
 public:
  KindValuePtr() = default;

  template <class T>
  static KindValuePtr Of(std::shared_ptr<const T> value) {
    KindValuePtr p;
    if (!value) return p;
    p.tag_ = Tag<T>();
    p.value_ = std::move(value);
    return p;
  }
  template <class T>
  static KindValuePtr Make(T value) {
    return Of<T>(std::make_shared<const T>(std::move(value)));
  }
  // `value` lives inside what `owner` keeps alive (a list read from a loaded table): the pointer
  // keeps the owner.
  template <class T>
  static KindValuePtr Within(std::shared_ptr<const void> owner, const T* value) {
    KindValuePtr p;
    if (!owner || !value) return p;
    p.tag_ = Tag<T>();
    p.value_ = std::shared_ptr<const void>(std::move(owner), value);
    return p;
  }

  template <class T>
  const T* As() const {
    return value_ && tag_ == Tag<T>() ? static_cast<const T*>(value_.get()) : nullptr;
  }
  template <class T>
  std::shared_ptr<const T> Share() const {
    return As<T>() ? std::static_pointer_cast<const T>(value_) : nullptr;
  }
  template <class T>
  bool Holds() const {
    return value_ && tag_ == Tag<T>();
  }
  explicit operator bool() const { return value_ != nullptr; }
  // The same object (not merely an equal value).
  bool SameValue(const KindValuePtr& o) const { return value_ && value_.get() == o.value_.get(); }
  const void* get() const { return value_.get(); }

 private:
  // One address per type for the whole program (a function template's static).
  template <class T>
  static const void* Tag() {
    static const char tag = 0;
    return &tag;
  }
  std::shared_ptr<const void> value_;
  const void* tag_ = nullptr;
};

template <class Row>
class KindRegistry {
 public:
  // `table`: the table's name in the error lines ("operation page kinds").
  explicit KindRegistry(std::string table) : table_(std::move(table)) {}

  // Adds kind `id` named `name`; `by` names the registering function. Refused (false, one error
  // line naming both) when the id is taken.
  bool Add(int id, std::string name, std::string_view by) {
    auto it = entries_.find(id);
    if (it != entries_.end()) {
      ErrorLog(table_ + ": kind " + std::to_string(id) + " registered twice: " + it->second.row.name + " by " +
               it->second.registered_by + ", " + name + " by " + std::string(by) + " refused");
      return false;
    }
    Entry& e = entries_[id];
    e.row.id = id;
    e.row.name = std::move(name);
    e.registered_by = std::string(by);
    ids_.insert(std::upper_bound(ids_.begin(), ids_.end(), id), id);
    return true;
  }

  // Fills column `column` of kind `id` through fill(row). Refused (false, one error line) when
  // the kind is unknown or the column was filled already (naming both fillers).
  template <class Fill>
  bool FillColumn(int id, std::string_view column, std::string_view by, Fill&& fill) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
      ErrorLog(table_ + ": column " + std::string(column) + " of unknown kind " + std::to_string(id) + " by " +
               std::string(by) + " refused");
      return false;
    }
    auto [col, added] = it->second.filled_by.emplace(std::string(column), std::string(by));
    if (!added) {
      ErrorLog(table_ + ": column " + std::string(column) + " of kind " + std::to_string(id) + " (" +
               it->second.row.name + ") filled twice: by " + col->second + ", then by " + std::string(by) + " refused");
      return false;
    }
    fill(it->second.row);
    return true;
  }

  const Row* Find(int id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second.row;
  }
  // Who filled a column of the kind; empty when nobody did.
  std::string FilledBy(int id, std::string_view column) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return {};
    auto col = it->second.filled_by.find(std::string(column));
    return col == it->second.filled_by.end() ? std::string() : col->second;
  }
  // Every kind id, ascending.
  const std::vector<int>& Ids() const { return ids_; }
  size_t size() const { return ids_.size(); }
  const std::string& table() const { return table_; }

 private:
  struct Entry {
    Row row;
    std::string registered_by;
    std::map<std::string, std::string, std::less<>> filled_by;  // column -> registrant
  };
  std::string table_;
  std::unordered_map<int, Entry> entries_;  // rows stay where they are as kinds are added
  std::vector<int> ids_;
};
