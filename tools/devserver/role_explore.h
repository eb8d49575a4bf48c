#pragma once
// The devserver's treasure hunt, scripted, with no game rules: each role's draw warehouse, the
// items its draws won that wait to be moved into the bag. The scenario's section
//
// "explore": {"warehouse": [{"item_id": 23, "num": 2}, ...]}
//
// gives every role's starting warehouse (empty without it). CSReturnWarehouseDataReq is answered
// by SCWearHouseDataFrom with the whole list; CSMovetoBagReq {series} by SCMoveToBag naming the
// items moved (series 0: every item) and the bag messages that put them into the bag. A festival
// draw that wins items adds them (Add).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/bag_msg.h"

struct RoleItems;

struct RoleExplore {
  // The warehouse's series are apart from the bag's.
  static constexpr int64_t kFirstSeries = 800000;

  std::vector<MsgItemRecord> warehouse;
  int64_t next_series = kFirstSeries;

  // The section's starting list, checked whole (throws naming the entry that does not fit).
  static std::vector<std::pair<int32_t, int64_t>> Read(const std::optional<nlohmann::json>& section);
  static RoleExplore Starting(const std::vector<std::pair<int32_t, int64_t>>& items);

  void Add(int32_t item_id, int64_t num);
  std::string WarehouseFrame() const;
  // Moves `series` (0: every item) into the bag: SCMoveToBag, then the bag's SCAddOneItemToBag
  // of each; a series the warehouse does not hold moves nothing (an empty SCMoveToBag).
  std::vector<std::string> MoveToBag(int64_t series, RoleItems& items);
};
