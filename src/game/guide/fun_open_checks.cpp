/*
 * Keeps one process-wide table of predicates by window name and answers availability checks from
 * it. Making a FunOpenCheck adds an entry under a fresh id, and the handle holds just that id, so
 * moving a handle moves the duty to remove the entry. Ask walks a window's entries from newest to
 * oldest and runs the first one whose tab condition fits. The same table holds the single charge
 * callback, which belongs to the ChargeSource that set it last.
 */
#include "game/guide/fun_open_checks.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "base/log.h"
#include "game/common/view_def.h"

namespace {

struct Entry {
  uint64_t id = 0;
  std::vector<std::string> tabs;
  // Numbers of the names in tabs that TabIndex knows; this list can be shorter than tabs.
  std::vector<int> tab_numbers;
  std::shared_ptr<const FunOpenPredicate> predicate;
};

struct Table {
  std::unordered_map<std::string, std::vector<Entry>> by_view;
  // Leads from an id back to its window, so Remove searches one window's entries instead of the
  // whole table.
  std::unordered_map<uint64_t, std::string> view_of;
  uint64_t next_id = 1;
  std::function<int64_t()> charge;
  const void* charge_owner = nullptr;
};

Table& table() {
  static Table t;
  return t;
}

bool Applies(const Entry& e, std::optional<int> tab) {
  // Tests the names, not the numbers: an entry whose names were all unknown has no numbers and
  // matches no check, rather than turning into a whole-window entry.
  if (e.tabs.empty()) return true;
  return tab && std::find(e.tab_numbers.begin(), e.tab_numbers.end(), *tab) != e.tab_numbers.end();
}

void Remove(uint64_t id) {
  // Ids start at 1, so 0 marks a default-made or moved-from handle that owns nothing.
  if (id == 0) return;
  Table& t = table();
  auto v = t.view_of.find(id);
  if (v == t.view_of.end()) return;
  auto it = t.by_view.find(v->second);
  if (it != t.by_view.end()) {
    std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
    // Dropping the empty list lets Ask stop at the name lookup for a window without entries.
    if (it->second.empty()) t.by_view.erase(it);
  }
  t.view_of.erase(v);
}

}  // namespace

FunOpenCheck::FunOpenCheck(std::string view_name, std::vector<std::string> tabs, FunOpenPredicate predicate) {
  Table& t = table();
  Entry e;
  e.id = t.next_id++;
  for (const std::string& name : tabs) {
    if (std::optional<int> n = TabIndex::Find(name)) {
      e.tab_numbers.push_back(*n);
    } else {
      ErrorLog("[FunOpen] ", view_name, ": no tab ", name);
    }
  }
  e.tabs = std::move(tabs);
  e.predicate = std::make_shared<const FunOpenPredicate>(std::move(predicate));
  id_ = e.id;
  // The name is copied here because the next statement moves it into the other map.
  t.view_of[id_] = view_name;
  t.by_view[std::move(view_name)].push_back(std::move(e));
}

FunOpenCheck::FunOpenCheck(std::string view_name, std::function<bool()> is_open)
    : FunOpenCheck(std::move(view_name), {}, [fn = std::move(is_open)](const std::string&, std::optional<int>) {
        return CanShowResult{fn(), ""};
      }) {}

FunOpenCheck& FunOpenCheck::operator=(FunOpenCheck&& other) noexcept {
  if (this != &other) {
    // The entry held so far goes first; otherwise its id would be lost and the entry would stay in
    // the table.
    Remove(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

FunOpenCheck::~FunOpenCheck() { Remove(id_); }

namespace fun_open_checks {

std::optional<CanShowResult> Ask(const std::string& view_name, std::optional<int> tab_index) {
  Table& t = table();
  auto it = t.by_view.find(view_name);
  if (it == t.by_view.end()) return std::nullopt;
  // With a whole-window entry registered first and one for tab 3 after it, a check of tab 3 gets
  // the second and a check of tab 5 falls back to the first.
  for (auto e = it->second.rbegin(); e != it->second.rend(); ++e) {
    if (!Applies(*e, tab_index)) continue;
    // Held: a predicate may replace its own model (and with it this entry) while it answers.
    std::shared_ptr<const FunOpenPredicate> predicate = e->predicate;
    return (*predicate)(view_name, tab_index);
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::vector<std::string>>> Listed() {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const auto& [view, entries] : table().by_view)
    for (const Entry& e : entries) out.emplace_back(view, e.tabs);
  std::sort(out.begin(), out.end());
  return out;
}

ChargeSource::ChargeSource(std::function<int64_t()> source) {
  table().charge = std::move(source);
  table().charge_owner = this;
}

ChargeSource::~ChargeSource() {
  // When a newer source has taken over, the older one's end must leave the newer callback in
  // place.
  if (table().charge_owner != this) return;
  table().charge = nullptr;
  table().charge_owner = nullptr;
}

int64_t TotalCharge() {
  const auto& fn = table().charge;
  return fn ? fn() : 0;
}

}  // namespace fun_open_checks
