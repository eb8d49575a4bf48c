#pragma once
// The devserver's rune hunt, scripted, with no game rules: per role the rune library, the draw
// records, the target rewards' taken flags and counted draws, the rune warehouse and how far each
// draw kind's script has gone. The scenario's section
//
// "rune": {"lib_index": 1,
//          "warehouse": [{"item_id": 703, "num": 1}, ...],
//          "my_records": [{"item_id": 703}, ...],
//          "world_records": [{"item_id": 703, "roleName": "..."}, ...],
//          "total_times": 30, "reward_flag": 0,
//          "draws": {"1": [[703], [610]], "2": [...], "3": [...]}}
//
// gives every role's start (every key optional; absent: library 1, nothing recorded, an empty
// warehouse, no draws counted, nothing taken). It answers:
// - CSRuneStoreDataReq: SCRuneStoreData with the warehouse;
// - CSRuneXunbaoReq {k}: SCRuneXunBaoResult with kind k's next scripted list (past the script, or
//   without one: `num` of the cost row's prizes of the library's first show list), the items put
//   into the warehouse with fresh series and into both record lists, then SCRuneRewardInfo with
//   the count raised by the cost row's `num`. It takes no keys or gold;
// - CSRuneAllRecordReq: SCRuneAllRecord; CSRuneLibIndexReq: SCRuneLibIndex;
// - CSRuneMovetoBagReq {series}: SCRuneMoveToBag naming the items moved (0: every item) and the
//   bag messages that put them into the bag; a series the warehouse does not hold moves nothing;
// - CSRuneRewardReq {k}: flag k (bit k - 1) set, then SCRuneRewardInfo.
// After the main role's information the server pushes SCRuneRewardInfo. Its `end_time` is the
// end of the server's day (in the server's zone) at the time it is sent.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/fields.h"
#include "config/server/rune_table.h"
#include "protocol/explore_rune_msg.h"

struct RoleItems;

struct RoleExploreRune {
  // The warehouse's series are apart from the bag's and the treasure hunt's.
  static constexpr int64_t kFirstSeries = 900000;
  // The draw history the devserver keeps (the newest lines).
  static constexpr size_t kRecordLines = 50;

  // The scenario's section, checked whole at load (throws naming the entry that does not fit).
  struct Section {
    int32_t lib_index = 1;
    std::vector<MsgExploreItemRecord> warehouse;
    std::vector<MsgXunBaoRecordLine> my_records;
    std::vector<MsgXunBaoSerRecordLine> world_records;
    int32_t total_times = 0;
    uint32_t reward_flag = 0;
    std::map<int, std::vector<std::vector<int32_t>>> draws;
    FIELDS(lib_index, warehouse, my_records, world_records, total_times, reward_flag, draws)
  };
  static Section Read(const std::optional<nlohmann::json>& section);
  // The shipped activity/RuneCfg (empty when it cannot be read).
  static RuneTable ReadTable(const std::string& assets_dir);
  static RoleExploreRune Starting(const Section& section);

  int32_t lib_index = 1;
  std::vector<MsgExploreItemRecord> warehouse;
  std::vector<MsgXunBaoRecordLine> my_records;
  std::vector<MsgXunBaoSerRecordLine> world_records;
  int32_t total_times = 0;
  uint32_t reward_flag = 0;
  std::map<int, std::vector<std::vector<int32_t>>> draws;
  std::map<int, size_t> draws_done;
  int64_t next_series = kFirstSeries;

  std::string StoreFrame() const;
  std::string LibIndexFrame() const;
  std::string RecordFrame() const;
  // `day_end`: the end of the server's day, in server Unix seconds.
  std::string RewardInfoFrame(int64_t day_end) const;
  std::vector<std::string> Draw(int kind, const RuneTable& table, const std::string& role_name, int64_t day_end);
  // Moves `series` (0: every item) into the bag: SCRuneMoveToBag, then the bag's messages.
  std::vector<std::string> MoveToBag(int64_t series, RoleItems& items);
  std::string ClaimReward(int index, int64_t day_end);
};
