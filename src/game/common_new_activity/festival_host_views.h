#pragma once
// The festival host windows by number (CommonNewActivityView1 .. CommonNewActivityView28) and
// what each one reads of its host-view rows:
//
// - the request road's entry: the sender of the window's request class and its page-type map
//   (page type -> the server type under which the window's server config names that page);
// - the tab setup: which page type stands at which tab, the tab images, titles, descriptions,
//   header triples and page layout rows.
//
// The rows are installed per window by whoever reads the festival tables; a window without an
// installed row has no request (nothing is sent) and no pages (no page list, no red-dot count).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int kFestivalHostViews = 28;

// The window number of a host window's name ("CommonNewActivityView7" -> 7), 0 for any other
// name.
int FestivalViewNumber(std::string_view view_name);
// The name of host window n (1 .. 28), "" for any other number.
std::string_view FestivalViewName(int view);

// Sends the window's request with (n_type, n_parm_1, n_parm_2).
using FestivalRequestSender = void (*)(int n_type, int n_parm_1, int n_parm_2);
// The sender of host window n's request class; null for the windows that have none (24, 28).
// Window 3 sends the hundred-server activity's request.
FestivalRequestSender FestivalSenderOf(int view);

// What the request road reads of one window.
struct FestivalViewRequest {
  FestivalRequestSender send = nullptr;       // null: the window has no request class
  std::vector<std::pair<int, int>> type_map;  // (page type, server type)
  // The server type of a page type: 0 for 0 (the whole window), nothing for a page type that
  // the map does not name.
  std::optional<int> ServerType(int page_type) const;
};

// A page layout row: {layout config name, layout index, tab indexes (0: every tab)}.
struct FestivalLayoutRow {
  std::string name;
  int index = 0;
  std::vector<int> tabs;
};
// The header of a page: show the top decoration (1), show the title background (1), title image.
struct FestivalTitleVis {
  int show_top = 1;
  int show_title_bg = 1;
  int title_id = 0;
};

// The tab setup of one window; "by tab" lists hold tab 1 first.
struct FestivalViewPages {
  std::vector<int> type_list;                                 // page type by tab (0: no page there)
  std::vector<int> sort_list;                                 // tab order for the tab strip, may be empty
  int def_tab = 1;                                            // the tab an open without one shows
  std::vector<std::pair<int, std::string>> titles;            // tab -> title image path
  std::optional<std::vector<std::string>> tab_dec;            // description by tab
  std::optional<std::vector<std::string>> tab_texture;        // tab image base name by tab
  std::optional<std::vector<int>> des_vis;                    // by tab: 0 hides the tab
  std::vector<std::pair<int, FestivalTitleVis>> title_vis;    // page type -> header
  std::vector<FestivalLayoutRow> load_cfg;                    // the rows every page is built with
  std::vector<std::string> load_texture;                      // atlases a page loads first
};

namespace festival_host_views {

// The installed rows of window n (1 .. 28); null when none is installed.
const FestivalViewRequest* Request(int view);
const FestivalViewPages* Pages(int view);
// Installs (replaces) window n's rows; a number outside 1 .. 28 is ignored.
void SetRequest(int view, FestivalViewRequest request);
void SetPages(int view, FestivalViewPages pages);
// Drops every installed row.
void Clear();

}  // namespace festival_host_views
