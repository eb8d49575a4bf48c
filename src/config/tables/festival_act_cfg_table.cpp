/*
 * Loads the festival activity windows and keeps their tab lists within what a window can hold. The
 * loader reads the rows, cuts surplus tabs and only then hands the table to the registry. A
 * separate check goes through a table and collects its faults as text without changing it.
 */
#include "config/tables/festival_act_cfg_table.h"

#include "base/log.h"
#include "base/text.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

std::string FestivalActRow::LayoutName() const { return ui.size() >= 2 && ui[0].IsText() ? ui[0].text() : std::string(); }
// An absent or non-whole index gives 0, which is below the first valid index, so Check catches
// both with one comparison.
int FestivalActRow::LayoutIndex() const {
  return ui.size() >= 2 && ui[1].IsWhole() ? static_cast<int>(ui[1].whole()) : 0;
}

namespace festival_act_cfg {

void FitTabs(FestivalActCfg& table) {
  for (auto& [view, entry] : table) {
    if (entry.ui_cfg.size() <= kMaxTabs) continue;
    Log("[act_cfg] ", view, " lists ", entry.ui_cfg.size(), " tabs; its window has ", kMaxTabs, ": the rest are left out");
    // Tabs are dropped from the end, so those kept hold their numbers; def_tab and close_stop are
    // left as they were and may then point past the last tab.
    entry.ui_cfg.resize(kMaxTabs);
  }
}

std::vector<std::string> Check(const FestivalActCfg& table) {
  std::vector<std::string> bad;
  for (const auto& [view, entry] : table) {
    const int tabs = static_cast<int>(entry.ui_cfg.size());
    if (entry.ui_cfg.size() > kMaxTabs) bad.push_back(Str(view, ": ", tabs, " tabs, more than ", kMaxTabs));
    // Tabs are numbered from 1, as def_tab and close_stop number them, so tab 1 is element 0.
    for (int t = 1; t <= tabs; ++t) {
      const FestivalActRow& row = entry.ui_cfg[static_cast<size_t>(t - 1)];
      // Stricter than the two accessors, which accept longer lists: a ui of three entries still
      // yields a layout but is reported here.
      if (row.ui.size() != 2 || row.LayoutName().empty() || row.LayoutIndex() < 1)
        bad.push_back(Str(view, " tab ", t, ": ui is not {layout table, layout index}"));
      if (row.ActType.empty()) bad.push_back(Str(view, " tab ", t, ": no ActType"));
      if (row.TitleVis && row.TitleVis->size() != 3) bad.push_back(Str(view, " tab ", t, ": TitleVis is not three numbers"));
    }
    // A view without tabs may have any def_tab, whereas a close_stop in such a view is reported
    // below.
    if (tabs > 0 && (entry.def_tab < 1 || entry.def_tab > tabs)) bad.push_back(Str(view, ": def_tab ", entry.def_tab, " has no tab"));
    for (const FestivalCloseStop& stop : entry.close_stop) {
      if (stop.tab < 1 || stop.tab > tabs) bad.push_back(Str(view, ": close_stop at tab ", stop.tab, ", which it does not have"));
      if (stop.call != kDirectStopTurn && stop.call != kOnFlushRoleDice)
        bad.push_back(Str(view, ": close_stop call \"", stop.call, "\" is neither ", kDirectStopTurn, " nor ", kOnFlushRoleDice));
    }
  }
  return bad;
}

}  // namespace festival_act_cfg

std::shared_ptr<const FestivalActCfg> GetFestivalActCfg() {
  if (!ModuleRegistry::Instance) return nullptr;
  return ModuleRegistry::Instance->Require(std::string(table_path::kFestivalActCfg)).As<FestivalActCfg>();
}

void RegisterFestivalActCfgTable(ModuleRegistry& registry) {
  registry.Register(
      std::string(table_path::kFestivalActCfg),
      [](const ModuleSource& src, std::string& error) -> ModuleValue {
        auto table = std::make_shared<FestivalActCfg>();
        if (!table_reader::ReadFile(src.file, *table, error)) return {};
        // Done before the table is shared, while it can still be changed.
        festival_act_cfg::FitTabs(*table);
        return ModuleValue::Table<FestivalActCfg>(std::move(table));
      },
      /*yields_table=*/true);
}
