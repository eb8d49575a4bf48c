#pragma once
// The fireworks pages' data (the fireworks count of host views 4 and 20, the fireworks ceremony
// of host view 10) and the river lamp's (host view 22): their configs as the tables hold them and
// the page records the pages draw.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// The layout table of the fireworks and river lamp pages; the ranking popup stands in the
// shared activity table's record 4.
namespace festival_fireworks_ui {
inline constexpr const char* kTable = "festival_fireworks_ui_cfg";
inline constexpr int kFireworks = 1;
inline constexpr int kCeremony = 2;
inline constexpr int kRiverLamp = 3;
inline constexpr const char* kRankTable = "common_activity_4_ui_cfg";
inline constexpr int kRankPopup = 4;
}  // namespace festival_fireworks_ui

// ---- configs ----

// The fireworks count page: the rewards on show and the list whose length the page names.
struct FireworksConfig {
  std::vector<AwardEntry> showAward;
  std::vector<AwardEntry> awards;
  FIELDS(showAward, awards)
};

// The ceremony: the price of one purchase, the model and title shown, the show items and a row
// per rank (the least purchase count it needs, its awards).
struct CeremonyRankAward {
  int64_t needNum = 0;
  std::vector<AwardEntry> award;
  FIELDS(needNum, award)
};
struct CeremonyConfig {
  int64_t needYB = 0;
  int32_t GiftID = 0;
  int32_t WingModleId = 0;
  int32_t TitleId = 0;
  std::vector<AwardEntry> clientShowLib;
  std::vector<CeremonyRankAward> rankAward;
  FIELDS(needYB, GiftID, WingModleId, TitleId, clientShowLib, rankAward)
};

// What an action costs: an item (or currency) and its count.
struct FestivalConsume {
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  FIELDS(type, id, count)
};
// The river lamp: the six rewards of a purchase, its price (the first consume's count) and the
// ranking's rows in rank order (the least purchase count, the awards).
struct RiverLampRankAward {
  int64_t needTime = 0;
  std::vector<AwardEntry> awards;
  FIELDS(needTime, awards)
};
struct RiverLampConfig {
  std::vector<AwardEntry> awards;
  std::vector<FestivalConsume> consumes;
  std::vector<RiverLampRankAward> rankAwards;
  FIELDS(awards, consumes, rankAwards)
};

// ---- page records ----

struct FireworksPageRecord {
  int64_t nGiftBoxNum = 0;
  int32_t nIsFireworks = 0;
  std::optional<FireworksConfig> tAwards;  // none without a record or a config
};

// A row of a buyers' ranking as the popup draws it: the rank (from 1), the holder's name while
// the rank is held (`rankValue` >= 0), else the least count the rank needs.
struct FireworksRankRow {
  int rankIndex = 0;
  int rankValue = -1;
  std::string name;
  int64_t buyCount = 0;
  std::vector<AwardEntry> rankReward;
  int64_t rankLimitNum = 0;
};

struct CeremonyPageRecord {
  int32_t TitleId = 0;
  int32_t WingModleId = 0;
  int32_t nGiftID = 0;
  int64_t nNeedYB = 0;
  std::vector<AwardEntry> nClientShowLib;
  std::optional<int64_t> myBuyCount;
  std::optional<int32_t> myRankNum;
  std::vector<FireworksRankRow> tRank;  // exactly kRanks rows with a record and a config
  bool has_config = false;
};

struct RiverLampPageRecord {
  std::optional<RiverLampConfig> config;
  FestivalRiverLampRecord actData;
};

namespace festival_fireworks {
// The ceremony ranks every record shows.
inline constexpr int kRanks = 20;
// The ranks of a buyers' list in the server's order: walking the ranks in order with a pointer
// into the list, rank i takes the buyer under the pointer when the buyer's count reaches the
// rank's least count (and the pointer moves on), else stays vacant; buyers left when the ranks
// run out are not shown. A rank without a config row needs 0 and gives nothing.
std::vector<FireworksRankRow> WalkRanks(const std::vector<FestivalCeremonyBuyer>& buyers, const std::vector<CeremonyRankAward>& ranks);

FestivalPageRecord Fireworks(const FestivalCall& call, const FestivalFireworksRecord* r, const FireworksConfig* c);
FestivalPageRecord Ceremony(const FestivalCall& call, const FestivalFireworksCeremonyRecord* r, const CeremonyConfig* c);
FestivalPageRecord RiverLamp(const FestivalCall& call, const FestivalRiverLampRecord* r, const RiverLampConfig* c);
}  // namespace festival_fireworks
