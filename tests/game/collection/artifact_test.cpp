// The artifact model and controller over the host's small tables: activation by condition, the
// online award's states and its 1 s quest, the reminders and the three-kingdoms treasures.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "collection_host.h"
#include "game/common/xui_base_view.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace {

using ArtifactModel = CollectionHost;

// A window under the artifact window's name on the real window base, counting what it draws: the
// treasure count's "remind" flush must reach it on a later frame, never inside the count.
class ProbeArtifactView : public XuiBaseView {
 public:
  ProbeArtifactView() : XuiBaseView(ViewName::ArtifactView) {
    config_tab = {{"common_new_ui_cfg", 1, {0}}};
    def_index = TabIndex::artifact_view;
  }
  // DeleteMe is called here, not left to the base, because virtual calls made from a base
  // destructor no longer reach this class's overrides.
  ~ProbeArtifactView() override { DeleteMe(); }
  int reminds = 0;

 protected:
  // Adds one for a call that carries "remind", whatever other keys came with it, so several
  // requests merged into one flush count once.
  void OnFlush(const XuiFlushParam& param_t, int) override {
    if (param_t.count("remind")) ++reminds;
  }
};

// Each field can be left out on its own, as the info may arrive without it. Bit i - 1 of flags
// stands for artifact i, so 0b10 means that only artifact 2 is active.
SCArtifactInfo Info(std::optional<uint32_t> flags, std::optional<int64_t> time, std::optional<int32_t> count) {
  SCArtifactInfo m;
  m.flags = flags;
  m.awardTime = time;
  m.awardCount = count;
  return m;
}

// Award times are written relative to this clock, in seconds, so the tests do not depend on the
// moment they run.
int64_t NowMini() { return static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()); }

TEST_F(ArtifactModel, ActivationByCondition) {
  struct Case {
    const char* what;
    int vip, days;
    int64_t gold;
    int index;
    bool can;
  } cases[] = {
      {"free VIP equal to the need", 2, 0, 0, 1, true},
      {"free VIP below", 1, 0, 0, 1, false},
      {"login days reached", 0, 5, 0, 2, true},
      {"login days short", 0, 4, 0, 2, false},
      {"gold through needYb", 0, 0, 1000, 3, true},
      {"gold short", 0, 0, 999, 3, false},
      {"no condition, no needYb", 10, 99, 1 << 30, 4, false},
      {"the later VIP row counts", 2, 0, 0, 5, false},
      {"the later VIP row met", 6, 0, 0, 5, true},
  };
  // Every case sets VIP level, login days and gold afresh, zeros included, so nothing left from
  // the case before can satisfy a condition.
  for (const Case& c : cases) {
    vip_free().SetFreeVipLevel(c.vip);
    SCMarsList mars_list;
    mars_list.login_day = c.days;
    mars().SetMarsList(mars_list);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    EXPECT_EQ(artifact_data().isCanJiHuo(c.index), c.can) << c.what;
  }
  // The host's table gives artifact i a welfare of 10 * i, hence 20 for artifact 2.
  EXPECT_EQ(artifact_data().getWelfareNum(2), 20);
  EXPECT_EQ(artifact_data().GetAwardCount(), 100);
  EXPECT_EQ(artifact_data().getOnlineDes(), "在线奖励");
}

TEST_F(ArtifactModel, OnlineAwardStates) {
  EXPECT_FALSE(artifact_data().isCanGetOnlineAward().known) << "before any info";
  // Only artifact 2 is active here. The award time has already come, so it is artifact 1's missing
  // flag alone that withholds the award.
  Inject(Info(0b10, NowMini(), 0));
  auto a = artifact_data().isCanGetOnlineAward();
  EXPECT_TRUE(a.known);
  EXPECT_FALSE(a.can_take) << "artifact 1 inactive";
  EXPECT_TRUE(a.remain.empty());
  Inject(Info(0b1, NowMini(), 100));
  EXPECT_TRUE(artifact_data().isCanGetOnlineAward().none_left) << "100 of 100 taken";
  // Flags are present but the count is not: the 100 stored before is replaced by the absent
  // marker. An info without flags behaves differently and leaves the stored count alone.
  Inject(Info(0b1, NowMini(), std::nullopt));
  EXPECT_EQ(artifact_data().getAwardRemindCount(), ArtifactData::kAwardCountAbsent);
  EXPECT_TRUE(artifact_data().isCanGetOnlineAward().none_left) << "no count: none left";
  Inject(Info(0b1, NowMini(), 3));
  EXPECT_TRUE(artifact_data().isCanGetOnlineAward().can_take) << "left 0";
  // 125 s ahead is 0 hours, 2 minutes and 5 seconds, shown without padding as 0:2:5.
  Inject(Info(0b1, NowMini() + 125, 3));
  a = artifact_data().isCanGetOnlineAward();
  EXPECT_FALSE(a.can_take);
  EXPECT_NE(a.remain.find("0:2:5"), std::string::npos) << a.remain;
}

TEST_F(ArtifactModel, InfoWithoutFlagsChangesNothingButRecounts) {
  vip_free().SetFreeVipLevel(2);
  // At VIP 2 nothing is due yet: artifact 1 is active with its award a minute off, and artifact 5
  // needs VIP 6.
  Inject(Info(0b1, NowMini() + 60, 1));
  ASSERT_TRUE(artifact_data().getArtifactData().at(1));
  EXPECT_EQ(artifact_data().getArtifactData().size(), 5u) << "one flag per artifact row";
  vip_free().SetFreeVipLevel(6);
  // With every field absent, the flags and the count of 1 must survive, yet the reminder is still
  // recounted and picks up the new VIP level.
  Inject(Info(std::nullopt, std::nullopt, std::nullopt));
  EXPECT_TRUE(artifact_data().getArtifactData().at(1));
  EXPECT_EQ(artifact_data().getAwardRemindCount(), 1) << "the count stays";
  EXPECT_EQ(reminds().GetRemind(RemindName::Artifact), 1) << "recounted: artifact 5 at VIP 6";
  EXPECT_EQ(artifact().GetRemindNumByIndex(5), 1);
  EXPECT_EQ(artifact().GetRemindNumByIndex(1), 0);
  // Artifacts 1 and 5 are the ones with VIP conditions; 1 is already active, which leaves 5.
  EXPECT_EQ(artifact_data().GetRedNumForFreeVip(), 1);
}

TEST_F(ArtifactModel, TheQuestLightsTheAwardWithinASecondAndAttributesRecountAtOnce) {
  // The award is due in 3 s. The steps below reach 2.5 s, 3 s and 4 s, and no message arrives in
  // between, so only the quest can raise the count.
  Inject(Info(0b1, NowMini() + 3, 0));
  RemindManager& rm = reminds();
  EXPECT_EQ(rm.GetRemind(RemindName::Artifact), 0);
  Step(2.5);
  EXPECT_EQ(rm.GetRemind(RemindName::Artifact), 0);
  Step(0.5);  // the award's time
  Step(1.0);  // within a second the quest recounts
  EXPECT_EQ(rm.GetRemind(RemindName::Artifact), 1);
  EXPECT_EQ(artifact().GetRemindNumByIndex(1), 1);

  // A gold change recounts at once: artifact 3 through needYb.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  // Artifact 1's waiting award plus artifact 3, whose need of 1000 is covered by 5000 gold.
  EXPECT_EQ(rm.GetRemind(RemindName::Artifact), 2);
  // The level goes in first, since the grade change on the next line drives the recount, which has
  // to see level 6.
  vip_free().SetFreeVipLevel(6);
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  EXPECT_EQ(rm.GetRemind(RemindName::Artifact), 3) << "artifact 5";
}

TEST_F(ArtifactModel, TreasureLevelsMergeByPageAndPosition) {
  SCThreeCountriesLevelInfo m;
  // The key is the page and the list holds the levels by position from 1: page 1 has treasure 1 at
  // level 2 and treasure 2 at level 1.
  m.levelMap = {{1, {2, 1}}, {3, {1}}, {4, {1}}, {7, {5}}};
  Inject(m);
  SCThreeCountriesLevelInfo page2;
  page2.levelMap = {{2, {3}}};
  // This message names page 2 alone. Pages 1, 3 and 7 must keep their levels, so infos are merged
  // and do not replace one another.
  Inject(page2);
  EXPECT_EQ(artifact_data().GetSgFaBaoLevel(1, 1), 2);
  EXPECT_EQ(artifact_data().GetSgFaBaoLevel(1, 2), 1);
  EXPECT_EQ(artifact_data().GetSgFaBaoLevel(2, 1), 3);
  EXPECT_EQ(artifact_data().GetSgFaBaoLevel(3, 1), 1);
  EXPECT_EQ(artifact_data().GetSgFaBaoLevel(7, 1), 5) << "kept, counted by no page";
  EXPECT_EQ(artifact_data().GetSgFaBaoLevel(2, 2), 0);

  // Level 0 has no row of its own, yet it yields the treasure's two attribute kinds with value 0,
  // so that a first activation has something to be compared with.
  const auto zero = artifact_data().GetSgFaBaoAttr(1, 1, 0);
  ASSERT_TRUE(zero);
  ASSERT_EQ(zero->size(), 2u);
  EXPECT_EQ((*zero)[0].attr.type, 5);
  EXPECT_EQ((*zero)[0].attr.value, 0);
  // The table ends at level 3, so level 9 gives no result.
  EXPECT_FALSE(artifact_data().GetSgFaBaoAttr(1, 1, 9));
  // Level 2 gives 1000 * 2 of kind 5, the 2000 expected below as the next value beside the current
  // 0.
  const auto next = artifact_data().GetSgFaBaoAttr(1, 1, 2);
  const auto composed = ArtifactData::ComposeAttr(*zero, *next);
  EXPECT_EQ(composed[0].nextValueStr, "2000");
  EXPECT_EQ(artifact_data().GetSanGuoLevelCfg(1, 1, 1)->value, 15000);
}

TEST_F(ArtifactModel, TreasureBitsPerPageAndTheDeferredFlush) {
  RemindManager& rm = reminds();
  SCThreeCountriesLevelInfo m;
  m.levelMap = {{1, {0}}, {2, {1}}};
  // Page 1's treasure 1 activates by score; page 2's treasure 1 rises with item 180.
  countries().equip_score[1] = 15000;
  SetBag({{kFabaoItem, 1}});
  // The recorder stands in for an open window. The list is cleared just before the info, so a
  // "remind" found later comes from this count.
  artifact_view_->open = true;
  flushes().clear();
  Inject(m);
  EXPECT_EQ(artifact_data().GetSanGuoItemHasRemind(1, 1), 1);
  EXPECT_EQ(artifact_data().GetSanGuoPageHasRemind(2), 1u) << "treasure 1 is bit 0";
  EXPECT_EQ(artifact_data().GetSanGuoPageHasRemind(3), 0u);
  EXPECT_TRUE(artifact_data().GetSanGuoHasRemind());
  // One treasure on page 1 and one on page 2.
  EXPECT_EQ(rm.GetRemind(RemindName::ArtifactSanGuo), 2);
  bool reminded = false;
  for (const FlushEntry& f : flushes()) reminded |= std::get<0>(f) == ViewName::ArtifactView && std::get<2>(f) == "remind";
  EXPECT_TRUE(reminded);
  countries().equip_score[1] = 100;
  // The score alone changed; the item notice is what brings the recount. Item 180 stays in the
  // bag, so page 2 keeps its bit while page 1, now at 100 of 15000, loses its own.
  items().NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, kFabaoItem);
  Step(0);
  Step(0);
  EXPECT_EQ(artifact_data().GetSanGuoPageHasRemind(1), 0u);
  EXPECT_EQ(rm.GetRemind(RemindName::ArtifactSanGuo), 1);
}

TEST_F(ArtifactModel, BothRemindersAreZeroWhileTheWindowIsRefused) {
  vip_free().SetFreeVipLevel(2);
  Inject(Info(0, NowMini(), 0));
  SCThreeCountriesLevelInfo m;
  m.levelMap = {{2, {1}}};
  // The bag is filled before the info is injected, because the count made on that info reads it.
  SetBag({{kFabaoItem, 1}});
  Inject(m);
  ASSERT_EQ(reminds().GetRemind(RemindName::Artifact), 1);
  ASSERT_EQ(artifact_data().GetSanGuoPageHasRemind(2), 1u);
  // The gate refuses the window: both count 0 and the bit sets are not refreshed.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int>, bool) {
    return CanShowResult{view != ViewName::ArtifactView, ""};
  });
  // With the item gone a real count would clear page 2's bit. That the bit is still set below
  // shows the refused count stopped before touching the sets.
  SetBag({});
  reminds().DoRemind(RemindName::Artifact);
  reminds().DoRemind(RemindName::ArtifactSanGuo);
  EXPECT_EQ(reminds().GetRemind(RemindName::Artifact), 0);
  EXPECT_EQ(reminds().GetRemind(RemindName::ArtifactSanGuo), 0);
  EXPECT_EQ(artifact_data().GetSanGuoPageHasRemind(2), 1u) << "left as the last count made it";
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(ArtifactModel, ATreasureCountWithTheWindowOpenDrawsOnlyOnALaterFrame) {
  // The recorder holds the same window name, so it has to go before the probe takes it.
  artifact_view_.reset();
  ProbeArtifactView probe;
  // Shown on the treasure tab, which the count's flush names.
  const int sanguo = TabIndex::Of("artifact_san_guo_view");
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ArtifactView, sanguo));
  ASSERT_TRUE(RunUntil([&] { return probe.IsOpen() && probe.IsLoadedIndex(sanguo); }, 5));
  Step(0);
  Step(0);
  // Opening the window may flush by itself; only what follows the two counts is to be measured.
  probe.reminds = 0;
  reminds().DoRemind(RemindName::ArtifactSanGuo);
  reminds().DoRemind(RemindName::ArtifactSanGuo);
  EXPECT_EQ(probe.reminds, 0) << "counting never draws";
  Step(0);
  Step(0);
  EXPECT_EQ(probe.reminds, 1) << "the counts' flushes arrive merged, on a later frame";
  // The probe lives on this test's stack, so it is closed and given a frame before it is
  // destroyed.
  probe.Close();
  Step(0);
}

}  // namespace
