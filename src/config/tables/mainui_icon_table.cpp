/*
 * Interprets the HUD icon rows: which area a row belongs to, which row answers for a picture or
 * reminder group, and how icons are sorted. The functions keep no state and work on the
 * configuration passed in, scanning its rows on each call. The row checker reuses the area
 * reading, so both agree on what a valid area is.
 */
#include "config/tables/mainui_icon_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include <set>

#include "base/strings.h"
#include "base/text.h"

namespace {

// Special rows count too, although they get no bar icon.
bool HasRowNamed(const MainuiIconConfig& cfg, std::string_view view_name) {
  for (const FunIconCfg& r : cfg.FunIconCfgList)
    if (r.view_name == view_name) return true;
  return false;
}

}  // namespace

// Fixed area names are tried before view names, so a row whose view_name is "top1" could not own a
// pop-up group. Text that matches nothing keeps the default kind, Unknown.
IconArea ReadIconArea(const MainuiIconConfig& cfg, std::string_view area) {
  IconArea a;
  if (area == "top1") a.kind = IconAreaKind::Top1;
  else if (area == "top2") a.kind = IconAreaKind::Top2;
  else if (area == "top3") a.kind = IconAreaKind::Top3;
  else if (area == "top4") a.kind = IconAreaKind::Top4;
  else if (StartsWith(area, "btnGroup") && area.size() == 9 && area[8] >= '0' && area[8] <= '9') {
    a.kind = IconAreaKind::BtnGroup;
    // The prefix has 8 characters, so index 8 is the digit: "btnGroup3" gives group 3.
    // "btnGroup12" fails the length test and is then tried as a view name.
    a.group = area[8] - '0';
  } else if (!area.empty() && HasRowNamed(cfg, area)) {
    a.kind = IconAreaKind::PopupMember;
    a.owner = std::string(area);
  }
  return a;
}

int32_t IconLine(const FunIconCfg& row) {
  if (row.area != "top2" || !row.line) return 1;
  return *row.line;
}

int32_t IconSize(IconAreaKind kind) {
  switch (kind) {
    case IconAreaKind::Top2: return 60;
    case IconAreaKind::Top3: return 40;
    default: return 0;
  }
}

// The first match in row order wins. The pointer refers into cfg and must not outlive it.
const FunIconCfg* FindIconRowByRes(const MainuiIconConfig& cfg, std::string_view res) {
  for (const FunIconCfg& r : cfg.FunIconCfgList) {
    if (r.special || r.res != res) continue;
    if (r.area == "top1" || r.area == "top2" || r.area == "top3") return &r;
  }
  return nullptr;
}

const FunIconCfg* RemindGroupIconRow(const MainuiIconConfig& cfg, std::string_view group) {
  // Overwritten at each match, so the scan runs to the end instead of stopping early. A row
  // without a reminder group never matches, not even an empty group name.
  const FunIconCfg* last = nullptr;
  for (const FunIconCfg& r : cfg.FunIconCfgList)
    if (!r.special && (r.remind_group == group || r.remind_group2 == group)) last = &r;
  return last;
}

std::vector<std::string> FuncControlRemindNames(const MainuiIconConfig& cfg) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  // The insert comes last in the condition, so only names that pass the other tests enter the set.
  for (const FunIconCfg& r : cfg.FunIconCfgList)
    if (r.area == "top1" && r.remind_group && seen.insert(*r.remind_group).second) out.push_back(*r.remind_group);
  return out;
}

// Suitable as a sort comparison: equal orders, or two unlisted names, give false both ways. With a
// at 5, b at 3 and c unlisted, the order is a, b, c.
bool Top2IconBefore(const MainuiIconConfig& cfg, std::string_view a, std::string_view b) {
  auto ia = cfg.MainUiIconOrder.find(std::string(a));
  auto ib = cfg.MainUiIconOrder.find(std::string(b));
  bool la = ia != cfg.MainUiIconOrder.end(), lb = ib != cfg.MainUiIconOrder.end();
  if (la != lb) return la;
  if (!la) return false;
  return ia->second > ib->second;
}

std::vector<std::string> CheckIconRows(const MainuiIconConfig& cfg) {
  std::vector<std::string> bad;
  std::set<std::string> res_seen;
  bool has_activity = false, has_liveness = false;
  size_t n = 0;
  for (const FunIconCfg& r : cfg.FunIconCfgList) {
    // Counted before special rows are skipped, so the reported number is the row's place in the
    // full list, from 1.
    ++n;
    std::string where = Str("row ", n, " (", r.view_name, ")");
    if (r.res.empty()) bad.push_back(where + ": no res");
    if (r.view_name.empty()) bad.push_back(where + ": no view_name");
    // Special rows skip the area, line, duplicate and parent checks below; only their presence
    // matters, for the two views the HUD needs.
    if (r.special) {
      has_activity |= r.view_name == "Activity";
      has_liveness |= r.view_name == "Liveness";
      continue;
    }
    IconArea area = ReadIconArea(cfg, r.area);
    if (area.kind == IconAreaKind::Unknown) bad.push_back(where + ": area \"" + r.area + "\" names no area and no row");
    // Such a row passes the area reading, because its own view_name makes the area a known name,
    // so it needs this separate test.
    if (area.kind == IconAreaKind::PopupMember && area.owner == r.view_name)
      bad.push_back(where + ": a pop-up group cannot hold its own icon");
    if (r.area == "top2" && r.line && (*r.line < 1 || *r.line > 5))
      bad.push_back(Str(where, ": line ", *r.line, " outside 1..5"));
    // An empty res is kept out of the set, having been reported above as missing.
    if (!r.res.empty() && !res_seen.insert(r.res).second) bad.push_back(where + ": res \"" + r.res + "\" used twice");
    if (r.parent && !HasRowNamed(cfg, *r.parent)) bad.push_back(where + ": parent \"" + *r.parent + "\" has no row");
  }
  if (!has_activity) bad.push_back("no special row of Activity: the HUD cannot be built");
  if (!has_liveness) bad.push_back("no special row of Liveness: the HUD cannot be built");
  for (const auto& [name, order] : cfg.MainUiIconOrder)
    if (!HasRowNamed(cfg, name)) bad.push_back("MainUiIconOrder names " + name + ", which has no row");
  for (const auto* list : {&cfg.MainViewTop2AreaHideShowList, &cfg.MainViewTop2AreaOnlyHideShowList})
    for (const std::string& name : *list)
      if (!HasRowNamed(cfg, name)) bad.push_back("a hide list names " + name + ", which has no row");
  if (cfg.MainViewAreaInfo.top1.line < 1) bad.push_back("MainViewAreaInfo top1 line below 1");
  return bad;
}

void RegisterMainuiIconTable(ModuleRegistry& registry) {
  RegisterTable<MainuiIconConfig>(registry, std::string(table_path::kMainuiIcon));
}
