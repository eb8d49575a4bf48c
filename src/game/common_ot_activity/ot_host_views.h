#pragma once
// The operation framework's host views, as data: one row per host view 28 to 35 with what
// differs between them — its messages, its server table with the act types an Info message
// dispatches (in order, the geared ones starred), how its Info names the changed act type,
// whether it reads the open day, and which of the written-once rules its tab day windows and
// countdowns follow. The rules themselves live in the model; no code names a host view.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ActServerTable;

// Which field of an Info message names the changed act type (0: all).
enum class OtSelector { nType, act_type };

// How a view's tab day windows are read (ActTabbarState).
enum class OtTabRule {
  Plain,          // pair i of the flat list for tab i
  FirstRowGear,   // pair i for tab i, in the list of the gear of the first row's record
  SecondRowGear,  // pair k for act type k, in the list of the gear of the second row's record;
                  // rows with an open test answer by it
  AllShown,       // every tab shown
};

// Which pair list a tab's countdown reads (GetCountdown).
enum class OtCountdownRule {
  Flat,           // pair k of the flat list for act type k
  OwnRecordGear,  // pair k in the list of the gear of the tab's own record
};

struct OtDispatchKey {
  const char* key;  // an act-type key of the view's server table
  bool geared;      // the entry gets the message's gear
};

// The shipped die of the dice board and the act type whose record a bag change of it builds
// when the view holds none yet.
struct OtDieRebuild {
  int32_t item_id;
  const char* act_key;
};

struct OtHostView {
  const char* view_name;
  int position;  // in the controller's window list, from 1
  const char* server_table;
  const char* state_msg;
  const char* info_msg;
  const char* request_msg;
  std::vector<OtDispatchKey> dispatch;
  bool reads_open_day;
  OtSelector selector;
  OtTabRule tab_rule;
  OtCountdownRule countdown_rule;
  // The act type whose tab counts down to its own entry's endTime (a day-long sub-activity).
  const char* day_consume_key = nullptr;
  std::optional<OtDieRebuild> die;
  // The view's server table as loaded now; null when it cannot be had.
  std::shared_ptr<const ActServerTable> (*table)() = nullptr;
  // The open-server carnival's view: its own rule decides whether it is open.
  bool carnival = false;
  // The window that the draw builders' spin results and the festival turntable's records reach;
  // its window also asks for the turntable's records at every opening.
  bool turntable_window = false;
  // Where its host window's tab bar starts, from the left of the bar's node.
  float tabbar_x = 0;
  // The act types (keys) whose pages take the window's spin flushes ("trunTable",
  // "openTurnTable"); the flushes reach no other page.
  std::vector<const char*> spin_keys = {};
  // How the reward lists read their config on this view: the kinds whose config is per gear
  // (`config [nGear]`, when the entry names its day or gear); the act types (keys) of those
  // whose config is per gear and day (`config [nGear] [configIndex]`); the kinds whose config is
  // the award list itself; the kinds that read the first row of a flat list for the day.
  std::vector<int32_t> geared_kinds = {};
  std::vector<const char*> gear_day_keys = {};
  std::vector<int32_t> award_list_kinds = {};
  std::vector<int32_t> first_row_kinds = {};
  // How the draw kinds read their config on this view: per gear (`config [nGear]`), or the one
  // table of a view without gears.
  bool draw_configs_per_gear = true;
  // The kinds whose tabs carry no red dot on this view (their counters give 0).
  std::vector<int32_t> uncounted_kinds = {};
};

// The eight host views in window-list order.
const std::vector<OtHostView>& OtHostViews();
const OtHostView* FindOtHostView(std::string_view view_name);
