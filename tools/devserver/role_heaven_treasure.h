#pragma once
// The devserver's heaven-treasure draw, scripted, with no game rules: per role the end time, the
// draw count, the reward rows' statuses and the activity storage the draws fill. The scenario's
// section
//
// "heaven": {"open_seconds": 259200, "count": 0, "statuses": [0, 0, 0, 0, 0, 0],
//            "storage": [{"item_id": 605, "num": 1}, ...],
//            "draws": {"1": [[605]], "2": [[605, 610, 634, 703, 713]], "3": [...]},
//            "rare": [703]}
//
// gives every role's start (every key optional; `open_seconds` the end from the server's now,
// negative for an ended draw). Only a scenario with the section sends the state: SCTreasureState
// after the main role's information. It answers:
// - CSTreasureReq {0}: SCTreasureData (play flag 0);
// - CSTreasureReq {1, k}: the storage gains kind k's next scripted items with the heaven class
//   (SCEvaluationStorageInfo), the count raised by the kind's cost, then SCTreasureData with the
//   play flag 1 and the scripted rare award;
// - CSTreasureReq {2, i}: status i = 2 and SCTreasureData;
// - CSCommonActivStoreRecycle {class}: that class's records removed and the storage message;
// - CSEvaluationStorageGet {0, class}: that class's records into the bag (its bag messages) and
//   the storage message.
// No draw items or gold are taken.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/bag_msg.h"

struct RoleItems;

struct RoleHeavenTreasure {
  static constexpr int kHeavenClass = 3;
  static constexpr int64_t kFirstSeries = 860000;
  static constexpr int kCost[3] = {1, 5, 10};

  struct Section {
    int64_t open_seconds = 3 * 86400;
    int32_t count = 0;
    std::vector<int32_t> statuses = std::vector<int32_t>(6, 0);
    std::vector<MsgItemRecord> storage;
    std::map<int, std::vector<std::vector<int32_t>>> draws;
    std::vector<int32_t> rare;
  };
  // Checked whole at load (throws naming the entry that does not fit).
  static Section Read(const nlohmann::json& section);
  // `mini_now` the server's now in the message time unit, `mini_per_second` its scale.
  static RoleHeavenTreasure Starting(const Section& section, double mini_now, double mini_per_second);

  int64_t end_time = 0;
  int32_t count = 0;
  std::vector<int32_t> statuses;
  std::vector<MsgItemRecord> storage;
  std::map<int, std::vector<std::vector<int32_t>>> draws;
  std::map<int, size_t> draws_done;
  std::vector<int32_t> rare;
  int64_t next_series = kFirstSeries;

  std::string StateFrame() const;
  std::string DataFrame(bool play_effect) const;
  std::string StorageFrame() const;
  std::vector<std::string> Handle(int act_type, int index);
  std::vector<std::string> Recycle(int store_class);
  std::vector<std::string> TakeOut(int store_class, RoleItems& items);
};
