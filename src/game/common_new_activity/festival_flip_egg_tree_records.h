#pragma once
// The card flip, egg smashing and moon-tree chopping pages' data: their configs and the page
// records their builders make (the sub-records stand in protocol/festival_records.h).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// ---- configs ----

// A reward that may lie under a card: its index, the item it gives and the effect its card plays
// when it is turned up.
struct FlopReward {
  int32_t index = 0;
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  int32_t bind = 0;
  int32_t effectui = 0;
  FIELDS(index, type, id, count, bind, effectui)
};
// The card flip: the gold of the first, second, ... flip, the cards, the showcase and the reward
// lists the cards' rewards come from.
struct FlopConfig {
  std::vector<int64_t> YBConsume;
  int32_t MaxGrid = 0;
  std::vector<AwardEntry> ClientShow;
  std::vector<std::vector<FlopReward>> Awardlib;
  FIELDS(YBConsume, MaxGrid, ClientShow, Awardlib)
};

// The egg smashing: the consume tip's three numbers and the showcase.
struct EggConfig {
  int64_t needYB = 0;
  int64_t needGoldTimes = 0;
  int64_t needRedTimes = 0;
  std::vector<AwardEntry> clientShowLib;
  FIELDS(needYB, needGoldTimes, needRedTimes, clientShowLib)
};

// The moon tree: the gold of one and of ten chops, the tree's full HP, the prize showcase and
// the prize display's effect.
struct HewTreeCost {
  int64_t needYB = 0;
  FIELDS(needYB)
};
struct HewTreeConfig {
  std::vector<HewTreeCost> drawCost;
  int64_t treeHp = 0;
  std::vector<AwardEntry> BigAwardLib;
  int32_t award_eff = 0;
  FIELDS(drawCost, treeHp, BigAwardLib, award_eff)
};

// ---- page records ----

// A card: turned (with the reward under it, when the server named one the config has) or face
// down.
struct FlopCard {
  bool bIsFlop = false;
  std::optional<FlopReward> tFlopReward;
};
struct FlopPageRecord {
  int64_t nFlopCost = 0;  // the next flip's gold; 0 past the configured flips
  int32_t nGridCount = 0;
  std::vector<AwardEntry> tAwards;
  std::vector<FlopCard> tTreasures;  // card 1 first
};

// The egg page: the hammers by row (colour, red, gold), the egg kinds by row, the server log's
// fields, the consume tip's numbers and the showcase.
struct EggPageRecord {
  std::vector<int32_t> tLayerNumList;
  std::vector<std::vector<int32_t>> tEggTypeList;
  std::vector<std::vector<std::string>> tServerRecord;
  std::vector<int64_t> tConsumeTip;
  std::vector<AwardEntry> tRewardList;
};

struct HewTreePageRecord {
  std::optional<HewTreeConfig> config;
  std::vector<AwardEntry> showAward;
  std::optional<FestivalHewTreeRecord> actData;
  int64_t max_blood = 0;
};

// ---- builders and red-dot counters ----

namespace festival_draws {

// The rewards by index, gathered from every list of the config in order (a later entry with the
// same index replaces an earlier one). Built from the config it is given, so a config with other
// rewards under the same indexes shows its own.
std::map<int32_t, FlopReward> FlopRewardList(const FlopConfig& c);
FestivalPageRecord TreasureFlop(const FestivalCall& call, const FestivalFlopRecord* r, const FlopConfig* c);
FestivalPageRecord SmashedTgg(const FestivalCall& call, const FestivalSmashedTggRecord* r, const EggConfig* c);
// 1 while any hammer is held.
int SmashedTggCount(const FestivalCall& call, const FestivalSmashedTggRecord* r, const EggConfig* c);
FestivalPageRecord HewTree(const FestivalCall& call, const FestivalHewTreeRecord* r, const HewTreeConfig* c);
// A server log line's fields: the text split on "|" (a text without one is one field).
std::vector<std::string> SplitLogLine(const std::string& content);

}  // namespace festival_draws
