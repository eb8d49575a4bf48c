// The slot lookups of the draw configs, on small fixture configs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common_new_activity/common_new_activity_data.h"

namespace {

using Data = CommonNewActivityData;

WheelSlotEntry Slot(int index, int pos, int lib, int id, std::optional<int32_t> sex = {}, std::optional<int32_t> job = {}) {
  WheelSlotEntry e;
  e.index = index;
  e.pos = pos;
  e.LibID = lib;
  e.type = 1;
  e.id = id;
  e.count = 1;
  e.sex = sex;
  e.job = job;
  return e;
}

std::vector<int> IdsOf(const Data::SlotList& slots) {
  std::vector<int> ids;
  for (const WheelSlotEntry* s : slots) ids.push_back(s->id);
  return ids;
}

// A warrior (profession 1), male (sex 0).
constexpr DrawRole kWarrior{0, 1};

TEST(FestivalSlots, TheShownSlotsComeFromTheServersFirstLibraryOrElseThePersonalOneAndOnlyForTheRole) {
  WheelDrawConfig cfg;
  cfg.personal.lib = {{Slot(1, 1, 7, 101), Slot(2, 2, 7, 102)}};
  cfg.server.lib = {{}};
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTableAward(&cfg, kWarrior)), (std::vector<int>{101, 102}));
  cfg.server.lib = {{Slot(1, 1, 9, 201, 0, 0), Slot(2, 2, 9, 202, {}, 2), Slot(3, 3, 9, 203, 1), Slot(4, 4, 9, 204, 0, 1)}};
  // sex 0 and job 0 (or none) are every role's; another profession or sex is left out.
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTableAward(&cfg, kWarrior)), (std::vector<int>{201, 204}));
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTableAward(&cfg, {1, 2})), (std::vector<int>{201, 202, 203}));
  EXPECT_TRUE(Data::GetCommonChargeTurnTableAward(nullptr, kWarrior).empty());
  const WheelDrawConfig none;
  EXPECT_TRUE(Data::GetCommonChargeTurnTableAward(&none, kWarrior).empty());
  // The lookups point into the config itself.
  EXPECT_EQ(Data::GetCommonChargeTurnTableAward(&cfg, kWarrior).front(), &cfg.server.lib[0][0]);
}

TEST(FestivalSlots, ADrawAnswersSlotIsThePersonalLibrariesLastMatchBeforeTheServers) {
  WheelDrawConfig cfg;
  cfg.personal.lib = {{Slot(3, 1, 7, 0), Slot(5, 2, 7, 0), Slot(6, 2, 7, 0)}, {Slot(8, 1, 8, 0)}};
  cfg.server.lib = {{Slot(1, 1, 7, 0), Slot(2, 4, 7, 0)}, {Slot(4, 1, 9, 0)}};
  struct Case {
    int lib, pos, slot;
  } cases[] = {
      {7, 2, 6},   // two entries at one position: the later one
      {7, 1, 3},   // in both lists: the personal one
      {7, 4, 2},   // only in the server's
      {9, 1, 4},   // a library the personal list lacks
      {8, 1, 8},   // a library's id is its first entry's
      {7, 9, -1},  // no such position
      {5, 1, -1},  // no such library
  };
  for (const Case& c : cases)
    EXPECT_EQ(Data::GetCommonChargeTurnTableAwardIndex(c.lib, c.pos, &cfg), c.slot) << c.lib << "/" << c.pos;
  EXPECT_EQ(Data::GetCommonChargeTurnTableAwardIndex(7, 1, nullptr), -1);
}

TEST(FestivalSlots, WinsAndLatestAwardsResolveIndexTextsThroughTheShownSlots) {
  WheelDrawConfig cfg;
  cfg.server.lib = {{Slot(1, 1, 1, 11), Slot(2, 2, 1, 12), Slot(4, 3, 1, 14), Slot(7, 4, 1, 17), Slot(3, 5, 1, 13, {}, 3)}};
  const std::vector<std::string> won = {"4", "2", "7", "1"};
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTablePersonRecods(&cfg, won, kWarrior)), (std::vector<int>{14, 12, 17, 11}));
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTableAwardList(&cfg, won, 3, kWarrior)), (std::vector<int>{12, 17, 11}));
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTableAwardList(&cfg, won, 4, kWarrior)), (std::vector<int>{14, 12, 17, 11}));
  for (std::optional<int> n : {std::optional<int>(0), std::optional<int>(5), std::optional<int>(-1), std::optional<int>()})
    EXPECT_TRUE(Data::GetCommonChargeTurnTableAwardList(&cfg, won, n, kWarrior).empty());
  // A text naming no shown slot (another profession's, none at all, not a number) adds nothing,
  // so the latest awards can be fewer than asked.
  const std::vector<std::string> odd = {"1", "3", "9", "x", "", "2"};
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTablePersonRecods(&cfg, odd, kWarrior)), (std::vector<int>{11, 12}));
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTableAwardList(&cfg, odd, 3, kWarrior)), (std::vector<int>{12}));
  EXPECT_EQ(IdsOf(Data::GetCommonChargeTurnTablePersonRecods(&cfg, {"3"}, {0, 3})), (std::vector<int>{13}));
  // The store's collect: copies of the slots of the last `type` entries, for the main role (none
  // here: every slot but one is every role's).
  const WheelAwardList awards = Data::CollectAwards(&cfg, std::string("4|2|7"), 2);
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(awards[0].id, 12);
  EXPECT_EQ(awards[1].id, 17);
  EXPECT_TRUE(Data::CollectAwards(&cfg, std::string("4|2|7"), 0).empty());
  EXPECT_TRUE(Data::CollectAwards(&cfg, std::nullopt, 1).empty());
}

TEST(FestivalSlots, TheMarbleTableTakesSlotsUpToElevenFromACopyWithTheBigPrizeOnTenAndEleven) {
  WheelDrawConfig cfg;
  cfg.personal.lib = {{Slot(1, 1, 1, 301), Slot(10, 2, 1, 310), Slot(12, 3, 1, 312)},
                      {Slot(1, 1, 2, 401), Slot(11, 2, 2, 411), Slot(2, 3, 2, 402, {}, 3)}};
  const WheelDrawConfig before = cfg;
  const std::vector<WheelSlotEntry> table = Data::GetCommonMarbleAward(&cfg);
  std::vector<std::pair<int, int>> got;
  for (const WheelSlotEntry& e : table) got.emplace_back(e.index, e.id);
  // A later library replaces an earlier one at its key; nothing is filtered by role.
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 401}, {2, 402}, {10, 7065}, {11, 7065}}));
  EXPECT_EQ(table[2].effect, 45);
  EXPECT_EQ(table[3].effect, 45);
  EXPECT_FALSE(table[0].effect);
  EXPECT_EQ(cfg.personal.lib[0][1].id, before.personal.lib[0][1].id);
  EXPECT_FALSE(cfg.personal.lib[0][1].effect);
  // The collect: the first personal entry of each index, unfiltered.
  EXPECT_EQ(IdsOf(Data::GetCommonMarbleAwardList(&cfg, {"2", "1", "12", "5"}, 3)), (std::vector<int>{301, 312}));
  EXPECT_TRUE(Data::GetCommonMarbleAwardList(&cfg, {"1"}, 2).empty());
  EXPECT_TRUE(Data::GetCommonMarbleAward(nullptr).empty());
}

}  // namespace
