#pragma once
// The devserver's two library hunts, scripted, with no game rules: per role and hunt the open
// flag and end, the information record and how far each draw button's script has gone. The
// scenario's section
//
// "linglong": {"one": {"open": true, "open_seconds": 259200, "lib_index": 1,
//                      "counts": [0, ...], "mine": 0, "flags": [0, 0, 0, 0, 0],
//                      "server_count": 120, "records": ["逍遥子|703", ...],
//                      "draws": {"1": [[703, 610]], "2": [...], "3": [...]}},
//              "two": {...}}
//
// gives every role's start (each hunt and every key optional). A hunt that is absent stays
// closed with the default record (twelve counts, the first of five awards claimed, 30 own and
// 120 server draws, four record lines, one with "|" in its name and one with markup), which the
// gallery's opening state shows. Only a scenario with the section sends the states: SCLingLongExploreState and
// SCLingLongExploreTwoState after the main role's information. Each hunt answers its request
// (CSLingLongExploreAct / CSLingLongExploreTwoAct {n_type, n_index}):
// - 3: the information message;
// - 1 {i}: button i's next scripted items (past the script, or without one: the library's first
//   prize), the server's count and the player's draws raised by their number, each item's prize
//   count raised, a record line "role name|item id" per item, then the information message, the
//   treasure hunt's SCXunBaoResult with the items (fresh series, put into its warehouse) and the
//   warehouse message;
// - 2 {i}: flag i set, the information message;
// - 4 {index}: one of the recycle row's item taken from the bag (its bag message), the
//   information message.
// No keys or gold are taken.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/ling_long_explore_msg.h"

struct RoleExplore;
struct RoleItems;

struct RoleLingLongExplore {
  static constexpr size_t kRecordLines = 50;

  struct Hunt {
    bool open = false;
    int64_t open_seconds = 3 * 86400;
    MsgLingLongExploreRecord record;
    std::map<int, std::vector<std::vector<int32_t>>> draws;
  };
  struct Section {
    std::optional<Hunt> one, two;
  };
  // What the devserver reads of a shipped hunt table: the prizes by number of each library
  // (the first table has one) and the recycle rows' items.
  struct Table {
    std::vector<std::vector<int32_t>> libs;
    std::vector<int32_t> recycle;
  };
  // Checked whole at load (throws naming the entry that does not fit).
  static Section Read(const nlohmann::json& section);
  static Table ReadTable(const std::string& assets_dir, bool second);
  static RoleLingLongExplore Starting(const Section& section, double mini_now, double mini_per_second);

  struct State {
    bool open = false;
    int64_t end_time = 0;
    MsgLingLongExploreRecord record;
    std::map<int, std::vector<std::vector<int32_t>>> draws;
    std::map<int, size_t> draws_done;
  };
  State one, two;

  // The state message of hunt 1 or 2.
  std::string StateFrame(int hunt) const;
  std::string InfoFrame(int hunt) const;
  std::vector<std::string> Handle(int hunt, int n_type, int n_index, const Table& table, const std::string& role_name,
                                  RoleExplore& explore, RoleItems& items);
};
