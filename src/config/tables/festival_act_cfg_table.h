#pragma once
// The festival host views' page table (module scripts/config/common_new_activity/act_cfg): per
// host view name, what stands at each tab of its window and how the window dresses it.
//
//   xui         the atlases every page of the view loads before it builds (absent: none);
//   ui_cfg      the tabs in order, each a row:
//                 ui        {layout table name, layout index}: the page's layout,
//                 ActType   the page type, by its name (a member of the festival page types),
//                 TabRes    the tab's image base name,
//                 TitleVis  {show_top, show_title_bg, title_id}: the header (absent: both shown,
//                           the default title),
//                 dec       the tab's description, vis 0 hides the tab (its page still opens
//                           by its index);
//   def_tab     the tab an open without one shows; titles: tab -> title image path;
//   sort        the order of the tab strip (empty: as listed);
//   close_stop  {tab, call}: the page at that tab ends its running draw when the window closes,
//               with "DirectStopTurn" or "OnFlushRoleDice".
//
// A window has kMaxTabs tab slots: a longer list is cut there, with a log line, when the table
// loads. The page type names are checked against the page types by the festival framework's own
// check of the shipped table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/fields.h"
#include "base/loose_value.h"
#include "config/core/keyed_rows.h"

struct FestivalActRow {
  LooseList ui;
  std::string ActType;
  std::string TabRes;
  std::optional<std::vector<int32_t>> TitleVis;
  std::string dec;
  int32_t vis = 1;
  FIELDS(ui, ActType, TabRes, TitleVis, dec, vis)

  // The layout of `ui`: its table name and index ("" and 0 for a malformed row).
  std::string LayoutName() const;
  int LayoutIndex() const;
};

struct FestivalCloseStop {
  int32_t tab = 0;
  std::string call;
  FIELDS(tab, call)
};

struct FestivalActEntry {
  std::optional<std::vector<std::string>> xui;
  std::vector<FestivalActRow> ui_cfg;
  int32_t def_tab = 1;
  std::unordered_map<int32_t, std::string> titles;
  std::vector<int32_t> sort;
  std::vector<FestivalCloseStop> close_stop;
  FIELDS(xui, ui_cfg, def_tab, titles, sort, close_stop)
};

// By host view name.
using FestivalActCfg = KeyedRows<std::string, FestivalActEntry>;

namespace festival_act_cfg {
inline constexpr size_t kMaxTabs = 11;
inline constexpr const char* kDirectStopTurn = "DirectStopTurn";
inline constexpr const char* kOnFlushRoleDice = "OnFlushRoleDice";

// Cuts every view's tab list at kMaxTabs, logging each view it cuts (the loader runs it).
void FitTabs(FestivalActCfg& table);
// The breaks of the table's shape, one text each: a malformed layout, a list past kMaxTabs, a
// header triple that is not three numbers, a default tab or a stop outside the tabs, a stop
// call of another name.
std::vector<std::string> Check(const FestivalActCfg& table);
}  // namespace festival_act_cfg

class ModuleRegistry;
// The shipped table, null without a registry or when it does not read.
std::shared_ptr<const FestivalActCfg> GetFestivalActCfg();
void RegisterFestivalActCfgTable(ModuleRegistry& registry);
