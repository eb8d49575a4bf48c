#pragma once
// The host views' page table as the festival store reads it: per host view, the page types at
// its tabs, their layouts and tab images, the header of each page type, the tab descriptions and
// visibility, the default tab, the titles, the tab order and the pages that stop their draw on
// closing. It is read from the shipped table (config/tables/festival_act_cfg_table.h) once per
// store, with the page types taken by name from the page kinds table.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/tables/festival_act_cfg_table.h"

class FestivalPageKinds;

// A page layout row: {layout config name, layout index, tab indexes (0: every tab)}.
struct FestivalLayoutRow {
  std::string name;
  int index = 0;
  std::vector<int> tabs;
  friend bool operator==(const FestivalLayoutRow&, const FestivalLayoutRow&) = default;
};
// The header of a page: show the top decoration (1), show the title background (1), title image.
struct FestivalTitleVis {
  int show_top = 1;
  int show_title_bg = 1;
  int title_id = 0;
  friend bool operator==(const FestivalTitleVis&, const FestivalTitleVis&) = default;
};
// What the page at a tab is told when the window closes on that tab.
enum class FestivalStopCall { DirectStopTurn, OnFlushRoleDice };
struct FestivalStop {
  int tab = 0;
  FestivalStopCall call = FestivalStopCall::DirectStopTurn;
  friend bool operator==(const FestivalStop&, const FestivalStop&) = default;
};

// One host view's pages; "by tab" lists hold tab 1 first.
struct FestivalViewPages {
  std::vector<int> type_list;                               // page type by tab (0: a name no page type has)
  std::vector<int> sort_list;                               // tab order for the tab strip, may be empty
  int def_tab = 1;                                          // the tab an open without one shows
  std::vector<std::pair<int, std::string>> titles;          // tab -> title image path, by tab
  std::vector<std::string> tab_dec;                         // description by tab
  std::vector<std::string> tab_texture;                     // tab image base name by tab
  std::vector<int> des_vis;                                 // by tab: 0 hides the tab
  std::vector<std::pair<int, FestivalTitleVis>> title_vis;  // page type -> header
  std::vector<FestivalLayoutRow> load_cfg;                  // by tab: each row for its tab alone
  std::optional<std::vector<std::string>> load_texture;     // the view's atlases, when it lists them
  std::vector<FestivalStop> close_stop;
};

// The view's pages from its entry. A page type name that the kinds do not know leaves its tab
// without a page, with an error line naming the view and the name.
FestivalViewPages ReadFestivalViewPages(std::string_view view_name, const FestivalActEntry& entry,
                                        const FestivalPageKinds& kinds);
// The breaks of a page table: its shape (festival_act_cfg::Check), and every ActType that names
// no page type and every TabRes that is no tab image of CommonNewActivityData::TabRes.
std::vector<std::string> CheckFestivalPageTable(const FestivalActCfg& table, const FestivalPageKinds& kinds);
