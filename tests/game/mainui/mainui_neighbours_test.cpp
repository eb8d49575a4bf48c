// The neighbouring features' services the HUD's icon bar reads: the legend road's chapters, the
// god packets and the feature preview (the ones it calls on are in mainui_neighbours_play_test).
#include <gtest/gtest.h>

#include "config/tables/client_tables.h"
#include "game/common/function_icon_flag.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/god_packet/god_packet_data.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "iconbar_host.h"

namespace {

// Checks the states the icon bar reads from three models: the legend road's current chapter, the
// god packets and the feature preview. The tests write role attributes, tables and flags directly
// and then query the model, which derives its answer from them. The preview also notifies
// listeners, so its test records the ids told and relies on the exact order of level and state
// changes.
class NeighboursTest : public IconbarHost {};

TEST_F(NeighboursTest, LegendRoadChapterCountsTheLeadingPassedChapters) {
  LegendRoadData& d = *LegendRoadCtrl::Instance->data;
  struct Case {
    std::vector<int> taken;  // the recorded chapters' reward flags, from chapter 1
    int64_t transfer;
    int chapter;
    bool open;
  };
  const Case cases[] = {
      {{}, 0, 1, false},
      {std::vector<int>(12, 0), 0, 1, true},
      {{1, 1, 0, 0}, 0, 3, true},
      {{1, 1, 0, 0}, 1, 4, true} /* the transfer passes chapter 3 */,
      {{1, 1, 0, 1}, 0, 3, false} /* only chapter 3 left: nothing to show */,
      {std::vector<int>(12, 1), 0, 12, false},
  };
  // Trace of {1, 1, 0, 0}: two leading chapters are passed, so the current one is 3, and with
  // transfer 1 it is 4. With all twelve taken the result stays at 12 and does not run on to 13.
  for (const Case& c : cases) {
    // The model is shared by all cases. Without clearing, the twelve chapters of the second case
    // would still fill up the four of the third.
    d.info.clear();
    for (size_t i = 0; i < c.taken.size(); ++i) {
      MsgLegendRoadChapter r;
      r.chapter = static_cast<int32_t>(i) + 1;
      r.isGetReward = c.taken[i];
      d.info[r.chapter.value()] = r;
    }
    SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, c.transfer);
    // The flag's value is a bit number, hence the 64-bit shift. Clearing the attribute below
    // closes the feature even where chapters are left to claim.
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG,
                                     int64_t{1} << static_cast<int>(FunctionIconFlag::LegendaryRoad));
    EXPECT_EQ(d.GetCurChapter(), c.chapter) << c.taken.size();
    EXPECT_EQ(d.IsOpen(), c.open) << c.taken.size();
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 0);
    EXPECT_FALSE(d.IsOpen());
  }
  Config.LegendRoadFiveOpenDay = 4;
  SetOpenDays(3);
  EXPECT_FALSE(d.IsShowFive());
  // The configured day itself counts: closed on day 3, shown on day 4.
  SetOpenDays(4);
  EXPECT_TRUE(d.IsShowFive());
}

TEST_F(NeighboursTest, GodPacketStates) {
  GodPacketData d;
  std::vector<GodPacketRow> rows(3);
  for (int i = 0; i < 3; ++i) rows[static_cast<size_t>(i)].index = i + 1;
  rows[0].level = 10;
  rows[1].level = 50;
  rows[2].level = 20;
  GodPacketConfig = std::make_shared<const std::vector<GodPacketRow>>(std::move(rows));
  // Entries go by position while packs count from 1. Pack 1 is claimed although its level is
  // reached too, so the claim decides first. At level 30, pack 2 (50) is locked and pack 3 (20)
  // claimable.
  d.packetInfo = {1, 0, 0};
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 30);
  EXPECT_EQ(d.GetStateByIndex(1), GodPacketData::kClaimed);
  EXPECT_EQ(d.GetStateByIndex(2), GodPacketData::kLocked);
  EXPECT_EQ(d.GetStateByIndex(3), GodPacketData::kClaimable);
  EXPECT_EQ(d.GetStateByIndex(0), GodPacketData::kLocked) << "no such pack";
  EXPECT_EQ(d.GetStateByIndex(4), GodPacketData::kLocked);
  GodPacketConfig.reset();
}

TEST_F(NeighboursTest, FeaturePreviewDerivesTheCurrentFeatureAndTellsItsListeners) {
  FuncOpenPreviewData& d = *FuncOpenPreviewData::Instance;
  EXPECT_EQ(d.GetCurFuncId(), 1) << "no features";
  EXPECT_TRUE(d.IsAllReceive()) << "no flags";
  auto cfg = std::make_shared<FuncOpenAwardCfg>();
  // Circle first, then level: the checks below fail at circle 0 and again at level 49.
  cfg->openLv = {1, 50};
  cfg->funcList = {{60, "a", "1"}, {80, "b", "2"}, {100, "c", "3"}};
  FuncOpenPreviewData::SetConfig(cfg);
  std::vector<int> told;
  // The listener lives as long as this handle; resetting it further down ends the calls.
  auto handle = d.ListenerTaskChange([&](int id) { told.push_back(id); });
  struct Case {
    int level, id;
  };
  // The id is one past the last feature whose level is reached: level 60 gives 2, level 99 has
  // passed 60 and 80 and gives 3. At 100 it stays at 3, the last entry.
  for (Case c : {Case{1, 1}, Case{60, 2}, Case{99, 3}, Case{100, 3}}) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(d.GetCurFuncId(), c.id) << c.level;
  }
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 3})) << "every level change tells the listeners";
  // Open from the first state above 0, with the circle and the level each reached.
  EXPECT_FALSE(d.IsOpen());
  told.clear();
  d.SetIsOpen(1);
  EXPECT_EQ(told, std::vector<int>{3}) << "the first state tells them";
  d.SetIsOpen(1);
  // Setting the same state again tells nobody.
  EXPECT_EQ(told.size(), 1u);
  EXPECT_FALSE(d.IsOpen()) << "circle 0 below 1";
  SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  EXPECT_TRUE(d.IsOpen());
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 49);
  EXPECT_FALSE(d.IsOpen());
  d.SetFlag({0, 1, 2});
  EXPECT_TRUE(d.IsAward());
  EXPECT_FALSE(d.IsAllReceive());
  handle.reset();
  told.clear();
  d.OnStart();
  EXPECT_TRUE(told.empty()) << "a dropped listener is not called";
  EXPECT_EQ(FuncOpenPreviewData::GetFuncConfig(3)->icon, "3");
  // Ids count from 1, so 3 is the last of three entries and 4 yields null.
  EXPECT_EQ(FuncOpenPreviewData::GetFuncConfig(4), nullptr);
}

}  // namespace
