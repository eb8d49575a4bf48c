// The holy beast, its soul furnaces and divine power with the real controller, model and window
// over small tables: the level rules and their tab, the two-list attribute text, the requests the
// three tabs send and the reminders they answer.
#include "mars_view_fixture.h"

#include "protocol/bag_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/time_service.h"
#include "runtime/ui/ui_services.h"

namespace {

using namespace mars_test;

// Levels 1 and 2 with 3 and 5 furnaces (2 at level 0): position 3 opens at level 1, 5 at level
// 2, and 4, which no level names, at level 1. Essences: 7001 (mark 2) and 7002 (mark 1).
std::shared_ptr<HolyBeastSysTable> SmallBeast() {
  auto t = std::make_shared<HolyBeastSysTable>();
  t->holyBeastMaxLevel = 2;
  t->HolyBeastBaseInfo = {{100, 3}, {200, 5}};
  t->HolyBeastLevelCfg = {{{5, 1000, std::nullopt}, {21, 30, std::nullopt}}, {{5, 2000, std::nullopt}, {21, 60, std::nullopt}}};
  t->initFurnaceNum = 2;
  t->FurnaceCfg.awardsLib = {{{{1, 561, 2}, {2, 562, 1}}}, {{{3, 563, 5}, {2, 999, 9}}}};
  t->FurnaceCfg.quickCompletion = {60, {10}};
  t->FurnaceCfg.buyConsume = {50};
  t->clientShowItemList = KeyedRows<int32_t, int32_t>{{7001, 2}, {7002, 1}};
  return t;
}

class MarsHolyBeastTest : public MarsViewTest {
 protected:
  MarsHolyBeastTest() {
    HolyBeastSysConfig = SmallBeast();
    TimeService::Instance->SyncServerTime(1000);
    if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
  }
  std::unique_ptr<DescTipService> desc_;
  void Beast(int level, int64_t exp, std::vector<std::string> furnaces = {}, std::vector<int32_t> shen_li = {},
             int free_times = 0, int bought = 0) {
    Inject(SCHolyBeastData{level, exp, free_times, 0, bought, std::move(furnaces), std::move(shen_li), 0});
  }
  std::string Label_(const std::string& name) {
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : "";
  }
  std::vector<std::pair<int, int>> HolyReqs() {
    std::vector<std::pair<int, int>> out;
    for (const CSHolyBeastSysReq& r : sink().Sent<CSHolyBeastSysReq>()) out.emplace_back(r.nType, r.index);
    return out;
  }
  void Press(Node* n) { XUI::SimulateClick(n); }
};

std::string AttrName(int type) { return RoleAttrFormat::AttrName(type); }

// ---------------------------------------------------------------------------------- formatting

TEST(RoleTwoAttrContentTest, RowsPairByPositionAndTheProfessionFilters) {
  const AttrListF cur = {{5, 10, std::nullopt}, {21, 3, std::nullopt}, {6, 7, 2}};
  struct Case {
    const char* name;
    AttrListF next;
    RoleAttrFormat::AttrProfession which;
    std::string expected;
  } cases[] = {
      {"equal lists", {{5, 20, std::nullopt}, {21, 6, std::nullopt}, {6, 9, 2}}, false,
       AttrName(5) + "=10>20\n" + AttrName(21) + "=3>6\n" + AttrName(6) + "=7>9"},
      {"a shorter next list", {{5, 20, std::nullopt}}, false,
       AttrName(5) + "=10>20\n" + AttrName(21) + "=3\n" + AttrName(6) + "=7"},
      {"an empty next list", {}, false, AttrName(5) + "=10\n" + AttrName(21) + "=3\n" + AttrName(6) + "=7"},
      {"profession 1 drops the other's record", {{5, 20, std::nullopt}, {21, 6, std::nullopt}, {6, 9, 2}}, 1,
       AttrName(5) + "=10>20\n" + AttrName(21) + "=3>6"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoleAttrFormat::FormatRoleTwoAttrContent(cur, c.next, "%s=%s", "%s=%s>%s", c.which), c.expected) << c.name;
  EXPECT_EQ(RoleAttrFormat::FormatRoleTwoAttrContent({}, cur, "%s=%s", "%s=%s>%s", false), "");
}

// ---------------------------------------------------------------------------------- holy beast

TEST_F(MarsHolyBeastTest, LevelRules) {
  const AttrList zero = MarsData::GetShengShouAttrByLevel(0);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].type, 5);
  EXPECT_EQ(zero[0].value, 0);
  EXPECT_EQ(zero[1].type, 21);
  EXPECT_EQ(zero[1].value, 0);
  EXPECT_EQ(MarsData::GetShengShouAttrByLevel(2)[0].value, 2000);
  EXPECT_TRUE(MarsData::GetShengShouAttrByLevel(3).empty()) << "above the top";
  struct Furnaces {
    int level, count;
  } furnaces[] = {{0, 2}, {1, 3}, {2, 5}, {7, 0}};
  for (const Furnaces& f : furnaces) EXPECT_EQ(MarsData::GetHunLuNumByLevel(f.level), f.count) << f.level;
  EXPECT_EQ(MarsData::GetShengShouCfgByLevel(3), nullptr);
  EXPECT_TRUE(MarsData::IsOneKeyUseJingHua(7001));
  EXPECT_FALSE(MarsData::IsOneKeyUseJingHua(7002));
  EXPECT_FALSE(MarsData::IsOneKeyUseJingHua(561));

  // The essences in the bag in the bag's order, whatever their mark; other items are not.
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  int series = 100;
  for (int id : {7002, 561, 7001}) {
    ItemRecord r;
    r.item_id = id;
    r.series = ++series;
    r.num = 4;
    items_->AddOneItem(r);
  }
  std::vector<int> listed;
  for (const ItemPtr& r : MarsData::GetShengShouItemBag()) listed.push_back(r->item_id);
  std::vector<int> in_bag;
  for (const auto& [grid, r] : items_->GetBagItemDataList())
    if (r->item_id != 561) in_bag.push_back(r->item_id);
  EXPECT_EQ(listed, in_bag);
  EXPECT_EQ(listed.size(), 2u);
}

TEST_F(MarsHolyBeastTest, TheTabAcrossTheLevels) {
  Beast(0, 50);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  EXPECT_EQ(Label_("lbl_sheng_shou_level"), Language::Instance->Format("Mars", "ShengShouLevelName", 0));
  const std::string attrs = RichText_(W("rich_sheng_shou_attr"));
  EXPECT_NE(attrs.find(AttrName(5)), std::string::npos) << attrs;
  EXPECT_NE(attrs.find("→ 1000"), std::string::npos) << "level 0 shows level 1's types at 0 with level 1 next: " << attrs;
  EXPECT_NE(attrs.find(MarsText("HunLuCount") + "：2  → 3"), std::string::npos) << attrs;
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "50/100");
  EXPECT_DOUBLE_EQ(view().sheng_shou_.bar_percent, 50);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));
  EXPECT_EQ(mars_->last_play_effect(), 0) << "opening the tab plays no level effect";
  EXPECT_FALSE(RichText_(W("rich_sheng_shou_desc")).empty());

  // Experience equal to the need: the glow.
  Beast(0, 100);
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "100/100");
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));

  // A rise plays the effect once; experience above the need goes to the bar unchanged.
  Beast(1, 500);
  EXPECT_EQ(mars_->last_play_effect(), 902);
  EXPECT_DOUBLE_EQ(view().sheng_shou_.bar_percent, 250);
  EXPECT_EQ(view().sheng_shou_.bar->GetTargetPercent(), 100) << "the bar draws at most full";
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));

  // The top: no next attributes, one furnace value, the top text, a full bar, no glow.
  Beast(2, 9999);
  const std::string top = RichText_(W("rich_sheng_shou_attr"));
  EXPECT_EQ(top.find("→"), std::string::npos) << top;
  EXPECT_NE(top.find(MarsText("HunLuCount") + "：5"), std::string::npos) << top;
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "已达到最高等级");
  EXPECT_DOUBLE_EQ(view().sheng_shou_.bar_percent, 100);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));
}

TEST_F(MarsHolyBeastTest, TheExperienceAttributeRecountsWithoutARedraw) {
  Beast(0, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "0/100");
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP, 100);
  RunFrames(2);
  EXPECT_EQ(model().GetHolyBeastHaveExpVal(), 100);
  EXPECT_EQ(reminds().GetRemind(RemindName::ShengShou), 1);
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "0/100") << "the tab waits for the state message";
}

TEST_F(MarsHolyBeastTest, ReopeningAfterAReleasePlaysNoEffect) {
  Beast(1, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  Beast(2, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  EXPECT_EQ(mars_->last_play_effect(), 0) << "the level at load is the reference";
}

// ---------------------------------------------------------------------------------- requests

TEST_F(MarsHolyBeastTest, EachButtonSendsItsRequest) {
  Beast(0, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  struct Case {
    const char* button;
    std::vector<std::pair<int, int>> sent;
  } cases[] = {
      {"btn_sheng_shou_up", {{HolyBeastSysOperType::UpHBLevel, 0}}},
      {"btn_sheng_shou_tip", {}},
  };
  for (const Case& c : cases) {
    sink().ClearSent();
    Press(W(c.button));
    RunFrames(1);
    EXPECT_EQ(HolyReqs(), c.sent) << c.button;
  }
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MarsText("ShengShouTipTitle"));
}

// ---------------------------------------------------------------------------------- reminders

TEST_F(MarsHolyBeastTest, TheHolyBeastReminder) {
  struct Case {
    int level;
    int64_t exp;
    int count;
  } cases[] = {{0, 99, 0}, {0, 100, 1}, {1, 200, 1}, {1, 199, 0}, {2, 99999, 0}};
  for (const Case& c : cases) {
    Beast(c.level, c.exp);
    EXPECT_EQ(Remind(RemindName::ShengShou), c.count) << c.level << " " << c.exp;
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------- furnaces

class MarsHunLuTest : public MarsHolyBeastTest {
 protected:
  // Opens the furnace tab and waits until its cells are built.
  bool OpenFurnaces() {
    if (!OpenAt(TabIndex::hun_lu)) return false;
    return RunUntil([] { return BaseRender::StepPoolCount() == 0; }, 5);
  }
  size_t ReqDataSent() {
    size_t n = 0;
    for (const CSHolyBeastSysReq& r : sink().Sent<CSHolyBeastSysReq>()) n += r.nType == HolyBeastSysOperType::ReqData;
    return n;
  }
};

TEST_F(MarsHunLuTest, FurnaceRules) {
  struct Need {
    int position, level;
  } needs[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}};
  for (const Need& n : needs) EXPECT_EQ(MarsData::GetHunLuNeedLevel(n.position), n.level) << n.position;
  EXPECT_EQ(MarsData::GetMaxHunLuCount(), 5);
  struct Cost {
    int64_t seconds, cost;
  } costs[] = {{0, 0}, {1, 10}, {60, 10}, {61, 20}};
  for (const Cost& c : costs) EXPECT_EQ(MarsData::GetQuickLianHuaCfg(c.seconds), c.cost) << c.seconds;
  EXPECT_EQ(MarsData::GetHunLuReward(2)->id, 562) << "the first record across the libraries";
  EXPECT_EQ(MarsData::GetHunLuReward(3)->count, 5);
  EXPECT_FALSE(MarsData::GetHunLuReward(8));
  EXPECT_EQ(MarsData::GetExtractConsume(), 50);
}

TEST_F(MarsHunLuTest, AnOverdueFurnaceIsAskedForOncePerEndTime) {
  Beast(1, 0, {"1000|5|0"});
  ASSERT_TRUE(OpenFurnaces());
  sink().ClearSent();
  Advance(1.1);
  EXPECT_EQ(ReqDataSent(), 1u) << "the countdown ran out";
  // The server still reports it refining: the redraw restarts the countdown, which runs out at
  // once, but this end time was just asked for.
  for (int i = 0; i < 4; ++i) {
    Beast(1, 0, {"1000|5|0"});
    Advance(1.1);
  }
  EXPECT_EQ(ReqDataSent(), 1u) << "no request a second";
  Advance(6);
  Beast(1, 0, {"1000|5|0"});
  Advance(1.1);
  EXPECT_EQ(ReqDataSent(), 2u) << "asked again after 10 s";
  // Two overdue furnaces each ask for their own.
  sink().ClearSent();
  Beast(1, 0, {"1001|5|0", "1001|6|0"});
  Advance(1.1);
  EXPECT_EQ(ReqDataSent(), 2u);
}

TEST_F(MarsHunLuTest, OneKeyUseSendsEachMarkTwoStack) {
  Beast(1, 0);
  ASSERT_TRUE(OpenFurnaces());
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  ItemRecord other;
  other.item_id = 7002;
  other.series = 300;
  other.num = 2;
  items_->AddOneItem(other);
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(W("btn_use_jing_hua")));
  RunFrames(1);
  EXPECT_TRUE(sink().Sent<CSUseItemReq>().empty()) << "a mark other than 2 is never used";
  for (int k = 0; k < 3; ++k) {
    ItemRecord r;
    r.item_id = 7001;
    r.series = 301 + k;
    r.num = 5 + k;
    items_->AddOneItem(r);
  }
  ASSERT_TRUE(XUI::SimulateClick(W("btn_use_jing_hua")));
  RunFrames(1);
  const std::vector<CSUseItemReq> used = sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 3u);
  int64_t total = 0;
  for (const CSUseItemReq& u : used) total += u.num;
  EXPECT_EQ(total, 5 + 6 + 7) << "whole stacks";
}

}  // namespace
