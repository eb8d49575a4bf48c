/*
 * Turns one host view's configured rows into lists indexed by tab, and separately checks a whole
 * table of such views. Both resolve page type names through the kinds table; the reader logs an
 * unknown name and carries on, while the checker returns it as text. Row k, counted from 0, is tab
 * k + 1 in both.
 */
#include "game/common_new_activity/festival_page_table.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "game/common_new_activity/common_new_activity_data.h"

FestivalViewPages ReadFestivalViewPages(std::string_view view_name, const FestivalActEntry& entry,
                                        const FestivalPageKinds& kinds) {
  FestivalViewPages p;
  p.def_tab = entry.def_tab;
  p.sort_list = entry.sort;
  p.load_texture = entry.xui;
  for (size_t k = 0; k < entry.ui_cfg.size(); ++k) {
    const FestivalActRow& row = entry.ui_cfg[k];
    const int tab = static_cast<int>(k + 1);
    const std::optional<int> type = kinds.IdOf(row.ActType);
    if (!type) ErrorLog("[CommonNewActivityData] ", view_name, " tab ", tab, ": no page type is named ", row.ActType);
    // An unknown type still takes a slot, so the by-tab lists stay equally long: with row 1
    // unknown, tab 3 is still at index 2.
    p.type_list.push_back(type.value_or(0));
    p.tab_dec.push_back(row.dec);
    p.tab_texture.push_back(row.TabRes);
    p.des_vis.push_back(row.vis);
    // Each row belongs to its own tab (the page of tab k builds only row k).
    p.load_cfg.push_back({row.LayoutName(), row.LayoutIndex(), {tab}});
    // Headers are keyed by page type, not tab, so a row without a known type or exactly three
    // values adds none.
    if (type && row.TitleVis && row.TitleVis->size() == 3) {
      const std::vector<int32_t>& v = *row.TitleVis;
      p.title_vis.emplace_back(*type, FestivalTitleVis{v[0], v[1], v[2]});
    }
  }
  for (const auto& [tab, path] : entry.titles) p.titles.emplace_back(tab, path);
  std::sort(p.titles.begin(), p.titles.end());
  // A stop whose call matches neither name adds no entry.
  for (const FestivalCloseStop& stop : entry.close_stop) {
    if (stop.call == festival_act_cfg::kDirectStopTurn) p.close_stop.push_back({stop.tab, FestivalStopCall::DirectStopTurn});
    else if (stop.call == festival_act_cfg::kOnFlushRoleDice) p.close_stop.push_back({stop.tab, FestivalStopCall::OnFlushRoleDice});
  }
  return p;
}

std::vector<std::string> CheckFestivalPageTable(const FestivalActCfg& table, const FestivalPageKinds& kinds) {
  // Row checks append to the shape breaks, so one run reports both; an empty result means none
  // were found.
  std::vector<std::string> bad = festival_act_cfg::Check(table);
  for (const auto& [view, entry] : table) {
    for (size_t k = 0; k < entry.ui_cfg.size(); ++k) {
      const FestivalActRow& row = entry.ui_cfg[k];
      if (!kinds.IdOf(row.ActType)) bad.push_back(Str(view, " tab ", k + 1, ": ActType ", row.ActType, " is no page type"));
      if (!CommonNewActivityData::TabRes::IsTabRes(row.TabRes))
        bad.push_back(Str(view, " tab ", k + 1, ": TabRes ", row.TabRes, " is no tab image"));
    }
  }
  return bad;
}
