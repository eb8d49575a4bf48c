#pragma once
// The table of kinds that a page framework dispatches through in place of a switch on kind ids:
// one row per kind, declared once with its id and name, whose columns (the kind's value types,
// its builder, counter, page factory, ...) are filled by the files that build the kind. A new
// kind is a row of data and a few small functions, never a new branch.
//
//   KindRegistry<PageKind> kinds("festival page kinds");
//   kinds.Declare(5, "DailyConsume");
//   kinds.Fill(5, PageKind{.count = ...});     // each column at most once
//   if (const PageKind* k = kinds.Find(5)) ...
//
// A second declaration of an id or a name, and a fill of a column that is already filled, are
// refused with an error line naming both sides; the table keeps what it had. A declaration or a
// fill may name who makes it (its registration function): the error lines then name both
// registrants too, so two features that claim the same kind are found at start.
//
//   kinds.Declare(51, "MarbleBoard", "RegisterDrawKinds");
//   kinds.Fill(51, PageKind{.count = ...}, "RegisterOtCounters");
//
// The row type lists its columns once, for fills:
//   void Fill(const PageKind& part, KindColumnFill& f) { f.Column("count", count, part.count); ... }
//
// KindTyped ties a kind's typed functions to its value types: a column function reads the
// kind's values as `const V*` after one leading argument (the call's context); Erase turns it
// into the row's function over KindValuePtr, which passes null for a missing value or one of
// another type. A function written for another kind's types does not compile into the row.
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/log.h"
#include "game/common/kind_value.h"

// The columns that one fill sets, and those it would set a second time.
class KindColumnFill {
 public:
  template <class C>
  void Column(const char* name, C& into, const C& from) {
    if (!IsSet(from)) return;
    if constexpr (std::equality_comparable<C>) {
      // The same value filled again (a kind's value types named by each file that fills it).
      if (IsSet(into) && into == from) return;
    }
    if (IsSet(into)) {
      clashes_.push_back(name);
      return;
    }
    into = from;
    set_.push_back(name);
  }
  const std::vector<const char*>& clashes() const { return clashes_; }
  // The columns this fill set.
  const std::vector<const char*>& set() const { return set_; }

 private:
  template <class C>
  static bool IsSet(const C& c) {
    if constexpr (std::is_same_v<C, bool>) {
      return c;
    } else if constexpr (requires { c.has_value(); }) {
      return c.has_value();
    } else {
      return static_cast<bool>(c);
    }
  }
  std::vector<const char*> clashes_;
  std::vector<const char*> set_;
};

template <class Row>
class KindRegistry {
 public:
  explicit KindRegistry(std::string table_name) : table_(std::move(table_name)) {}

  // Declares kind `id` named `name`, by `by` when given; false (logged) when either is declared
  // already.
  bool Declare(int id, std::string name, std::string_view by = {}) {
    if (auto it = by_id_.find(id); it != by_id_.end()) {
      const Kind& k = kinds_[it->second];
      ErrorLog("[", table_, "] kind number ", id, " used twice: ", k.name, By(k.declared_by), " and ", name, By(by));
      return false;
    }
    if (auto it = by_name_.find(name); it != by_name_.end()) {
      const Kind& k = kinds_[it->second];
      ErrorLog("[", table_, "] kind ", name, " declared twice: ", k.id, By(k.declared_by), " and ", id, By(by));
      return false;
    }
    by_id_.emplace(id, kinds_.size());
    by_name_.emplace(name, kinds_.size());
    kinds_.push_back({id, std::move(name), Row{}, std::string(by), {}});
    return true;
  }

  // Fills the columns that `part` sets into kind `id`, by `by` when given. Nothing is filled,
  // and an error line names the columns (and who filled them), when the kind is not declared
  // or one of them is filled already.
  bool Fill(int id, const Row& part, std::string_view by = {}) {
    auto it = by_id_.find(id);
    if (it == by_id_.end()) {
      ErrorLog("[", table_, "] kind number ", id, " filled before it is declared", By(by));
      return false;
    }
    Kind& kind = kinds_[it->second];
    Row merged = kind.row;
    KindColumnFill fill;
    merged.Fill(part, fill);
    if (!fill.clashes().empty()) {
      std::string names;
      for (const char* c : fill.clashes()) {
        names += (names.empty() ? "" : ", ") + std::string(c);
        if (auto f = kind.filled_by.find(c); f != kind.filled_by.end()) names += By(f->second);
      }
      ErrorLog("[", table_, "] kind ", kind.name, " (", id, "): ", names, " filled twice",
               by.empty() ? std::string() : ", then by " + std::string(by));
      return false;
    }
    kind.row = std::move(merged);
    if (!by.empty()) {
      for (const char* c : fill.set()) kind.filled_by.emplace(c, std::string(by));
    }
    return true;
  }

  // Who filled column `column` of kind `id`; empty when nobody named did.
  std::string_view FilledBy(int id, std::string_view column) const {
    auto it = by_id_.find(id);
    if (it == by_id_.end()) return {};
    const Kind& kind = kinds_[it->second];
    auto f = kind.filled_by.find(column);
    return f == kind.filled_by.end() ? std::string_view{} : std::string_view(f->second);
  }

  const Row* Find(int id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : &kinds_[it->second].row;
  }
  // The declared name of `id`, or "" for an id never declared.
  std::string_view Name(int id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? std::string_view{} : std::string_view(kinds_[it->second].name);
  }
  std::optional<int> IdOf(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    if (it == by_name_.end()) return std::nullopt;
    return kinds_[it->second].id;
  }
  size_t size() const { return kinds_.size(); }
  // The ids in declaration order.
  std::vector<int> Ids() const {
    std::vector<int> out;
    out.reserve(kinds_.size());
    for (const Kind& k : kinds_) out.push_back(k.id);
    return out;
  }
  const std::string& table_name() const { return table_; }

 private:
  struct Kind {
    int id = 0;
    std::string name;
    Row row;
    std::string declared_by;
    std::map<std::string, std::string, std::less<>> filled_by;  // column -> who filled it
  };
  static std::string By(std::string_view who) { return who.empty() ? std::string() : " (by " + std::string(who) + ")"; }
  std::string table_;
  std::vector<Kind> kinds_;
  std::unordered_map<int, size_t> by_id_;
  std::unordered_map<std::string, size_t> by_name_;
};

template <class V>
using KindValueArg = const KindValuePtr&;

// The value types of one kind, in the order its column functions take them.
template <class... Values>
struct KindTyped {
  template <class Ret, class Ctx>
  using Erased = std::function<Ret(Ctx, KindValueArg<Values>...)>;

  template <class Ret, class Ctx>
  static Erased<Ret, Ctx> Erase(Ret (*fn)(Ctx, const Values*...)) {
    if (!fn) return {};
    return [fn](Ctx ctx, KindValueArg<Values>... values) -> Ret { return fn(ctx, values.template As<Values>()...); };
  }
};
