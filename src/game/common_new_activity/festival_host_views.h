#pragma once
// The festival host windows by number (CommonNewActivityView1 .. CommonNewActivityView28): per
// window its server table, the messages that drive it, its request class, its open-day rule and
// its page rows. Data only; the controller's state and info handlers and its request road read
// it, so there is one row per window instead of a handler pair per window.
//
// A page row says under which page type a sub-activity is stored, when (on an info message, on
// opening, both, on an info of type 0 only, or never), which key of the window's server table
// holds its server type, which list of that table is handed to the store as its config, and
// what a request from that page carries as its server type. Which page stands at which tab is
// the host views' page table's (festival_page_table.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/act_server_table.h"

inline constexpr int kFestivalHostViews = 28;

// A festival host window's server table: type keys by name and config lists as JSON text, read
// by the one generic activity-table loader.
using FestivalServerTable = ActServerTable;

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

// When the handlers store a page.
enum class FestivalStoredOn {
  Info,          // by an info message of type 0 or of the row's server type, with its record
  Open,          // by a state message that opens the window, without a record
  Both,          // both of the above
  InfoTypeZero,  // by an info message of type 0, without a record
  NotStored,     // never: only the page-type map names it
};
// What a request from the page carries as its server type.
enum class FestivalRequestKey {
  Same,   // the row's server type
  None,   // nothing: the request is not sent
  Other,  // the value of another key of the table
  Zero,   // 0, every sub-activity of the window
};
// A row's own step on an info message, before the page is stored.
enum class FestivalRowExtra {
  None,
  HewTree,            // the rare-reward tips and the chop's particles
  QiXiXunbao,         // the rare-reward tips (ids as item records) and 1, 3 or 5 particles
  Christmas,          // the same, for the Christmas treasure search
  FireworksCeremony,  // the fireworks burst when the record fires
  GiftBuy,            // the record takes the message's day
};
// Which field of the info message sets the window's day.
enum class FestivalOpenDay {
  None,     // the messages leave the day alone
  Given,    // the message's day, when it has one
  Zero,     // 0 on every info message
};

struct FestivalPageRow {
  int page_type = 0;
  FestivalStoredOn stored_on = FestivalStoredOn::Info;
  const char* type_key = nullptr;  // the key of the row's server type; null: none
  const char* list_key = nullptr;  // the config list ("a.b": member b inside list a); null: none
  FestivalRequestKey request = FestivalRequestKey::Same;
  const char* request_key = nullptr;  // for FestivalRequestKey::Other
  FestivalRowExtra extra = FestivalRowExtra::None;

  bool StoredOnInfo() const { return stored_on == FestivalStoredOn::Info || stored_on == FestivalStoredOn::Both; }
  bool StoredOnOpen() const { return stored_on == FestivalStoredOn::Open || stored_on == FestivalStoredOn::Both; }
};

struct FestivalHostView {
  int view = 0;
  const char* table = nullptr;       // the server table's name; null: the window has none (24)
  const char* state_msg = nullptr;   // the registered state class; null: no message reaches it
  const char* info_msg = nullptr;    // the registered info class
  FestivalOpenDay open_day = FestivalOpenDay::None;
  // A whole-window request (page type 0) names one page in its first number, which the road
  // turns into that page's server type.
  bool remaps_param1 = false;
  // Whether the window has state and info handlers at all (all but the trailer's).
  bool handled = true;
  // Its state handler does nothing (the Children's Day window).
  bool state_ignored = false;
  std::vector<FestivalPageRow> rows;  // in the order the handlers test and store them
};

namespace festival_host_views {

// Window n's row (1 .. 28); null for any other number.
const FestivalHostView* Of(int view);
// The window's loaded server table; null for a window without one or a table that did not load
// (the loader logged it, and tries again at the next call). Window 28's is the festival celebration's typed table, handed on in the
// generic form.
std::shared_ptr<const FestivalServerTable> TableOf(int view);
// The festival table module of that name (scripts/config/server/config/Festival/<name>).
std::shared_ptr<const FestivalServerTable> LoadTable(std::string_view name);
// The tables shipped beside the host windows' own, read by name (GetActConfigSpid).
inline constexpr const char* kFestivalExtraTables[] = {"BackstageActTwentySixConfig"};
// The server type of a row in its window's table: the value under its type key; nothing for a
// row without one or a key the table lacks.
std::optional<int> ServerTypeOf(const FestivalServerTable& table, const FestivalPageRow& row);

}  // namespace festival_host_views
