#pragma once
// The configs and page records of the treasure-hunt pages (the hunt milestones of host windows 7
// and 27, the hunt showcase, the Qixi hunt of 20, the limited hunt wheel of 19) and of the two
// dice boards (the dragon treasure of 16, the happy chessboard of 15). The configs are the rows
// a host window's server table hands the store; a page record is built anew from the stored
// entry on every read and owns copies of the rows it shows.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "protocol/festival_records.h"

// ---- configs ----

// A hunt milestone: `count` hunts earn `awards`.
struct XunbaoMilestoneRow {
  int64_t count = 0;
  std::vector<AwardEntry> awards;
  FIELDS(count, awards)
};
using XunbaoMilestoneConfig = std::vector<XunbaoMilestoneRow>;

// The Qixi hunt: count gifts (`count` draws earn `awards`, given per profession), the three
// draw buttons' prices (`needYB` gold for `count` draws) and the twelve showcase items.
struct QixiGiftRow {
  int64_t count = 0;
  std::vector<AwardEntry> awards;
  FIELDS(count, awards)
};
struct QixiCostRow {
  int64_t needYB = 0;
  int64_t count = 0;
  FIELDS(needYB, count)
};
struct QixiXunbaoConfig {
  std::vector<QixiGiftRow> drawAwards;
  std::optional<std::vector<QixiCostRow>> drawCost;
  std::vector<AwardEntry> clientShowLib;
  FIELDS(drawAwards, drawCost, clientShowLib)
};

// The limited hunt wheel: its slots in order, the board resets allowed and the gold of a draw
// (the first entry of `consumes`).
struct LimitXunbaoConfig {
  std::vector<AwardEntry> AwardTableLib;
  int32_t turnTableLoop = 0;
  std::vector<AwardEntry> consumes;
  FIELDS(AwardTableLib, turnTableLoop, consumes)
};

// The hunt showcase (XunBaoTotalShowConfig.xunBaoClintShow): one list of shown prizes per hunt
// library, by library index from 1.
using XunbaoShowConfig = std::vector<std::vector<AwardEntry>>;
inline constexpr const char* kXunbaoShowTable = "XunBaoTotalShowConfig";
inline constexpr const char* kXunbaoShowList = "xunBaoClintShow";
// The showcase of hunt library `lib_index` (from 1), as the table holds it: empty without the
// table or without that library. Read anew on every call (the loader keeps the table alive).
std::vector<AwardEntry> GetXunbaoShowList(int lib_index);

// A dice board: the gold of a roll (`consumeOnce`), one row per cell in ring order and, on the
// dragon treasure, one list of big rewards per lap. A dragon-treasure cell shows one award (an
// item id of 0 makes it a box cell); a chessboard cell the first of its list.
struct DragonCellRow {
  AwardEntry awards;
  FIELDS(awards)
};
struct DragonBigRow {
  int32_t index = 0;
  AwardEntry awards;
  FIELDS(index, awards)
};
struct DragonTreasureConfig {
  int64_t consumeOnce = 0;
  std::vector<DragonCellRow> awardItems;
  std::vector<std::vector<DragonBigRow>> bigItems;
  FIELDS(consumeOnce, awardItems, bigItems)
};
struct ChessCellRow {
  std::vector<AwardEntry> awards;
  FIELDS(awards)
};
struct HappyChessConfig {
  int64_t consumeOnce = 0;
  std::vector<ChessCellRow> awardItems;
  FIELDS(consumeOnce, awardItems)
};

// ---- page records ----

// The hunt milestones. `tXunbaoFlags[i]` is row i's state on the page (0 not reached, 1
// claimable, 2 claimed; the rows from 0); `tNameList` the names of the rows' first rewards, by
// row; `nPercent` the bar, absent in the default record.
struct AllXunbaoPageRecord {
  int64_t nXunbaoTimes = 0;
  std::vector<XunbaoMilestoneRow> tConfig;
  std::map<size_t, std::string> tNameList;
  std::vector<int32_t> tXunbaoFlags;
  std::optional<int> nPercent;
};

// The Qixi hunt. A gift's `status`: 0 claimable, 2 claimed, anything else not reached.
struct QixiGift {
  QixiGiftRow row;  // a copy, its awards reduced to the role's profession
  int32_t status = 0;
};
struct QixiXunbaoPageRecord {
  int64_t nActorCount = 0;
  std::vector<QixiGift> tGiftList;
  int64_t nMaxCount = 0;
  std::optional<std::vector<QixiCostRow>> tCostCfg;
  std::vector<AwardEntry> tRewardList;
};

// The limited hunt wheel. Each slot is a copy of its config row with its own flag (2: drawn),
// so that no stored config carries a build's flags.
struct LimitXunbaoSlot {
  AwardEntry row;
  int32_t flag = 0;
};
struct LimitXunbaoPageRecord {
  int64_t nConsume = 0;
  int32_t nIndex = 0;
  int32_t nLeftResetTimes = 0;
  int32_t nTotalResetTimes = 0;
  std::vector<FestivalXunbaoLog> tServerRecords;
  std::vector<LimitXunbaoSlot> tAwardList;
};

// The hunt showcase.
struct FindTreasurePageRecord {
  std::vector<AwardEntry> tListTreasure;
};

// A dice board. A cell's `award` is what it shows; `tBigRewardList` (dragon treasure) the lap's
// big rewards with `nStatus` 1 when taken. `entry` is the number of the stored entry the record
// was built from (0 for the default record): a page tells its own record's change by it.
struct DiceCell {
  AwardEntry award;
};
struct DiceBigReward {
  DragonBigRow row;
  int32_t nStatus = 0;
};
struct DicePageRecord {
  int32_t nCellIndex = 0;
  int32_t nDiceNum = 0;
  int32_t nLeftTimes = 0;
  int64_t nConsumeOnce = 0;
  std::vector<DiceCell> tRewardList;
  std::vector<DiceBigReward> tBigRewardList;
  uint64_t entry = 0;
};

// The bar percents of the milestones 1 to 5; 0 before the first and from the sixth on.
int AllXunbaoPercent(std::optional<size_t> reached_row);
// The Qixi bar: each of the gifts owns an equal share; the floor of the filled part in percent.
int QixiXunbaoPercent(const std::vector<QixiGift>& gifts, int64_t nActorCount);
