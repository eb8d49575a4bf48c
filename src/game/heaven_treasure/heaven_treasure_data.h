#pragma once
// HeavenTreasureData: the heaven-treasure draw's state. The draw is open when the end time of its
// last state message had not passed when the message arrived (it stays so until the next state:
// the server closes the activity with one). The data message brings the player's draw count, the
// reward rows' statuses and the rare awards drawn lately.
//
// It also keeps the client's one draw-effect scratch: the draw button a draw page used last and
// the start and end points of the particle flight its answer plays. The draw pages (this draw,
// the festival draws, the wishing tree) set them before their request; the handler of the answer
// reads them, so an answer flies with the points stored last.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "platform/scene/geometry.h"
#include "protocol/bag_msg.h"

struct HeavenTreasureTable;
struct SCTreasureData;

// A reward row as the window shows it: `index` from 1, the draws it needs, the awards of the
// role's profession and the server's status (2 claimed; absent when the status list is short).
struct HeavenTreasureAwardRow {
  int index = 0;
  int count = 0;
  AwardList awards;
  std::optional<int> status;
};

struct HeavenTreasureRareRecord {
  int item_id = 0;
};

class HeavenTreasureData {
 public:
  static constexpr int COL = 10;
  static constexpr int ROW = 5;
  static constexpr int MaxBagCell = 200;
  static constexpr int CostItemId = 146;

  HeavenTreasureData();
  ~HeavenTreasureData();
  HeavenTreasureData(const HeavenTreasureData&) = delete;
  HeavenTreasureData& operator=(const HeavenTreasureData&) = delete;

  bool GetIsOpen() const { return is_open; }
  // end_time in the server's message time unit.
  void SetTreasureState(int64_t end_time);
  int64_t GetEndTime() const { return nEndTime; }
  // Whole seconds to the end; negative after it.
  int64_t GetRemainTime() const;

  // The draw button used last (1 before any draw).
  void SetCurIndex(int index) { cur_index_ = index; }
  int GetCurIndex() const { return cur_index_; }
  // The fly effect's start and end points ((0, 0) both before any draw).
  void SetXunbaoEffectPos(Vec2 start, Vec2 end) { effect_pos_ = {start, end}; }
  const std::pair<Vec2, Vec2>& GetXunbaoEffectPos() const { return effect_pos_; }

  // ---- the table (null or empty before it loads)
  static const HeavenTreasureTable* GetConfig();
  // The draw items draw kind `index` (1 to 3) takes; 0 when the row is missing.
  static int GetDrawCost(int index);
  static const AwardList& GetClientShowLib();

  // ---- the data message
  void SetTreasureData(const SCTreasureData& msg);
  int GetActorTotalCount() const { return nActorCount; }
  bool GetIsPlayEffect() const { return bIsPlayEffect; }
  const std::vector<HeavenTreasureAwardRow>& GetAwardRows() const { return award_rows_; }
  // Row `index` (from 1); null outside the rows.
  const HeavenTreasureAwardRow* GetSortAwardDataByIndex(int index) const;
  const std::vector<HeavenTreasureRareRecord>& GetRareRecords() const { return rare_records_; }

  // The heaven class's records of `store_list`, in order.
  static std::vector<MsgItemRecord> GetHeavenStoreList(const std::vector<MsgItemRecord>& store_list);

  bool is_open = false;

 private:
  void BuildAwardRows();

  FunOpenCheck fun_open_check_{ViewName::HeavenTreasureView, [this] { return GetIsOpen(); }};
  int cur_index_ = 1;
  std::pair<Vec2, Vec2> effect_pos_{};
  int64_t nEndTime = 0;
  bool bIsPlayEffect = false;
  int nActorCount = 0;
  std::vector<int32_t> tAwardsTag;
  std::vector<HeavenTreasureAwardRow> award_rows_;
  std::vector<HeavenTreasureRareRecord> rare_records_;
};

// The draw pages' name for the model that keeps the draw scratch.
using TreasureData = HeavenTreasureData;
