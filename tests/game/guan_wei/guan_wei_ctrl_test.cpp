// The official post's controller and model over the host's small tables: the four handlers and
// what they tell the neighbours, the model's lookups at the level's edges, seals and their ranges,
// the family lists and the grouped view, the reminders and the requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guan_wei_host.h"
#include "game/role/role_rule_tips_view.h"
#include "game/wear/wear_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"

namespace {

using G = EquipGuanWeiTypeIndex;

class GuanWeiModel : public GuanWeiHost {
 protected:
  GuanWeiModel() {
    // Counts the change events, so a test can tell a message that was merely stored from one that
    // was announced.
    changes_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [this] { ++fired_; }));
    CountRecounts();
  }
  // The controller's counters are replaced by ones that count the recounts (the model's counts
  // are read from the controller directly).
  void CountRecounts() {
    // The returned value alternates 1, 0, 1 from call to call, while the counter itself keeps the
    // true number of recounts.
    reminds().RegisterCheckRemind([this](const std::string&) { return ++seal_recounts_ % 2; }, RemindName::GuanYinSys);
    reminds().RegisterCheckRemind([this](const std::string&) { return ++post_recounts_ % 2; }, RemindName::GuanWei);
  }
  ScopedEvent changes_;
  // These run on through a test. One that needs a fresh count sets them to zero itself, the others
  // expect running totals.
  int fired_ = 0, seal_recounts_ = 0, post_recounts_ = 0;
};

// ---------------------------------------------------------------------------- handlers

TEST_F(GuanWeiModel, HandlersStoreTellTheNeighboursAndAnnounceOnlySlotChanges) {
  // Each case sends one slot change, with or without a whole list before it. What is stored
  // differs between the cases, but the neighbours, the event and the recount must be told in all
  // three.
  struct Case {
    const char* what;
    bool whole_list_first;
    int slot, item;
    std::vector<int32_t> list_after;  // slots 35 and 36 after the change (empty: no list)
  } cases[] = {
      {"a slot inside the list", true, 36, kSeal2, {kSeal1, kSeal2}},
      {"a slot beyond the list", true, 80, kSeal2, {kSeal1, 0}},
      {"before any whole list", false, 36, kSeal2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old controller is destroyed before the new one is built. Assigning the new one directly
    // would construct it while the old one was still alive.
    ctrl_.reset();
    ctrl_ = std::make_unique<GuanWeiCtrl>();
    // A new controller brings its own reminder checks, so the counting ones have to be registered
    // again.
    CountRecounts();
    fired_ = seal_recounts_ = 0;
    // The neighbours live through all the cases and their counters keep growing, so the checks
    // compare against the values at the start of the case.
    const int xf = xinfa().xf_equip_updates, tj = te_jie().equip_changes;
    if (c.whole_list_first) {
      WholeList({{35, kSeal1}});
      EXPECT_EQ(fired_, 0) << "the whole list fires no change";
      EXPECT_EQ(seal_recounts_, 0) << "and recounts nothing";
      EXPECT_EQ(xinfa().xf_equip_updates, xf + 1);
    }
    // Read again here because the whole list has already added one update in the first two cases.
    const int xf_before = xinfa().xf_equip_updates;
    Inject(SCItemEquipList{c.slot, c.item});
    EXPECT_EQ(te_jie().equip_changes, tj + 1);
    EXPECT_EQ(te_jie().last_change, std::make_pair(c.slot, c.item));
    EXPECT_EQ(xinfa().xf_equip_updates, xf_before + 1);
    EXPECT_EQ(fired_, 1);
    EXPECT_EQ(seal_recounts_, 1);
    // With no list received, a single slot change does not create one: the model stays empty
    // although the neighbours and the event were served.
    if (c.list_after.empty()) {
      EXPECT_FALSE(data().hasGuanYinZb());
      EXPECT_TRUE(data().getGuanYinZb().empty());
    } else {
      // The size stays at 60, so a change to slot 80 neither grows the list nor lands in it. Slot
      // 36 then still reads 0.
      ASSERT_EQ(data().getGuanYinZb().size(), 60u);
      EXPECT_EQ(data().getGuanYinZb()[35], c.list_after[0]);
      EXPECT_EQ(data().getGuanYinZb()[36], c.list_after[1]);
    }
  }
  // A slot below 0 is dropped before anything is told.
  const int tj = te_jie().equip_changes;
  fired_ = 0;
  Inject(SCItemEquipList{-1, kSeal1});
  EXPECT_EQ(te_jie().equip_changes, tj);
  EXPECT_EQ(fired_, 0);
}

TEST_F(GuanWeiModel, FightFlagsAreStoredWhenPresentAndRecountedAlways) {
  SCIsFightAndNum five;
  // 5 is binary 101, so flags 1 and 3 are set, flag 2 is not, and the count is 2. Flags are
  // numbered from 1 for the lowest bit.
  five.isFightFlag = 5u;
  Inject(five);
  EXPECT_EQ(data().getCurFightState(1), 1);
  EXPECT_EQ(data().getCurFightState(2), 0);
  EXPECT_EQ(data().getCurFightState(3), 1);
  EXPECT_EQ(data().getFightCount(), 2);
  EXPECT_EQ(seal_recounts_, 1);
  Inject(SCIsFightAndNum{});
  EXPECT_EQ(data().getFightCount(), 2) << "absent flags change none";
  EXPECT_EQ(seal_recounts_, 2);
  SCIsFightAndNum high;
  // Only the highest bit is set, which is flag 32. The count of 1 shows both that this bit
  // survives the storage and that the new value replaces the earlier flags instead of joining
  // them.
  high.isFightFlag = 0x80000000u;
  Inject(high);
  EXPECT_EQ(data().getCurFightState(32), 1);
  EXPECT_EQ(data().getFightCount(), 1);
}

TEST_F(GuanWeiModel, LevelInfoAndPostValueRecountTheUpgradeReminder) {
  // The recount totals below are cumulative: one from this message, then one more for each of the
  // two attribute changes.
  Inject(SCGuanWeiInfo{2});
  EXPECT_EQ(data().getGuanWeiLevel(), 2);
  EXPECT_EQ(post_recounts_, 1);
  SetPostValue(300);
  EXPECT_EQ(post_recounts_, 2) << "any other-attribute change recounts";
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 5);
  EXPECT_EQ(post_recounts_, 3);
}

// ---------------------------------------------------------------------------- model

TEST_F(GuanWeiModel, LookupsAtLevelZeroTheMiddleAndTheTop) {
  SetPostValue(0);
  // The numbers come from the host's table, where level n has attack 10n, a drop of 250n
  // ten-thousandths and a price of 100n. Level 3 gives 750 / 100 = 7.5 percent and 30 x 1.5 = 45
  // power. At level 0 the shown cost is 0 although 100 is needed, while at level 1 both read 200.
  struct Case {
    int level;
    int remind;
    int64_t consume;
    bool enough;
    int64_t needed;
    bool max;
    double fall, power;
    std::string title;
  } cases[] = {
      {0, 1, 0, false, 100, false, 0, 0, "县令"},
      {1, 0, 200, false, 200, false, 2.5, 15, "县令"},
      {3, 0, GuanWeiData::kTopConsume, false, GuanWeiData::kNoNextCost, true, 7.5, 45, ""},
  };
  for (const Case& c : cases) {
    // The level goes straight into the model, with no message and no recount, so the lookups are
    // tested on their own.
    data().setGuanWeiLevel(c.level);
    EXPECT_EQ(data().isEnoughGuanWeiEnoughMaterials(), c.remind) << c.level;
    EXPECT_EQ(data().getConsumeShow(c.level), c.consume) << c.level;
    // The value passed is 0, so each case must report not enough. At the top the needed amount is
    // a fixed marker instead of a price.
    const GuanWeiCostCheck check = data().formatComsuseShow(0, c.level);
    EXPECT_EQ(check.enough, c.enough) << c.level;
    EXPECT_EQ(check.needed, c.needed) << c.level;
    EXPECT_EQ(data().IsMaxLevel(c.level), c.max) << c.level;
    EXPECT_DOUBLE_EQ(data().GetCurFall(c.level), c.fall) << c.level;
    EXPECT_DOUBLE_EQ(data().countPower(c.level), c.power) << c.level;
    EXPECT_EQ(data().getCurEffectId(c.level), 77);
  }
  // Level 0 is offered whatever the value; below the top the first price decides.
  data().setGuanWeiLevel(1);
  // 200 is exactly the price of going from level 1 to level 2.
  SetPostValue(200);
  EXPECT_EQ(data().isEnoughGuanWeiEnoughMaterials(), 1) << "equal passes";
  EXPECT_EQ(data().formatComsuseShow(200, 1).enough, true);
  EXPECT_EQ(data().getNextLevelMoneyType(1), tagAwardType::qatOfficialPostValue);
  EXPECT_EQ(data().getNextLevelMoneyType(3), std::nullopt);
  EXPECT_EQ(data().getConsumeShow(5), GuanWeiData::kTopConsume) << "past the top";
  // Titles: three entries, so a level past them reads the fourth, which is missing.
  EXPECT_EQ(data().GetTitleShow(2), "知府");
  EXPECT_EQ(data().GetTitleShow(4), "");
  // The installed table is const, so a changed copy is published in its place. The model sees the
  // fourth title because it reads the shared pointer at the time of the call.
  OfficialPostTable four = Post();
  four.Desc.push_back("总督");
  OfficialPostConfig = std::make_shared<const OfficialPostTable>(four);
  EXPECT_EQ(data().GetTitleShow(9), "总督") << "past the titles: the fourth";
  // Attribute rows: level 0 shows level 1's kinds at zero, the drop bonus in percent.
  const GuanWeiAttrItems zero = data().GetAttrShow(0);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].attr.type, kAttack);
  EXPECT_EQ(zero[0].attr.value, 0);
  // Level 2 has a drop of 250 x 2 = 500 ten-thousandths, shown as 5 percent.
  const GuanWeiAttrItems two = data().GetAttrShow(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_DOUBLE_EQ(two[1].attr.value, 5.0) << "500 ten-thousandths";
  // The table has three levels, so level 4 has no row and gives an empty list instead of repeating
  // the top one.
  EXPECT_TRUE(data().GetAttrShow(4).empty());
  EXPECT_EQ(data().getFormatedData(0).size(), 2u);
}

TEST_F(GuanWeiModel, FittingAndBetterSealsFollowTheSlotRanges) {
  // getEquipFromCaoWei: both ends of slot 35's range fit, past them nothing.
  struct Worn {
    int item;
    bool fits;
  } worn[] = {{kSeal1, true}, {kSeal2, true}, {kSealOut, false}, {0, false}, {55555, false}};
  // Slot 35 takes stages 1 to 2. kSeal1 and kSeal2 sit on the two ends and kSealOut is stage 3. An
  // empty slot and an id with no item row must both come back as no equip.
  for (const Worn& w : worn) {
    WholeList({{35, w.item}});
    EXPECT_EQ(data().getEquipFromCaoWei(35).has_value(), w.fits) << w.item;
  }
  // Group and position are one-based with five slots to a group starting at 35, so group 1,
  // position 2 is slot 36. A bag seal counts as better when it belongs to the slot, lies in its
  // range and has a strictly higher stage than a fitting worn one.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> list;
    std::vector<std::pair<int, int>> bag;
    int group, position;
    bool better;
  } cases[] = {
      {"empty slot, a bag seal in range", {}, {{kSeal1, 1}}, 1, 1, true},
      {"a higher stage than the worn one", {{35, kSeal1}}, {{kSeal2, 1}}, 1, 1, true},
      {"an equal stage", {{35, kSeal2}}, {{kSeal2, 2}}, 1, 1, false},
      {"out of the slot's range", {}, {{kSealOut, 1}}, 1, 1, false},
      {"a seal of another slot", {}, {{kSeal40, 1}}, 1, 2, false},
      {"a slot without a range row", {}, {{kSeal44, 1}}, 2, 5, false},
      {"worn out of range counts as empty", {{35, kSealOut}}, {{kSeal1, 1}}, 1, 1, true},
  };
  for (const Case& c : cases) {
    // Both the worn list and the bag are replaced for each case, so nothing carries over from the
    // one before.
    WholeList(c.list);
    SetBag(c.bag);
    EXPECT_EQ(data().GetGuanYinBetterEquip(c.group, c.position), c.better) << c.what;
  }
  // 35 + 5 x (2 - 1) + (5 - 1) = 44.
  EXPECT_EQ(GuanWeiData::GetGuanYinEquipIndexPos(2, 5), 44);
  // The host gives ranges to slots 35 to 43, so 44 has none. The answer is then empty, which is
  // different from a plain no.
  EXPECT_EQ(data().isFitJie(44), std::nullopt);
  // 3 is the lower end of slot 40's range of 3 to 4.
  EXPECT_EQ(data().getJieByCaoWei(40), 3);
}

TEST_F(GuanWeiModel, SealReminderCountsLockedGroupsAndFollowsTheWindowGate) {
  WholeList({});
  SetBag({{kSeal40, 1}});  // group 2 opens at level 3; the level is 0
  bool allowed = true;
  // The gate reads allowed by reference, so a case can close the window after the function is
  // registered. Other windows stay open to all.
  ViewManager::Instance->RegisterCheckFunOpen([&](const std::string& name, std::optional<int>, bool) {
    return CanShowResult{name != ViewName::GuanWeiView || allowed, ""};
  });
  // Level 1 is tried at 199 and 200 around its price of 200. At level 3 no value raises the
  // reminder, however large, and a name the controller does not know counts 0.
  struct Case {
    const char* name;
    bool allowed;
    int level;
    int64_t value;
    int count;
  } cases[] = {
      {RemindName::GuanYinSys, true, 0, 0, 1},   {RemindName::GuanYinSys, false, 0, 0, 0},
      {RemindName::GuanWei, true, 0, 0, 1},      {RemindName::GuanWei, false, 0, 0, 0},
      {RemindName::GuanWei, true, 1, 199, 0},    {RemindName::GuanWei, true, 1, 200, 1},
      {RemindName::GuanWei, true, 3, 99999, 0},  {"Another", true, 0, 0, 0},
  };
  EXPECT_EQ(data().isShowOutSideRed(), 0) << "before any rebuild";
  for (const Case& c : cases) {
    allowed = c.allowed;
    data().setGuanWeiLevel(c.level);
    SetPostValue(c.value);
    // The controller is asked directly, because the checks registered with the reminder manager
    // are the fixture's counters.
    EXPECT_EQ(ctrl().GetRemind(c.name), c.count) << c.name << " allowed " << c.allowed << " level " << c.level;
  }
  allowed = true;
  // Builds the list once more with the window allowed, so the rows read below reflect an open gate
  // whatever the last cases did.
  ctrl().GetRemind(RemindName::GuanYinSys);
  ASSERT_TRUE(data().getRedList().has_value());
  ASSERT_EQ(data().getRedList()->size(), 2u) << "one row per named group";
  // The outer index is the group and the inner one the position, both from zero. The dot is set
  // although the level is 0 and the group opens at 3.
  EXPECT_EQ((*data().getRedList())[1][0], 1) << "slot 40: group 2, position 1";
}

TEST_F(GuanWeiModel, FamilyListsCoverTheirSlotsAndTheGroupedViewTheSuitRows) {
  std::vector<std::pair<int, int>> entries;
  // The same item type can cover different slots depending on the suit, so each family is the pair
  // of type and suit with its first and last slot.
  struct Family {
    int type, suit, first, last;
  } families[] = {
      {ItemType::itQingLongItem, RoleRuleTipsView::SiShengQLSuit, G::itSiShengQLPos1, G::itSiShengQLPos10},
      {ItemType::itQingLongItem, 0, G::itSiShengQLPos11, G::itSiShengQLPos14},
      {ItemType::itBaiHuItem, 0, G::itSiShengBHPos1, G::itSiShengBHPos7},
      {ItemType::itZhuQueItem, 0, G::itSiShengZQPos1, G::itSiShengZQPos5},
      {ItemType::itXuanWuItem, 0, G::itSiShengXWPos1, G::itSiShengXWPos12},
      {ItemType::itLongHuangItem, RoleRuleTipsView::LongHuangEquipSuit, G::itLongHuangPos1, G::itLongHuangPosMax},
      {ItemType::itLongHuangItem, 0, G::itLongHuangPos11, G::itLongHuangPosMax},
      {ItemType::itHeJiItem, 0, G::itHeJiPos1, G::itHeJiPos8},
      {ItemType::ItHuaShenFireEquipItem, 0, G::ItHuaShenFireEquipPos1, G::ItHuaShenFireEquipPos10},
      {ItemType::ItHuaShenIceEquipItem, 0, G::ItHuaShenIceEquipPos1, G::ItHuaShenIceEquipPos10},
      {ItemType::ItHuaShenThunderEquipItem, 0, G::ItHuaShenThunderEquipPos1, G::ItHuaShenThunderEquipPos10},
      {ItemType::ItHuaShenEarthEquipItem, 0, G::ItHuaShenEarthEquipPos1, G::ItHuaShenEarthEquipPos10},
      {ItemType::itWingType1EquipItem, 0, G::ItWingEquipType1Pos1, G::ItWingEquipType1Pos4},
      {ItemType::itWingType2EquipItem, 0, G::ItWingEquipType2Pos1, G::ItWingEquipType2Pos4},
      {ItemType::itWingPhoenixEquipItem, 0, G::ItWingSpecialEquipPos, G::ItWingSpecialEquipPos},
      {ItemType::itMoonElfEquipItem, 0, G::ItMoonElfEquipPos1, G::ItMoonElfEquipPos6},
      {ItemType::itMoonElfEquipSpeItem, 0, G::ItMoonElfEquipSpePos, G::ItMoonElfEquipSpePos},
  };
  // Every slot holds its own number as the item id, so a list shows which slots it read.
  for (int s = 0; s <= G::ItemEquipSlotMax; ++s) entries.emplace_back(s, s);
  // The size is one more than the highest slot number, so that slot is inside the list too.
  WholeList(entries, G::ItemEquipSlotMax + 1);
  for (const Family& f : families) {
    const std::map<int, SiShengEquip> list = data().GetSiShengEquipList(f.type, f.suit);
    // Both ends are included, hence the plus one. The result is keyed by position from 1, not by
    // slot, which the next check fixes.
    ASSERT_EQ(list.size(), static_cast<size_t>(f.last - f.first + 1)) << f.type << "/" << f.suit;
    EXPECT_EQ(list.begin()->first, 1);
    EXPECT_EQ(list.begin()->second.item_id, f.first) << f.type << "/" << f.suit;
    EXPECT_EQ(list.rbegin()->second.item_id, f.last) << f.type << "/" << f.suit;
  }
  EXPECT_TRUE(data().GetSiShengEquipList(ItemType::itGuanYinEquip).empty()) << "not a family";
  EXPECT_EQ(data().GetEquipList().size(), static_cast<size_t>(G::ItemEquipSlotMax + 1));
  // The full list, in contrast, is keyed by the slot itself and starts at 0. An empty slot keeps
  // its entry with item id 0.
  EXPECT_EQ(data().GetEquipList().at(0).item_id, 0);

  // Two SuitCfg rows: groups of slots 35..39 and 40..44; positions past the list are missing.
  std::map<int, SiShengEquip> g1 = data().getCurEquipList(1), g2 = data().getCurEquipList(2);
  ASSERT_EQ(g1.size(), 5u);
  EXPECT_EQ(g1.at(1).item_id, 35);
  EXPECT_EQ(g2.at(5).item_id, 44);
  EXPECT_TRUE(data().getCurEquipList(3).empty());
  // 42 entries cover slots 0 to 41, so group 2 is cut short after two. Those two are listed
  // although both slots are empty.
  WholeList({}, 42);
  EXPECT_EQ(data().getCurEquipList(2).size(), 2u) << "slots 40 and 41 only";
  // The suits of the seal groups: the suit rows of types 6 to 10, in order.
  const std::vector<GuanWeiSuitAttr> suit = data().getCurSuit(1);
  // Group 1 uses suit type 6, whose row holds two attributes, the second being attack 20. The row
  // of type 3 that comes first in the table must be passed over.
  ASSERT_EQ(suit.size(), 2u);
  EXPECT_EQ(suit[1].index, 2);
  EXPECT_EQ(suit[1].attr.value, 20);
  EXPECT_EQ(data().getCurSuit(2).size(), 1u);
  // The host names two suit types, so a third group has no suit and gives an empty list.
  EXPECT_TRUE(data().getCurSuit(3).empty());
  ASSERT_EQ(data().getLeftListData().size(), 2u);
  EXPECT_EQ(data().getLeftListData()[1].index, 2);
  // The seals' power: attack 10 + 20, weighted 1.5 and rounded down.
  EXPECT_EQ(GuanWeiData::countCurPower({{kSeal1}, {kSeal2}, {55555}}), 45);
}

// ---------------------------------------------------------------------------- requests

TEST_F(GuanWeiModel, RequestsCarryTheirFieldsAndThePutOnWaitsForTheWearCheck) {
  GuanWeiCtrl::sendLevelUpCmd();
  GuanWeiCtrl::SendGuanYinEquipTookOffReq(kSeal1);
  GuanWeiCtrl::SendTakeOffAllEquipReq(2);
  GuanWeiCtrl::SendFightReq(3, true);
  GuanWeiCtrl::SendFightReq(1, false);
  // The last argument is the series, and 0 here is what makes the wear check refuse the record.
  // The one below differs from it in the series alone.
  ItemRecord held = Rec(kSeal2, 1, 0, 0);  // no series: the wear check holds it back
  GuanWeiCtrl::SendGuanYinEquipPutOnReq(held);
  ItemRecord ok = Rec(kSeal2, 1, 0, 4242);
  GuanWeiCtrl::SendGuanYinEquipPutOnReq(ok);
  FourInagesCtrl::SendCSFourInagesReq(2);
  // Without an argument the request goes out with param_1 as 0.
  FourInagesCtrl::SendCSFourInagesReq();
  Step(0);
  EXPECT_EQ(Sent<CSGuanWeiDataReq>().size(), 1u);
  ASSERT_EQ(Sent<CSTookOffItemEquip>().size(), 1u);
  EXPECT_EQ(Sent<CSTookOffItemEquip>()[0].itemid, kSeal1);
  ASSERT_EQ(Sent<CSTakeOffAllEquip>().size(), 1u);
  EXPECT_EQ(Sent<CSTakeOffAllEquip>()[0].index, 2);
  ASSERT_EQ(Sent<CSEquipFight>().size(), 2u);
  EXPECT_EQ(Sent<CSEquipFight>()[0].index, 3);
  // The flag travels as a number, 1 for true and 0 for false, and the requests keep the order in
  // which they were sent.
  EXPECT_EQ(Sent<CSEquipFight>()[0].isFight, 1);
  EXPECT_EQ(Sent<CSEquipFight>()[1].isFight, 0);
  ASSERT_EQ(Sent<CSPutOnItemEquip>().size(), 1u) << "the held-back record sends nothing";
  EXPECT_EQ(Sent<CSPutOnItemEquip>()[0].series, 4242);
  ASSERT_EQ(Sent<CSFourInages>().size(), 2u);
  EXPECT_EQ(Sent<CSFourInages>()[0].param_1, 2);
  EXPECT_EQ(Sent<CSFourInages>()[1].param_1, 0);
}

}  // namespace
