#pragma once
// The festival host windows by number (CommonNewActivityView1 .. CommonNewActivityView28) and
// the request road's entry of each: the sender of the window's request class and its page-type
// map (page type -> the server type under which the window's server config names that page).
//
// The rows are installed per window by whoever reads the festival server tables; a window
// without an installed row has no request (nothing is sent). Which page stands at which tab is
// the host views' page table's (festival_page_table.h).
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

namespace festival_host_views {

// The installed row of window n (1 .. 28); null when none is installed.
const FestivalViewRequest* Request(int view);
// Installs (replaces) window n's row; a number outside 1 .. 28 is ignored.
void SetRequest(int view, FestivalViewRequest request);
// Drops every installed row.
void Clear();

}  // namespace festival_host_views
