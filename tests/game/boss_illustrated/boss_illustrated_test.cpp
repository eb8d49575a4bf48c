// The boss card manual's model and controller over the real bag model and the message sink: the
// manual rebuilt from the slots and the server's cards, the bag scan with its red dots and better
// cards, the devour choice, the bar measure, the suits, the rise marks and the reminder that
// follows the bag.
#include <gtest/gtest.h>

#include <memory>

#include "../common_road/item_window_host.h"
#include "config/server/boss_manual_table.h"
#include "config/server/server_tables.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_data.h"
#include "protocol/boss_illustrated_msg.h"
#include "game/boss_illustrated/boss_illustrated_tips.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "game/boss_illustrated/boss_preview_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "game/common/equip_tip.h"
#include "platform/scene/label.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Group 1: slot 1 takes cards of qualities 1, 2, 3 and 5; slot 2 of 2, 3 and 5; slot 3 of 2
// and 4. Group 2: slot 1 takes a card of quality 2. Quality q reaches level 10 q (5 at 0).
constexpr int kG1S1Green = 60101, kG1S1Blue = 60102, kG1S1Purple = 60103, kG1S1Red = 60105;
// The last digit of each card id is the quality the fixture constructor gives it: 60105 has
// quality 5 and 61102 quality 2. Keep the two in step when adding a card, as the quality itself
// comes from the constructor's list and not from the id.
constexpr int kG1S2Blue = 60202, kG1S2Purple = 60203, kG1S2Red = 60205;
constexpr int kG1S3Blue = 60302, kG1S3Orange = 60304;
constexpr int kG2S1Blue = 61102;
constexpr int kG2S1NoQuality = 61100;  // a card whose config gives no quality
constexpr int kPlainItem = 900;
constexpr int kAttack = 5, kDefence = 7, kLife = 1;
constexpr int kWhereToGet = 77;

// Keeps the order of the pairs, so expected attribute rows can be matched by position.
AttrListF Attrs(std::initializer_list<std::pair<int, double>> list) {
  AttrListF out;
  for (auto [t, v] : list) {
    AttrEntryF e;
    e.type = t;
    e.value = v;
    out.push_back(e);
  }
  return out;
}

// The manual's rules in small round numbers, from which the expected values in the tests below are
// worked out by hand. Changing a number here changes those results, above all the experience
// steps, the level tiers and the quality tiers.
BossManualTable Manual() {
  BossManualTable t;
  t.EveryDayExp = 5000;
  auto slot = [&](int g, int i, std::vector<int32_t> ids) {
    BossManualSlotRow r;
    r.Group = g;
    r.index = i;
    r.ActiveId = ids;
    r.itemId = ids.back();  // the locked slot shows its best card
    // The ids are derived so that a mix-up of slots shows: group 1 slot 2 gives boss 1212, and
    // slot 3 gives selectIndex 6.
    r.bossId = 1200 + g * 10 + i;
    r.selectIndex = i + 3;
    // Slot 3 of group 1 is obtained in the window of view id kWhereToGet.
    if (g == 1 && i == 3) r.openId = kWhereToGet;
    t.ManualList.push_back(r);
  };
  // Ids go from the lowest quality to the highest, because the lambda takes the last one as the
  // slot's own item.
  slot(1, 1, {kG1S1Green, kG1S1Blue, kG1S1Purple, kG1S1Red});
  slot(1, 2, {kG1S2Blue, kG1S2Purple, kG1S2Red});
  slot(1, 3, {kG1S3Blue, kG1S3Orange});
  slot(2, 1, {kG2S1NoQuality, kG2S1Blue});
  for (int q = 0; q <= 5; ++q) t.MaxLevel[q] = q == 0 ? 5 : 10 * q;
  // Experience steps are 0, 100 and 200 for levels 1 to 3, with attack 10, 20 and 30. There is no
  // row from level 4 on, which the tests use to reach the case of a level without attributes.
  for (int level = 1; level <= 3; ++level) t.LevelStarAttr[1][level] = {100 * (level - 1), Attrs({{kAttack, 10.0 * level}})};
  // Experience per devoured card, by group and then quality. Group 1 has entries for qualities 2
  // and 3 alone, so a green card of quality 1 is worth 0.
  t.ChangeExp[1][2] = 20;
  t.ChangeExp[1][3] = 40;
  // Three level tiers, each with one life attribute equal to its need, so each list that shows a
  // tier has exactly one row.
  for (int need : {10, 20, 30}) t.TotalLevelAttr[1].push_back({need, Attrs({{kLife, static_cast<double>(need)}})});
  // A group beyond the named ones (it has no slots): its suit tip names it by the first name.
  t.TotalLevelAttr[4].push_back({10, Attrs({{kLife, 10.0}})});
  // Two red cards is the first quality tier and three purple the second. A red card also counts
  // towards the purple tier, since the count takes that quality and above.
  t.QualityTotalAttr[1].push_back({{{5, 2}}, Attrs({{kDefence, 5}})});
  t.QualityTotalAttr[1].push_back({{{3, 3}}, Attrs({{kDefence, 9}})});
  return t;
}

// Fills in each field, so a test that needs an incomplete record has to reset one afterwards. The
// experience defaults to 0.
MsgBossIllustratedCard Card(int group, int index, int item, int level, int64_t exp = 0) {
  MsgBossIllustratedCard c;
  c.Group = group;
  c.index = index;
  c.itemId = item;
  c.nLevel = level;
  c.nExp = exp;
  return c;
}

// Fixture with the card items, the small manual and a live controller. Tests drive it from two
// sides, Info() for the server's message and Bag() for the player's items, and read the outcome
// from the model, the reminder or the sent messages. Items and manual are installed before the
// controller is built, so it starts with its configuration in place.
class BossManual : public ItemWindowHost {
 protected:
  BossManual() {
    // The shared item table is const, so the cards are added to a copy and the pointer is then
    // replaced.
    ItemRowTable items = *StdItems;
    for (auto [id, q] : std::initializer_list<std::pair<int, int>>{{kG1S1Green, 1}, {kG1S1Blue, 2}, {kG1S1Purple, 3}, {kG1S1Red, 5},
                                                                   {kG1S2Blue, 2}, {kG1S2Purple, 3}, {kG1S2Red, 5}, {kG1S3Blue, 2},
                                                                   {kG1S3Orange, 4}, {kG2S1Blue, 2}, {kG2S1NoQuality, 0}}) {
      ItemConfigRecord r = ItemRow(id, "首领卡", q);
      // The type is what tells a card from other items: a plain item arriving in the bag leaves
      // the reminder alone.
      r.type = ItemType::itIllstrated;
      items[id] = r;
    }
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    BossManualCfg = std::make_shared<const BossManualTable>(Manual());
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    // The reminder manager has to exist before the controller, whose count the tests read back
    // through it.
    reminds_ = std::make_unique<RemindManager>();
    // A tip service that already exists is used as it stands. In that case tips_ stays empty and
    // the destructor leaves the service alone.
    if (!ItemTipService::Instance) tips_ = std::make_unique<ItemTipService>();
    ctrl_ = std::make_unique<BossIllustratedCtrl>();
  }
  ~BossManual() override {
    // Released in the reverse order of construction: the controller goes first, while the services
    // and the manual it works with are still there.
    ctrl_.reset();
    tips_.reset();
    reminds_.reset();
    BossManualCfg.reset();
  }
  BossIllustratedData& model() { return *ctrl_->data; }
  // Plays the server's answer. The list is the whole manual and not a change to it, so slots left
  // out become locked again and an empty list locks everything. The two frames let the handlers
  // and what they schedule run before the test looks.
  void Info(std::vector<MsgBossIllustratedCard> cards, int64_t limit = 0) {
    SCBossIllustratedInfo m;
    m.tBossList = std::move(cards);
    m.n_limit_exp = limit;
    sink().Inject(m);
    RunFrames(2);
  }
  int64_t next_series_ = 1;
  // Adds one bag record with a series of its own, counted from 1 in each test. A num above 1 makes
  // one stack under one series, not several cards. The frame lets the rescan caused by the bag
  // change happen.
  void Bag(int item_id, int64_t num = 1) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = next_series_++;
    ItemData::Instance->AddOneItem(r);
    RunFrames(1);
  }
  // Keeps the list's order, so comparing the result also checks the order in which the model
  // returns the cards.
  static std::vector<int> Ids(const std::vector<ItemRecord>& list) {
    std::vector<int> out;
    for (const ItemRecord& r : list) out.push_back(r.item_id);
    return out;
  }
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<BossIllustratedCtrl> ctrl_;
};

// The card could activate slot 1 of group 1, but with no manual received there are no slots to
// match it against, so the count stays 0.
TEST_F(BossManual, BeforeAnyInfoNothingShowsAndNothingCounts) {
  Bag(kG1S1Blue);
  EXPECT_TRUE(model().GetAllConfing().empty());
  EXPECT_EQ(model().GetRemindNum(), 0);
  EXPECT_EQ(reminds_->GetRemind(RemindName::BossIllustrated), 0);
}

TEST_F(BossManual, AnEmptyManualShowsEverySlotLockedAndEveryCardMarksItsSlot) {
  // The cards are in the bag before the manual arrives, so it is the message that has to start the
  // scan here.
  Bag(kG1S1Green);
  Bag(kG1S3Blue);
  Info({}, 300);
  EXPECT_EQ(model().GetTodayLimitExp(), 300);
  EXPECT_EQ(model().GetTodayTotalLimitExp(), 5000);
  // The three numbers are the slots of the group, the activated ones and the locked ones.
  EXPECT_EQ((model().GetEachGroupNum(1)), (std::array<int, 3>{3, 0, 3}));
  EXPECT_EQ(model().GetEachGroupConfing(1, 2)->bossId, 1212) << "the slot's boss";
  EXPECT_TRUE(model().GetIsRemind(1, 1));
  EXPECT_TRUE(model().GetIsRemind(1, 3));
  EXPECT_FALSE(model().GetIsRemind(1, 2));
  EXPECT_EQ(model().GetRemindNum(), 2);
  // The manager gives the same count as the model without being asked to recount, so the message
  // itself refreshed the reminder.
  EXPECT_EQ(reminds_->GetRemind(RemindName::BossIllustrated), 2);
  // A locked slot takes a card of any quality as its better card, even below its own card's.
  ASSERT_NE(model().GetMaxBetterBossItem(1, 1), nullptr);
  EXPECT_EQ(model().GetMaxBetterBossItem(1, 1)->data.item_id, kG1S1Green);
  EXPECT_TRUE(model().GetIsShowRemindCell(kG1S1Green));
}

// Here the manual comes first and the cards afterwards, so each Bag() call must bring the better
// card up to date. Only a strictly higher quality replaces the one already found.
TEST_F(BossManual, TheBetterCardOfALockedSlot) {
  Info({});
  Bag(kG1S2Blue);   // series 1
  Bag(kG1S2Blue);   // series 2: equal, the first stays
  ASSERT_NE(model().GetMaxBetterBossItem(1, 2), nullptr);
  EXPECT_EQ(model().GetMaxBetterBossItem(1, 2)->data.series, 1);
  Bag(kG1S2Purple);  // higher: it replaces
  EXPECT_EQ(model().GetMaxBetterBossItem(1, 2)->data.item_id, kG1S2Purple);
  EXPECT_EQ(model().GetRemindNum(), 1) << "a slot counts once";
}

TEST_F(BossManual, CardsOfActivatedSlots) {
  // Slot 1 holds a purple card at level 2, slot 2 a red card at level 50 (its highest), slot 3
  // a blue card at level 1.
  Bag(kG1S1Blue);     // not better than purple: devourable, marks the cards that can level
  Bag(kG1S3Orange);   // better than blue: marks slot 3 only, not devourable
  Bag(kG2S1Blue);     // group 2 is locked
  // Highest levels by quality are 30 for the purple card, 50 for the red and 20 for the blue.
  // Slots 1 and 3 can still rise, and slot 2 is full.
  Info({Card(1, 1, kG1S1Purple, 2, 40), Card(1, 2, kG1S2Red, 50), Card(1, 3, kG1S3Blue, 1)});
  EXPECT_TRUE(model().GetIsRemind(1, 1)) << "its own slot included";
  EXPECT_FALSE(model().GetIsRemind(1, 2)) << "at the red card's highest level";
  EXPECT_TRUE(model().GetIsRemind(1, 3));
  // The mark on a bag card means that it improves a slot. The blue card is mere devour material,
  // so it has none, although it marks slot 1.
  EXPECT_FALSE(model().GetIsShowRemindCell(kG1S1Blue));
  EXPECT_TRUE(model().GetIsShowRemindCell(kG1S3Orange));
  EXPECT_EQ(model().GetMaxBetterBossItem(1, 1), nullptr);
  EXPECT_EQ(model().GetMaxBetterBossItem(1, 3)->data.item_id, kG1S3Orange);
  // Asked for slot 2 but answered with a card of slot 1. The orange card is left out because it is
  // better than what its own slot holds.
  EXPECT_EQ(Ids(model().GetIllustratedSameGroup(1, 2, BossIllustratedData::QualityType::All)), std::vector<int>{kG1S1Blue})
      << "offered to any slot of the group";
  EXPECT_EQ(Ids(model().GetIllustratedByGroup(1)), (std::vector<int>{kG1S1Blue, kG1S3Orange}));
  EXPECT_EQ(model().GetIsRemind(1), (std::set<int>{1, 3}));
  // The third mark is slot 1 of group 2, which is locked while the bag holds its blue card.
  EXPECT_EQ(model().GetRemindNum(), 3);
}

TEST_F(BossManual, FiltersListTheirQualityAndBelow) {
  // Cards are added in rising quality, from 1 to 5, and the lists are expected in that same order.
  for (int id : {kG1S1Green, kG1S1Blue, kG1S1Purple, kG1S3Orange, kG1S1Red}) Bag(id);
  Info({});
  EXPECT_EQ(Ids(model().GetIllustratedByBag()), (std::vector<int>{kG1S1Green, kG1S1Blue, kG1S1Purple, kG1S3Orange, kG1S1Red}));
  // The argument is an upper bound: 3 keeps qualities 1, 2 and 3 and drops the orange and the red
  // card. Without an argument no card is dropped.
  EXPECT_EQ(Ids(model().GetIllustratedByBag(3)), (std::vector<int>{kG1S1Green, kG1S1Blue, kG1S1Purple}));
  EXPECT_EQ(Ids(model().GetIllustratedByBag(1)), (std::vector<int>{kG1S1Green}));
  // A quality that no list exists for gives an empty result, not the full bag.
  EXPECT_TRUE(model().GetIllustratedByBag(9).empty());
}

TEST_F(BossManual, ACardWithoutQualityIsFiledUnderZeroAndMarksNothing) {
  Info({});
  Bag(kG2S1NoQuality);
  // Quality 0 lies below 1, so the lowest filter still lists the card.
  EXPECT_EQ(Ids(model().GetIllustratedByBag(1)), std::vector<int>{kG2S1NoQuality});
  EXPECT_EQ(Ids(model().GetIllustratedByGroup(2)), std::vector<int>{kG2S1NoQuality});
  EXPECT_FALSE(model().GetIsRemind(2, 1)) << "its slot is locked, yet nothing is marked";
  EXPECT_EQ(model().GetRemindNum(), 0);
}

TEST_F(BossManual, RecordsThatNameNoSlotAreDropped) {
  MsgBossIllustratedCard no_group = Card(1, 1, kG1S1Red, 3);
  no_group.Group.reset();
  // The first three records fail in different ways: no group, an index that group 1 lacks, and a
  // group the manual lacks. The fourth is applied, so one bad record does not cost the others.
  Info({no_group, Card(1, 9, kG1S1Red, 3), Card(7, 1, kG1S1Red, 3), Card(1, 2, kG1S2Blue, 4)});
  EXPECT_EQ((model().GetEachGroupNum(1)), (std::array<int, 3>{3, 1, 2}));
  // An unknown slot gives an empty value and an unknown group an empty list. Callers have to test
  // the result before they use it.
  EXPECT_FALSE(model().GetEachGroupConfing(1, 9));
  EXPECT_TRUE(model().GetEachGroupConfing(7).empty());
  // The next message carries the whole manual: a slot it does not list is locked again.
  Info({});
  EXPECT_FALSE(model().GetEachGroupConfing(1, 2)->IsActivated());
}

TEST_F(BossManual, TheBarMeasureAndTheDevourExperience) {
  Info({Card(1, 1, kG1S1Purple, 1), Card(1, 2, kG1S2Blue, 3)});
  struct Case {
    int item;
    int64_t want;
  };
  // The bar takes its measure from the slot the item belongs to. Slot 1 at level 1 gives 100, the
  // step of level 2. Slot 2 at level 3 has no row after it and gives 200, the step of level 3. A
  // locked slot and an item that is no card both give 999999.
  for (const Case& c : {Case{kG1S1Green, 100}, Case{kG1S2Purple, 200}, Case{kG1S3Blue, 999999}, Case{kPlainItem, 999999}})
    EXPECT_EQ(model().GetLimitExp(c.item), c.want) << c.item;
  // The second argument is the number of cards: 3 purple at 40 each make 120.
  EXPECT_EQ(model().GetChangeExp(kG1S2Purple, 3), 120);
  EXPECT_EQ(model().GetChangeExp(kG1S1Green, 3), 0) << "no entry for its quality";
  EXPECT_EQ(model().GetChangeExp(kG2S1Blue, 1), 0) << "no entry for its group";
  EXPECT_TRUE(model().GetIsMaxLevel(50, 5));
  EXPECT_FALSE(model().GetIsMaxLevel(49, 5));
  // A quality without a highest level never counts as full, even at level 99.
  EXPECT_FALSE(model().GetIsMaxLevel(99, 8)) << "no entry";
  EXPECT_EQ(model().GetCurAttr(1, 2, kPlainItem).size(), 1u);
  // Rows stop at level 3, so level 7 gives an empty list instead of the last row.
  EXPECT_TRUE(model().GetCurAttr(1, 7, kG1S1Red).empty());
}

TEST_F(BossManual, TheSuits) {
  // Two red cards and one blue: 3 cards of quality 0 to 2, 2 of 3 to 5.
  Info({Card(1, 1, kG1S1Red, 8), Card(1, 2, kG1S2Red, 9), Card(1, 3, kG1S3Blue, 8)});
  // Tiers are tried in the manual's order. Two red cards meet the first, which becomes the current
  // one. The purple tier needs three cards of quality 3 or above and finds the same two, so it is
  // reported as the next.
  const BossIllustratedData::QualitySuit q = model().GetGroupQualityAttr(1);
  EXPECT_EQ(q.cur_quality, 5) << "two red met";
  EXPECT_EQ(q.cur_count, 2);
  EXPECT_EQ(q.cur_need, 2);
  EXPECT_EQ(q.next_quality, 3) << "three purple not met";
  EXPECT_EQ(q.next_count, 2);
  EXPECT_EQ(q.next_need, 3);
  struct Case {
    std::vector<MsgBossIllustratedCard> cards;
    int64_t sum;
    int32_t cur, next;
  };
  // Level sums are 8 + 9 + 8 = 25, then 5, then 35. They fall between tiers 20 and 30, below the
  // first tier and above the last. A need of 0 stands for no such tier on that side.
  for (const Case& c : {Case{{Card(1, 1, kG1S1Red, 8), Card(1, 2, kG1S2Red, 9), Card(1, 3, kG1S3Blue, 8)}, 25, 20, 30},
                        Case{{Card(1, 1, kG1S1Red, 5)}, 5, 0, 10}, Case{{Card(1, 1, kG1S1Red, 35)}, 35, 30, 0}}) {
    // Each round sends the whole manual again, so nothing of the round before is added to the sum.
    Info(c.cards);
    const BossIllustratedData::LevelSuit l = model().GetGroupLevelAttr(1);
    EXPECT_EQ(l.level_sum, c.sum);
    EXPECT_EQ(l.cur_need, c.cur) << c.sum;
    EXPECT_EQ(l.next_need, c.next) << c.sum;
  }
  EXPECT_EQ(model().GetGroupLevelAttr(2).next_need, 0) << "a group without tiers";
}

TEST_F(BossManual, RiseMarks) {
  auto row = [](int type, double v) {
    AttrShowRow r;
    r.type = type;
    r.value = v;
    return r;
  };
  // The result has one mark per row of the second list. Attack goes from 10 to 12 and is marked,
  // defence stays at 8 and is not, and life has no earlier row, so it counts as a rise.
  const auto marks = BossIllustratedData::GetAttrIsShow({row(kAttack, 10), row(kDefence, 8)},
                                                        {row(kAttack, 12), row(kDefence, 8), row(kLife, 100)});
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_TRUE(marks[0].b_show);
  EXPECT_FALSE(marks[1].b_show);
  EXPECT_TRUE(marks[2].b_show);
}

TEST_F(BossManual, TheReminderFollowsTheBagsCards) {
  // Slot 1 starts with a blue card at level 1 and an empty bag. It could still rise, but with
  // nothing to feed or replace it there is no mark.
  Info({Card(1, 1, kG1S1Blue, 1)});
  EXPECT_EQ(reminds_->GetRemind(RemindName::BossIllustrated), 0);
  Bag(kPlainItem);
  EXPECT_EQ(reminds_->GetRemind(RemindName::BossIllustrated), 0);
  Bag(kG1S1Purple);
  EXPECT_EQ(reminds_->GetRemind(RemindName::BossIllustrated), 1) << "a card arriving rescans";
  EXPECT_EQ(reminds_->GetRemindGroup(RemindGroupName::BossIllustratedGroup), 1);
  // The controller answers 0 for a reminder name that is not its own.
  EXPECT_EQ(ctrl_->GetRemindNum("Other"), 0);
}

TEST_F(BossManual, Requests) {
  BossIllustratedCtrl::SendBossIllustratedReqInfo(7);
  BossIllustratedCtrl::SendBossIllustratedReqPutOn(42);
  // With neither group nor index the request is still sent, with group 0 and an empty list.
  BossIllustratedCtrl::SendBossIllustratedReqUpgrade(std::nullopt, std::nullopt);
  // The item's first value is its series, which is what the last check reads back.
  BossIllustratedCtrl::SendBossIllustratedReqUpgrade(1, 2, {MsgBossIllustratedItem{5, kG1S1Blue, 3}});
  RunFrames(1);
  EXPECT_EQ(sink().Sent<CSBossIllustratedReqInfo>().size(), 1u);
  ASSERT_EQ(sink().Sent<CSBossIllustratedReqPutOn>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSBossIllustratedReqPutOn>()[0].series, 42);
  const auto up = sink().Sent<CSBossIllustratedReqUpgrade>();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].nGroup, 0);
  EXPECT_TRUE(up[0].tBossList.empty());
  EXPECT_EQ(up[1].nIndex, 2);
  ASSERT_EQ(up[1].tBossList.size(), 1u);
  EXPECT_EQ(up[1].tBossList[0].series, 5);
}

}  // namespace

namespace {

TEST_F(BossManual, TheShippedManualReads) {
  // The fixture's small manual is dropped first, so the later checks can succeed only if loading
  // the module has set a new one.
  BossManualCfg.reset();
  RegisterServerTables(registry());
  ASSERT_TRUE(registry().Require(ServerModule(server_path::kBossManualCfg)));
  ASSERT_TRUE(BossManualCfg);
  EXPECT_EQ(BossManualCfg->ManualList.size(), 9u);
  EXPECT_EQ(BossManualCfg->MaxLevel.size(), 6u);
  ASSERT_TRUE(BossManualCfg->LevelStarAttr.count(3));
  EXPECT_EQ(BossManualCfg->LevelStarAttr.at(3).size(), 60u);
  EXPECT_EQ(BossManualCfg->TotalLevelAttr.at(1).size(), 3u);
}

// ---- the manual window ----

// The window over the same manual, the item tip recorded.
class BossManualWindow : public BossManual {
 protected:
  // One opened item tip. The id is 0 when the value passed in was not an item record.
  struct Tip {
    int item_id = 0, from = 0;
    ViewValue param;
  };
  BossManualWindow() {
    // Tips are recorded instead of shown. The callback holds a pointer to the fixture, so it has
    // to be taken out before the fixture goes.
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue& param, bool) {
      const auto* r = item.AsObject<ItemRecord>();
      tips.push_back({r ? r->item_id : 0, from, param});
    });
  }
  // Runs before the base destructor, which may release the service, so Instance is still there to
  // be cleared.
  ~BossManualWindow() override { ItemTipService::Instance->SetOpener(nullptr); }
  BossIllustratedView& window() { return *ctrl_->view; }
  // The layout is built over several frames, so widgets may be touched only after the wait. The
  // three extra frames let the first fill of the lists finish.
  void OpenWindow() {
    window().Open();
    RunUntil([&] { return window().IsPreviewBuilt(); }, 5);
    RunFrames(3);
  }
  // Group and index count from 1. The frames after the group choice let the grid fill with that
  // group's cards. Without them GetItemAt could return a cell of the group shown before.
  void ClickCard(int group, int index) {
    window().group_list()->SelectIndex(group);
    RunFrames(2);
    window().OnClickSeclect(window().card_grid()->GetItemAt(index));
    RunFrames(3);
  }
  std::string WidgetText(const char* name) {
    auto* l = dynamic_cast<Label*>(window().GetWidget(name));
    // A widget that is absent or is no label gives a text no check expects, so the test fails with
    // a readable message instead of following a null pointer.
    return l ? l->getString() : std::string("<none>");
  }
  std::vector<int> EatIds() {
    std::vector<int> out;
    for (const ViewValue& v : window().eat_grid()->GetDataList())
      if (const auto* r = v.AsObject<ItemRecord>()) out.push_back(r->item_id);
    return out;
  }
  // Builds the expected text from the same language entry and the model's own measure, so the
  // tests state the experience alone and do not depend on the wording.
  std::string Exp(int64_t exp, int item) {
    return Language::Instance->Format("BossIllustrated", "PrePrecent", exp, model().GetLimitExp(item));
  }
  std::vector<Tip> tips;
};

TEST_F(BossManualWindow, OpeningAsksForTheManualAndListsItsGroups) {
  // Requests sent before the window opens are forgotten, so the count below belongs to the
  // opening.
  sink().ClearSent();
  OpenWindow();
  EXPECT_EQ(sink().SentCount(CSBossIllustratedReqInfo::kMsgType), 1u);
  Info({Card(1, 1, kG1S1Purple, 2, 40)});
  EXPECT_EQ(window().group_list()->GetCount(), 2);
  EXPECT_EQ(window().n_seclect, 1);
  EXPECT_EQ(window().card_grid()->GetCount(), 3);
  // Group 1: one of three slots activated.
  BaseRender* row = window().group_list()->GetItemAt(1);
  ASSERT_NE(row, nullptr);
  auto* text = dynamic_cast<Label*>(row->node_t_list.at("txt_percent_num").get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), Language::Instance->Format("BossIllustrated", "PrePrecent", 1, 3));
  auto* bar = dynamic_cast<LoadingBar*>(row->node_t_list.at("pro_group_percent").get());
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->getPercent(), 100.0 / 3, 0.01);
}

TEST_F(BossManualWindow, AfterAnInfoTheChosenGroupStays) {
  OpenWindow();
  Info({});
  // Group 2 is not the default choice, so a refresh that went back to the first group would show
  // here.
  window().group_list()->SelectIndex(2);
  RunFrames(2);
  Info({Card(1, 1, kG1S1Purple, 2, 40)});
  EXPECT_EQ(window().n_seclect, 2);
  EXPECT_EQ(window().card_grid()->GetCount(), 1) << "group 2's single slot";
}

TEST_F(BossManualWindow, TheCardClick) {
  // Slot 1 activated (purple, 40 experience); the bag holds a better red card for it and a
  // card for locked slot 2; slot 3 is locked with no card.
  Bag(kG1S1Red);
  Bag(kG1S2Blue);
  Info({Card(1, 1, kG1S1Purple, 2, 40)});
  OpenWindow();
  ClickCard(1, 1);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].item_id, kG1S1Red);
  EXPECT_EQ(tips[0].from, EquipTip::FROM_BOSS_ILLUSTRATED);
  // The tip's nType carries the experience of the activated slot. For a locked slot it is left
  // out, and the tip's buttons tell the two cases apart by that.
  EXPECT_EQ(tips[0].param["nType"].AsInt(-1), 40);
  ClickCard(1, 2);
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[1].item_id, kG1S2Blue);
  EXPECT_TRUE(tips[1].param["nType"].IsNil()) << "a locked slot";
  ClickCard(1, 3);
  EXPECT_EQ(tips.size(), 2u) << "a locked slot without a card opens no item tip";
  EXPECT_EQ(window().GetShowIndex(), TabIndex::bossillustrated_preview);
}

TEST_F(BossManualWindow, AnActivatedCardWithoutABetterOneOpensTheDevourTabAndTheBackgroundReturns) {
  Info({Card(1, 1, kG1S1Purple, 2, 40)});
  OpenWindow();
  ClickCard(1, 1);
  EXPECT_TRUE(tips.empty());
  RunUntil([&] { return window().IsEatBuilt(); }, 5);
  RunFrames(3);
  EXPECT_EQ(window().GetShowIndex(), TabIndex::bossillustrated_eat);
  ASSERT_TRUE(window().item_data);
  EXPECT_EQ(window().item_data->itemId, kG1S1Purple);
  EXPECT_TRUE(window().GetWidget("layout_select_boss")->isVisible());
  // The first close on the devour tab goes back to the overview and leaves the window open. The
  // second, made on the overview, closes it.
  window().OnCloseHandler();
  RunFrames(3);
  EXPECT_TRUE(window().IsOpen());
  EXPECT_EQ(window().GetShowIndex(), TabIndex::bossillustrated_preview);
  window().OnCloseHandler();
  RunFrames(2);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(BossManualWindow, TheDevourSelectionItsFilterAndItsRequest) {
  // Slot 1 holds purple, slot 2 red: the two blue cards and the purple one may be devoured.
  Bag(kG1S1Blue);
  Bag(kG1S2Blue, 5);
  Bag(kG1S2Purple);
  Info({Card(1, 1, kG1S1Purple, 1, 40), Card(1, 2, kG1S2Red, 3, 0)});
  OpenWindow();
  ClickCard(1, 1);
  RunUntil([&] { return window().IsEatBuilt(); }, 5);
  RunFrames(3);
  BossIllustratedView& w = window();
  EXPECT_EQ(EatIds(), (std::vector<int>{kG1S1Blue, kG1S2Blue, kG1S2Purple}));
  EXPECT_EQ(w.item_eat_group.size(), 3u) << "every devourable card chosen";
  // 20 + 5 x 20 (a whole stack) + 40.
  EXPECT_EQ(WidgetText("txt_eat_exp"), Exp(40 + 160, kG1S1Purple));
  // The sum is 200 against a measure of 100, so the bar stands at its end.
  const float full = w.preview_bar()->GetView()->getPercent();
  // Leaving cards out lowers both (the bar stops at its end, the text does not).
  w.ToggleEatCell(1);
  // Cells count from 0, so cell 1 is the stack of five blue cards. Leaving it out takes 100 away
  // and gives 100 of 100, which still fills the bar. It takes the next toggle, down to 60 of 100,
  // to make the bar drop.
  EXPECT_EQ(WidgetText("txt_eat_exp"), Exp(40 + 60, kG1S1Purple));
  w.ToggleEatCell(2);
  EXPECT_EQ(WidgetText("txt_eat_exp"), Exp(40 + 20, kG1S1Purple));
  EXPECT_LT(w.preview_bar()->GetView()->getPercent(), full);
  EXPECT_EQ(w.item_eat_group.size(), 1u);
  // Blue and below: the purple card leaves, the rest are all chosen; the same filter again only
  // toggles the drop-down.
  w.OnSelectQuality(BossIllustratedData::QualityType::BlueDown);
  EXPECT_TRUE(w.dropdown_shown);
  EXPECT_EQ(EatIds(), (std::vector<int>{kG1S1Blue, kG1S2Blue}));
  // Changing the filter starts the choice afresh: the stack left out above is chosen again.
  EXPECT_EQ(w.item_eat_group.size(), 2u);
  w.OnSelectQuality(BossIllustratedData::QualityType::BlueDown);
  EXPECT_FALSE(w.dropdown_shown);
  EXPECT_EQ(w.item_eat_group.size(), 2u);
  // One request for two taps until the answer.
  sink().ClearSent();
  w.OnEatUpGrade();
  w.OnEatUpGrade();
  RunFrames(1);
  ASSERT_EQ(sink().SentCount(CSBossIllustratedReqUpgrade::kMsgType), 1u);
  std::optional<CSBossIllustratedReqUpgrade> req = sink().SentLast<CSBossIllustratedReqUpgrade>();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->nGroup, 1);
  EXPECT_EQ(req->nIndex, 1);
  // Two entries for six cards, because the stack of five goes as one record.
  EXPECT_EQ(req->tBossList.size(), 2u);
  // The answer: the card redrawn with its own experience, nothing chosen.
  Info({Card(1, 1, kG1S1Purple, 1, 80), Card(1, 2, kG1S2Red, 3, 0)});
  EXPECT_TRUE(w.item_eat_group.empty());
  // The cards are still in the bag, since nothing here removed them. The answer clears the choice
  // all the same, so the text shows the slot's 80 and no gain.
  EXPECT_EQ(WidgetText("txt_eat_exp"), Exp(80, kG1S1Purple));
  w.OnEatUpGrade();
  RunFrames(1);
  // The sent list was not cleared in between, so 2 means one request before the answer and one
  // after it.
  EXPECT_EQ(sink().SentCount(CSBossIllustratedReqUpgrade::kMsgType), 2u) << "the answer opened the gate";
}

TEST_F(BossManualWindow, WithNothingToDevourTheRequestStillGoesWithAnEmptyList) {
  Info({Card(1, 1, kG1S1Purple, 1, 40)});
  OpenWindow();
  ClickCard(1, 1);
  RunUntil([&] { return window().IsEatBuilt(); }, 5);
  RunFrames(3);
  EXPECT_TRUE(EatIds().empty());
  EXPECT_EQ(WidgetText("txt_eat_exp"), Exp(40, kG1S1Purple));
  // With no gain to preview, the two bars stand at the same point.
  EXPECT_FLOAT_EQ(window().preview_bar()->GetView()->getPercent(), window().eat_bar()->GetView()->getPercent());
  sink().ClearSent();
  window().OnEatUpGrade();
  RunFrames(1);
  std::optional<CSBossIllustratedReqUpgrade> req = sink().SentLast<CSBossIllustratedReqUpgrade>();
  ASSERT_TRUE(req);
  EXPECT_TRUE(req->tBossList.empty());
}

TEST_F(BossManualWindow, TheCardTipPutsTheCardOnOncePerAnswer) {
  const auto& buttons = ItemTipService::Instance->GetFromButtons(EquipTip::FROM_BOSS_ILLUSTRATED);
  ASSERT_EQ(buttons.size(), 2u);
  // An empty table stands for a locked slot and a table with nType for an activated one, the same
  // two forms the card click passes on.
  const ViewValue locked = ViewValue::EmptyTable();
  ViewValue activated = ViewValue::EmptyTable();
  activated.Set(std::string("nType"), ViewValue(int64_t{40}));
  EXPECT_EQ(buttons[0].label.Text(), Language::Instance->TextAt({"BossIllustrated", "Activate"}));
  EXPECT_TRUE(buttons[0].OfferedFor(locked));
  EXPECT_FALSE(buttons[0].OfferedFor(activated));
  EXPECT_TRUE(buttons[1].OfferedFor(activated));
  EXPECT_FALSE(buttons[1].OfferedFor(locked));
  ItemRecord card;
  card.item_id = kG1S2Blue;
  card.series = 77;
  sink().ClearSent();
  buttons[0].action(ViewValue::Object(card), locked);
  // The second tap comes before any answer and must send nothing.
  buttons[0].action(ViewValue::Object(card), locked);
  RunFrames(1);
  ASSERT_EQ(sink().SentCount(CSBossIllustratedReqPutOn::kMsgType), 1u);
  // The card is put on by the series of its bag record, not by its item id.
  EXPECT_EQ(sink().SentLast<CSBossIllustratedReqPutOn>()->series, 77);
}

// The suit tip and the locked-card tip, opened as the overview's buttons and clicks open them.
class BossManualTips : public BossManualWindow {
 protected:
  BossSuitTips& suit() { return *ctrl_->suit_tips; }
  BossDevourTips& devour() { return *ctrl_->devour_tips; }
  // A rich text's runs with their colours.
  static std::string Runs(const RichText* r) {
    if (!r) return "<none>";
    std::string out;
    for (const RichElement& e : r->getElements())
      if (e.type == RichElement::Type::Text)
        out += e.text + "#" + std::to_string(e.color.r) + "," + std::to_string(e.color.g) + "," + std::to_string(e.color.b) + ";";
    return out;
  }
  std::string Rich(XuiBaseView& v, const char* name) { return Runs(dynamic_cast<RichText*>(v.GetWidget(name))); }
  // Builds the expected line by parsing the same language entry the tip is meant to use. The entry
  // for a reached tier differs from that for a tier not reached, so a wrong choice between them
  // shows.
  static std::string Suit(const char* which, int sum, int need) {
    auto r = RichText::create();
    RichTextUtil::ParseRichText(r.get(), Language::Instance->FormatAt({"BossIllustrated", "SuitTips", 1, "suit", which}, "野外首领", sum, need), 16);
    return Runs(r.get());
  }
};

TEST_F(BossManualTips, TheLevelSuitShowsTheReachedAndTheNextTier) {
  // Tiers at 10, 20 and 30 levels.
  struct Case {
    int a, b, c;  // the three slots' levels
    std::string reached, next;
    size_t next_rows;
  };
  const std::vector<Case> cases = {
      {8, 9, 8, Suit("enough", 25, 20), Suit("no_enough", 25, 30), 1},
      {1, 2, 2, Suit("no_enough", 5, 10), "", 0},  // no tier reached: the first takes its place
      {10, 15, 10, Suit("enough", 35, 30), "", 0},
  };
  OpenWindow();
  for (const Case& c : cases) {
    // The slots differ in quality, but the level suit adds up levels alone: 25, 5 and 35.
    Info({Card(1, 1, kG1S1Red, c.a), Card(1, 2, kG1S2Red, c.b), Card(1, 3, kG1S3Orange, c.c)});
    // The tip stays open from one round to the next, so the later rounds check that opening it
    // again redraws it.
    ctrl_->OpenSuitTips(BossSuitTips::Type::Level, 1);
    RunUntil([&] { return suit().cur_list() != nullptr; }, 5);
    RunFrames(2);
    EXPECT_EQ(Rich(suit(), "rich_attr_suit"), c.reached) << c.a + c.b + c.c;
    EXPECT_EQ(Rich(suit(), "rich_next_attr_suit"), c.next) << c.a + c.b + c.c;
    // One row even when no tier is reached, as the first tier is then shown in the current place.
    EXPECT_EQ(suit().cur_list()->GetCount(), 1) << c.a + c.b + c.c;
    EXPECT_EQ(static_cast<size_t>(suit().next_list()->GetCount()), c.next_rows) << c.a + c.b + c.c;
  }
  // The tip closes with the manual window.
  window().Close();
  RunFrames(2);
  EXPECT_FALSE(suit().IsOpen());
}

TEST_F(BossManualTips, AGroupWithoutANameUsesTheFirstName) {
  Info({});
  ctrl_->OpenSuitTips(BossSuitTips::Type::Level, 4);
  RunUntil([&] { return suit().cur_list() != nullptr; }, 5);
  RunFrames(2);
  const std::string first = Language::Instance->TextAt({"BossIllustrated", "TitleName", 0});
  // Searching backwards from position 0 can match only at the start, so this says that the text
  // begins with the first name.
  EXPECT_EQ(Rich(suit(), "rich_attr_suit").rfind(first, 0), 0u) << Rich(suit(), "rich_attr_suit");
}

TEST_F(BossManualTips, ALockedCardWithoutABagCardOpensTheLockedCardTip) {
  // Slot 3 is locked; its card's level 1 has a row, and a slot card at a level without a row
  // shows no attributes.
  Info({Card(1, 1, kG1S1Purple, 2, 40)});
  OpenWindow();
  ClickCard(1, 3);
  ASSERT_TRUE(RunUntil([&] { return devour().IsOpen() && devour().attr_list(); }, 5));
  RunFrames(2);
  ASSERT_TRUE(devour().item());
  EXPECT_EQ(devour().item()->index, 3);
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(devour().attr_list()->GetCount(), 1);
  // A changed copy, so the card held by the tip keeps its level. Level 7 has no attribute row, and
  // the open tip has to empty its list instead of keeping the old row.
  BossIllustratedCard high = *devour().item();
  high.nLevel = 7;
  ctrl_->OpenBossDevourView(high);
  RunFrames(2);
  EXPECT_EQ(devour().attr_list()->GetCount(), 0);
}

TEST_F(BossManualTips, TheLockedCardTipsGoButtonOpensWhereTheCardIsObtained) {
  // Where a locked card is obtained: a window that records its openings and flushes.
  RecordingWindow where("WhereToGet");
  // Ties the id in the slot's openId to the recording window and its tab 2. The name has to match
  // the one the window was created with.
  ViewManager::Instance->RegisterViewId(kWhereToGet, "WhereToGet", 2);
  Info({});
  OpenWindow();
  ClickCard(1, 3);
  ASSERT_TRUE(RunUntil([&] { return devour().IsOpen() && devour().attr_list(); }, 5));
  Node* go = devour().GetWidget("btn_upgrade");
  ASSERT_NE(go, nullptr);
  XUI::SimulateClick(go);
  RunFrames(2);
  ASSERT_EQ(where.opened_tabs.size(), 1u);
  EXPECT_EQ(where.opened_tabs[0], 2);
  ASSERT_EQ(where.flushes.size(), 1u);
  EXPECT_EQ(where.flushes[0].tab, 2);
  EXPECT_EQ(where.flushes[0].key, "select_index");
  // Slot 3 has selectIndex 3 + 3 = 6, so the target window is told which entry to select.
  EXPECT_EQ(where.flushes[0].value["selectIndex"].AsInt(-1), 6);
  EXPECT_FALSE(devour().IsOpen());

  // A slot whose open id names no window: the tip only closes.
  ClickCard(1, 2);
  ASSERT_TRUE(RunUntil([&] { return devour().IsOpen(); }, 5));
  XUI::SimulateClick(devour().GetWidget("btn_upgrade"));
  RunFrames(2);
  // Slot 2 was given no openId, so the count stays at the one opening made for slot 3.
  EXPECT_EQ(where.opened_tabs.size(), 1u);
  EXPECT_FALSE(devour().IsOpen());
}

// The card picker, opened by the controller.
TEST_F(BossManualTips, ThePickerListsTheGroupsAndSendsAnActivatedCardToTheDevourTab) {
  // One activated card in each group. Slot 2 of group 1 stays locked for the check that a locked
  // card does nothing.
  Info({Card(1, 1, kG1S1Purple, 2, 40), Card(2, 1, kG2S1Blue, 1, 0)});
  BossPreviewView& picker = *ctrl_->preview_view;
  ctrl_->OpenBossPreviewView();
  ASSERT_TRUE(RunUntil([&] { return picker.IsOpen() && picker.card_grid(); }, 5));
  RunFrames(2);
  EXPECT_EQ(picker.group_list()->GetCount(), 2);
  EXPECT_EQ(picker.cur_group(), 1) << "the first group chosen";
  EXPECT_EQ(picker.card_grid()->GetCount(), 3);
  // Switching to group 2 and back shows that the grid follows the choice, and leaves group 1's
  // cards in place for the clicks below.
  picker.group_list()->SelectIndex(2);
  RunFrames(1);
  EXPECT_EQ(picker.card_grid()->GetCount(), 1);
  picker.group_list()->SelectIndex(1);
  RunFrames(1);

  // A locked card does nothing.
  picker.SelectCard(picker.card_grid()->GetItemAt(2));
  RunFrames(2);
  EXPECT_TRUE(picker.IsOpen());
  EXPECT_FALSE(window().IsOpen());

  // The activated card: the manual on its devour tab showing it, the picker closed.
  picker.SelectCard(picker.card_grid()->GetItemAt(1));
  ASSERT_TRUE(RunUntil([&] { return window().IsEatBuilt() && window().item_data; }, 5));
  RunFrames(2);
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_EQ(window().GetShowIndex(), TabIndex::bossillustrated_eat);
  EXPECT_EQ(window().item_data->itemId, kG1S1Purple);
}

}  // namespace
