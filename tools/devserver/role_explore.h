#pragma once
// The devserver's treasure hunt, scripted, with no game rules: per role the prize library, the
// draw records, the count awards' state, the draw warehouse (the items the draws won that wait
// to be moved into the bag) and how far each draw kind's script has gone. The scenario's section
//
// "explore": {"lib_index": 1, "points": 300, "level": 80,
//             "bag": [{"item_id": 29, "num": 1}],
//             "my_records": [23, ...], "world_records": [{"item_id": 23, "roleName": "..."}],
//             "count": {"xunbao_count": 0, "flagAry": [0, ...]},
//             "warehouse": [{"item_id": 23, "num": 2, "type": 1}, ...],
//             "draws": {"1": [[611], [23, 24]], "2": [...], "3": [...]},
//             "exp_items": [33]}
//
// gives every role's start (every key optional; `points` the hunt points ACTOR_AUTH_SCORE,
// `level` and `bag` the new role's level and bag, like equip_sys). It answers:
// - CSFirstPageDataReq: SCXunBaoConfigInfo, SCFlushXunbaoJiFen, SCXunbaoAwardInfo, SCXunBaoRecord,
//   SCXunBaoSerRecord;
// - CSXunbaoReq {k}: SCXunBaoResult with kind k's next scripted list (past the script, or
//   without one: `num` of the cost row's prizes of the library's board), the items put into the
//   warehouse with fresh series, then SCXunbaoAwardInfo (the count raised by `num`) and both
//   record lists with the new lines. It takes no keys or gold;
// - CSReturnWarehouseDataReq: SCWearHouseDataFrom with the warehouse;
// - CSMovetoBagReq {series}: SCMoveToBag naming the items moved (0: every item) and the bag
//   messages that put them into the bag;
// - CSDmkjQuickUseExpItem: SCMoveToBag with the series of the warehouse's `exp_items`;
// - CSGetExploreAward {i}: SCXunbaoAwardInfo with flag i set;
// - CSIntegralExchangeBagReq {index, count}: the game server lowers ACTOR_AUTH_SCORE by the
//   shop row's `point` (times the count), adds its goods to the bag and sends
//   SCFlushXunbaoJiFen with the new points (a row the shop does not have changes nothing).
// A festival draw that wins items adds them (Add).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/explore_msg.h"

struct RoleItems;

struct RoleExplore {
  // The warehouse's series are apart from the bag's.
  static constexpr int64_t kFirstSeries = 800000;
  // The draw history the devserver keeps (the newest lines).
  static constexpr size_t kRecordLines = 50;

  // The scenario's section, checked whole at load (throws naming the entry that does not fit).
  struct Section {
    int32_t lib_index = 1;
    std::optional<int64_t> points;
    std::optional<int64_t> level;
    std::vector<std::pair<int32_t, int64_t>> bag;
    std::vector<MsgXunBaoRecordLine> my_records;
    std::vector<MsgXunBaoSerRecordLine> world_records;
    MsgXunbaoCountInfo count;
    std::vector<MsgExploreItemRecord> warehouse;
    std::map<int, std::vector<std::vector<int32_t>>> draws;
    std::vector<int32_t> exp_items;
  };
  // What the devserver reads of the shipped activity/DmkjCfg.
  struct Table {
    std::vector<int32_t> cost_num;                      // by draw kind
    std::vector<std::vector<std::vector<int32_t>>> show;  // by library, the six board lists
    struct Goods {
      int32_t id = 0;
      int32_t bind = 0;
      int32_t point = 0;
    };
    std::vector<Goods> shop;
  };
  static Section Read(const std::optional<nlohmann::json>& section);
  static Table ReadTable(const std::string& assets_dir);
  static RoleExplore Starting(const Section& section);

  int32_t lib_index = 1;
  std::vector<MsgXunBaoRecordLine> my_records;
  std::vector<MsgXunBaoSerRecordLine> world_records;
  MsgXunbaoCountInfo count;
  std::vector<MsgExploreItemRecord> warehouse;
  std::map<int, std::vector<std::vector<int32_t>>> draws;
  std::map<int, size_t> draws_done;
  std::vector<int32_t> exp_items;
  int64_t next_series = kFirstSeries;

  void Add(int32_t item_id, int64_t num);
  // Adds a scripted warehouse entry: its item and count, with its own type.
  void AddEntry(const MsgExploreItemRecord& entry);
  std::vector<std::string> FirstPageFrames(int64_t points) const;
  std::vector<std::string> Draw(int kind, const Table& table, const std::string& role_name);
  std::string WarehouseFrame() const;
  // Moves `series` (0: every item) into the bag: SCMoveToBag, then the bag's SCAddOneItemToBag
  // of each; a series the warehouse does not hold moves nothing (an empty SCMoveToBag).
  std::vector<std::string> MoveToBag(int64_t series, RoleItems& items);
  // Uses the warehouse's experience items: SCMoveToBag with their series.
  std::string QuickUseExp();
  std::string ClaimCountAward(int index);
};
