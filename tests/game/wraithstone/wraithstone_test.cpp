// The gem inlay on the headless stage (gem_host.h) with the workshop window as a recorder. The model's
// activity, openings, chain, upgrade costs, totals and reminders; the controller's handlers,
// senders and upgrade rule.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/recording_view.h"
#include "game/common/equip_tip.h"
#include "gem_host.h"
#include "protocol/wraithstone_msg.h"
#include "runtime/event_types.h"
#include "runtime/ui/ui_services.h"

namespace {

using namespace gem_host;

// The gem controller with the workshop window as a recorder of its flushes.
class GemTest : public GemHost {
 protected:
  // The recorder is in place before the controller is made, so the controller's flushes have a
  // window to land in from its first message on. Each one is appended to log.
  GemTest() {
    workshop_ = std::make_unique<RecordingView>(ViewName::Equipment, log);
    gems_ = std::make_unique<WraithstoneCtrl>();
  }
  // gems_ is a member of the base class and would outlive workshop_, a member of this one.
  // Resetting it by hand first keeps the window there for as long as the controller exists.
  ~GemTest() override {
    gems_.reset();
    workshop_.reset();
  }

  // Declared before workshop_, which writes into it: members are destroyed in reverse order, so
  // the log outlives its writer.
  std::vector<FlushEntry> log;
  std::unique_ptr<RecordingView> workshop_;
};

// ---------------------------------------------------------------------------------- the model

TEST_F(GemTest, AGemIsActiveWhenOneOfItsConditionsIsMetByTheWornPiece) {
  struct Case {
    const char* what;
    // No value means an empty equipment list, which is a different case from a worn id that has no
    // config (99999).
    std::optional<int> worn;
    int gem;
    bool grey;
  } cases[] = {
      {"nothing worn", std::nullopt, kDef1, true},
      {"a worn piece without config", 99999, kDef1, true},
      {"a gem without config", kWorn, 99998, true},
      {"an empty hole", kWorn, 0, true},
      {"a gem without conditions", kPlainWorn, kDef1, false},
      {"only the circle condition met", kWorn, kDef3, false},
      {"no condition met", kPlainWorn, kDef3, true},
  };
  // Each case sets the worn piece afresh, the empty one included, so nothing carries over from the
  // case before.
  for (const Case& c : cases) {
    if (c.worn) Wear(*c.worn);
    else equip().SetDataList({});
    // The second argument is a location, counted from 0, the same one that Wear fills. Conditions
    // are alternatives: kDef3 turns active on kWorn by its circle condition alone, while kDef1 has
    // no conditions and needs just a worn piece with config.
    EXPECT_EQ(WraithstoneData::IsWraithStoneCellGray(c.gem, 0), c.grey) << c.what;
  }
}

TEST_F(GemTest, HolesSevenAndEightOpenByTheTotalLevelAndPositionsByTheTowerFloor) {
  // Hole 7 opens from a total level of 20, hole 8 from 30; the six others never lock.
  struct Level {
    int total;
    bool hole7_locked, hole8_locked;
  } levels[] = {{19, true, true}, {20, false, true}, {29, false, true}, {30, false, false}};
  for (const Level& l : levels) {
    // The opening level is the total carried by the record, not a sum over its gems: the two
    // level-1 gems here add up to 2, yet hole 7 opens once the record says 20. The gem lying in
    // hole 8 does not unlock it either.
    List({{0, Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, kMo1}, l.total)}});
    EXPECT_EQ(data().IsStoneHoleLocked(kWeapon, 7), l.hole7_locked) << l.total;
    EXPECT_EQ(data().IsStoneHoleLocked(kWeapon, 8), l.hole8_locked) << l.total;
    EXPECT_FALSE(data().IsStoneHoleLocked(kWeapon, 1)) << l.total;
  }

  struct Case {
    // Positions count from 1 while locations in the messages count from 0. Position 2 opens at
    // exactly floor 10; position 1 needs no floor, and 12, past the eleven positions, also reads
    // as open.
    int floor_passed, position;
    bool open;
  } cases[] = {{9, 2, false}, {10, 2, true}, {11, 2, true}, {0, 1, true}, {0, 12, true}};
  for (const Case& c : cases) {
    tower_.SetMaxTowerFloor(c.floor_passed);
    EXPECT_EQ(WraithstoneData::IsPositionOpen(c.position), c.open) << c.position << " at floor " << c.floor_passed;
  }
}

TEST_F(GemTest, TheChainNeedsEveryHoleActiveAndCountsTheRowsTheLowestLevelReaches) {
  // kWorn meets the circle condition of kDef3, so all eight gems of the second list are active and
  // the lowest level alone decides: 3 reaches the first chain row (level 3) but not the second
  // (level 5), which gives chain 1.
  Wear(kWorn);
  List({{0, Pos(0, {0, kDefTop, kDefTop, kDefTop, kDefTop, kDefTop, kDefTop, kDefTop})}});
  EXPECT_EQ(data().GetStoneChainLevelByIndex(kWeapon), 0) << "an empty hole";
  List({{0, Pos(0, {kDef3, kDefTop, kDefTop, kDefTop, kDefTop, kDefTop, kDefTop, kDefTop})}});
  EXPECT_EQ(data().GetStoneLevelListByIndex(kWeapon), (std::vector<int>{3, 10, 10, 10, 10, 10, 10, 10}));
  EXPECT_EQ(data().GetStoneChainLevelByIndex(kWeapon), 1);
  // Counts the gems of at least the given level: seven top gems of level 10, with the level-3 gem
  // left out. Without a level the count is 0.
  EXPECT_EQ(data().GetStoneCountByIndex(kWeapon, 10), 7);
  EXPECT_EQ(data().GetStoneCountByIndex(kWeapon, std::nullopt), 0);
  Wear(kPlainWorn);  // the level-3 gem goes grey
  EXPECT_EQ(data().GetStoneChainLevelByIndex(kWeapon), 0);
  EXPECT_EQ(data().GetStoneChainLevelByIndex(2), 0) << "a position without chain rows";

  struct Row {
    // The argument is a chain number, not a gem level: 2 gives the row of level 5 and 3 the last
    // row, of level 10. No value and 0 both fall to the first row, of level 3, and 4 is past the
    // end and gives null.
    std::optional<int> level;
    std::optional<int> row_level;  // none: no row
  } rows[] = {{std::nullopt, 3}, {0, 3}, {2, 5}, {3, 10}, {4, std::nullopt}};
  for (const Row& r : rows) {
    const DiamondLevelRow* row = WraithstoneData::GetStoneChainDataByLevel(kWeapon, r.level);
    EXPECT_EQ(row ? std::optional<int>(row->level) : std::nullopt, r.row_level) << r.level.value_or(-1);
  }
}

TEST_F(GemTest, UpgradeCostsFlagsAndTheRuleThatSendsOrAsksForGold) {
  Wear(kPlainWorn);
  struct Case {
    const char* what;
    std::vector<std::pair<int, int64_t>> bag;
    // Both count from 0, as in the requests. The model's position and hole count from 1, hence the
    // + 1 on each in the reminder check below.
    int location, trench;
    // One gold amount per upgrade material, 0 where the bag has enough. With 2 of the 5 kIron
    // needed, 3 are missing at 20 gold each, so the second entry is 60.
    std::vector<int64_t> costs;
    // is_short marks a lack that gold may not fill, so its cost stays 0. A lack that gold can fill
    // shows in costs instead and is the one case here that holds the request back; the top gem and
    // the short material float their hint and are still sent.
    bool is_short, is_top, upgradable, sent;
    std::vector<std::string> floated;
  } cases[] = {
      {"a top gem", {{kIron, 5}}, 0, 0, {0}, false, true, false, true, {"宝石已达最高等级"}},
      {"the second material 3 short at 20 gold", {{kDef2, 2}, {kIron, 2}}, 0, 1, {0, 60}, false, false, false, false, {}},
      {"both materials there", {{kDef2, 2}, {kIron, 5}}, 0, 1, {0, 0}, false, false, true, true, {}},
      {"no gold allowed and a material short", {{kMo1, 1}}, 0, 7, {0}, true, false, false, true, {"升级材料不足"}},
      {"no record", {}, 11, 0, {0}, false, false, false, true, {}},
      {"an empty hole", {}, 0, 4, {0}, false, false, false, true, {}},
      {"a gem without an upgrade row", {}, 0, 2, {0}, false, false, false, true, {}},
  };
  // One record serves all cases, each picking its trench: 0 the top gem, 1 the gem with two
  // materials, 2 the one without an upgrade row, 4 an empty hole, 7 the gem that allows no gold.
  // Location 11 has no record at all.
  List({{0, Pos(0, {kDefTop, kDef2, kDef3, 0, 0, 0, 0, kMo1}, 30)}});
  for (const Case& c : cases) {
    Bag(c.bag);
    EXPECT_EQ(data().GetTotalNumber(c.location, c.trench),
              (WraithstoneData::UpgradeCost{c.costs, c.is_short, c.is_top}))
        << c.what;
    EXPECT_EQ(data().GetIsUpdateWraithStone(c.location + 1, c.trench + 1), c.upgradable) << c.what;
    // Requests and hints pile up over the loop, so each case is measured against the counts taken
    // just before its call.
    const size_t before = Sent();
    const size_t floated = Floated().size();
    WraithstoneCtrl::SendWraithstonUpgradeIndex(ItemType::itItemDiamond, c.location, c.trench);
    EXPECT_EQ(Sent(), before + (c.sent ? 1 : 0)) << c.what;
    if (c.sent) {
      EXPECT_EQ(Last<CSSetWraithstonUpgrade>(), (nlohmann::json{{"location", c.location}, {"trench", c.trench}})) << c.what;
    }
    const std::vector<std::string> all = Floated();
    // Compares just the hints added by this case, the tail of the history from the earlier count
    // on.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(floated), all.end()), c.floated) << c.what;
  }
}

TEST_F(GemTest, TotalsCountEveryGemAndSuitsOnlyTheActiveOnes) {
  Wear(kPlainWorn);
  // Location 0: two active level-1 gems and a grey level-3 one; location 3 (nothing worn): grey.
  List({{0, Pos(0, {kDef1, kMo1, kDef3, 0, 0, 0, 0, 0})}, {3, Pos(3, {kDef2, kNoKind, 0, 0, 0, 0, 0, 0})}});
  // Keys are gem levels, values the number of gems. Five gems are inlaid but four are counted, as
  // the gem of no kind adds nothing here or to the total level.
  EXPECT_EQ(data().GetStoneLevelList(), (std::map<int, int>{{1, 2}, {2, 1}, {3, 1}}));
  EXPECT_EQ(data().GetActiveStoneLevelList(), (std::map<int, int>{{1, 2}}));
  EXPECT_EQ(data().GetStoneTotalLevel(), 1 + 1 + 2 + 3);
  // The argument is a suit row, not a gem level: row 1 finds the two active level-1 gems, while
  // row 2 asks for level 3 and finds none, since kDef3 is grey on the plain piece.
  EXPECT_EQ(data().GetStoneCountByLevel(1), 2);
  EXPECT_EQ(data().GetStoneCountByLevel(2), 0);
  EXPECT_EQ(data().GetStoneCountByLevel(3), 0) << "past the suit rows";
  EXPECT_EQ(data().GetWraithstonCurSuitLevel(), 1);
  // The bag's rule tips read both.
  EXPECT_EQ(equip().GetCurrentLevel(), 7);
  // The suit level follows the active gems, whereas the current level of 7 above includes the grey
  // ones.
  EXPECT_EQ(equip().GetSuitEquipLevel(), 1);
  Wear(kWorn);  // the level-3 gem turns active: three gems of level 1 and above, one of 3
  EXPECT_EQ(data().GetWraithstonCurSuitLevel(), 1) << "row 2 needs 3 gems of level 3 and above";
}

TEST_F(GemTest, KindsAndHoles) {
  // The two lookups run in opposite directions between a gem's attribute type and its hole, and
  // both answer 0 for a value they do not know.
  EXPECT_EQ(WraithstoneData::GetStonePosByStoneType(GemAttrType::STONE_BAOJI), GameEnum::STONE_BAOJI);
  EXPECT_EQ(WraithstoneData::GetStonePosByStoneType(11), 0);
  EXPECT_EQ(WraithstoneData::GetGemTypeByPos(GameEnum::STONE_MONENG), GemAttrType::STONE_MONENG);
  EXPECT_EQ(WraithstoneData::GetGemTypeByPos(9), 0);
  // Holes count from 1 here, so 0 can stand for no hole, both for a gem without a kind and for an
  // id without config. Turned into a trench, which counts from 0, that becomes the -1 the senders
  // drop.
  EXPECT_EQ(WraithstoneData::WraithstoneIDChangeTrench(kMo2), 8);
  EXPECT_EQ(WraithstoneData::WraithstoneIDChangeTrench(kNoKind), 0);
  EXPECT_EQ(WraithstoneData::WraithstoneIDChangeTrench(99997), 0);
}

// ---------------------------------------------------------------------------------- reminders

TEST_F(GemTest, APositionRemindsOfABetterBagGemOrAnUpgradeInAnUnlockedHole) {
  // Two ways lead to a reminder: a bag gem that beats the inlaid one, or an upgrade the bag pays
  // for. One spare kDef1 does neither, two pay for the upgrade. A gem for hole 8 counts from a
  // total level of 30, even when the hole is empty.
  struct Case {
    const char* what;
    MsgWraithstonPos record;
    std::vector<std::pair<int, int64_t>> bag;
    int remind;
  } cases[] = {
      {"nothing in the bag", Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}), {}, 0},
      {"a better gem of the kind", Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}), {{kDef2, 1}}, 1},
      {"the same gem only", Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}), {{kDef1, 1}}, 0},
      {"an affordable upgrade", Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}), {{kDef1, 2}}, 1},
      {"a gem for a locked hole 8", Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}, 29), {{kMo2, 1}}, 0},
      {"a gem for an open hole 8", Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}, 30), {{kMo2, 1}}, 1},
      {"a gem of no kind", Pos(0, {0, 0, 0, 0, 0, 0, 0, 0}), {{kNoKind, 3}}, 0},
  };
  for (const Case& c : cases) {
    List({{0, c.record}});
    Bag(c.bag);
    EXPECT_EQ(model_->GetWraithStoneRemindByEquipIndex(kWeapon), c.remind) << c.what;
  }
}

TEST_F(GemTest, TheSumLeavesOutTheDecorationAndClosedPositionsAndFollowsPicksAndBagGems) {
  Bag({{kDef2, 1}});
  // A better gem would fit the weapon, the decoration (position 5) and position 2 (floor 10);
  // every other position holds a top gem in the one hole the bag has gems for.
  std::map<int, MsgWraithstonPos> records;
  // Every position gets a record, because an empty open hole would remind of the bag gem as well.
  // The level-10 gem keeps the other positions quiet, since kDef2 does not beat it.
  for (int location = 0; location < WraithstoneData::PositionCount; ++location) {
    const bool fits = location == 0 || location == 1 || location == STONE_EQUIP_INDEX::Decoration - 1;
    records[location] = Pos(location, {fits ? kDef1 : kDefTop, 0, 0, 0, 0, 0, 0, 0});
  }
  List(records);
  // Three positions hold a gem that kDef2 beats, but the decoration is left out and position 2 is
  // closed, so the weapon alone counts. Floor 10 then adds position 2 and makes it 2.
  EXPECT_EQ(model_->GetWraithStoneRemind(), 1);
  EXPECT_EQ(reminds().GetRemind(RemindName::WraithstoneView), 1);
  tower_.SetMaxTowerFloor(10);
  EXPECT_EQ(model_->GetWraithStoneRemind(), 2);
  // Closes position 2 again, so that the weapon is the one reminder left and the pick below can
  // bring the sum down to 0.
  tower_.SetMaxTowerFloor(0);
  // The better gem goes into the weapon: the pick's answer recounts.
  SCGetWraithstonPick pick;
  pick.posIndex = 0;
  pick.stone_solt = {kDef2, 0, 0, 0, 0, 0, 0, 0};
  pick.total_level = 2;
  Deliver(pick);
  EXPECT_EQ(reminds().GetRemind(RemindName::WraithstoneView), 0);
  // A better gem arriving in the bag recounts too.
  Bag({{kDef3, 1}});
  EXPECT_EQ(reminds().GetRemind(RemindName::WraithstoneView), 1);
}

// ---------------------------------------------------------------------------------- the controller

TEST_F(GemTest, EveryMainRoleInformationAsksForTheList) {
  auto asked = [this] { return net_.sink().SentCount(msg_type::CSSetWraithstonListReq); };
  // Fired twice on purpose: the second event must ask again, so the controller may not remember
  // that it already has a list.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(asked(), 2u);
  EXPECT_EQ(Last<CSSetWraithstonListReq>(), (nlohmann::json{{"owner_type", 0}}));
}

TEST_F(GemTest, AnswersChangeTheirLocationAndRedrawTheGemTab) {
  const int gem_tab = TabIndex::equipment_wraithstone;
  List({{0, Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}, 1)}});
  // The comparison is exact, so it also shows that setting up the fixture flushed nothing and that
  // a list answer causes a single flush.
  EXPECT_EQ(log, (std::vector<FlushEntry>{{ViewName::Equipment, gem_tab, "all"}}));
  log.clear();
  // A take for a location whose record the list lacks: nothing changes, the tab still redraws.
  SCGetWraithstonList short_list;
  // List() would fill in all eleven positions. This message carries one, so location 3 is within
  // the valid range and yet has no record.
  short_list.wraithston_list = {Pos(0, {kDef1, 0, 0, 0, 0, 0, 0, 0}, 1)};
  Deliver(short_list);
  log.clear();
  SCGetWraithstonTake take;
  take.posIndex = 3;
  take.stone_solt = {kDef2, 0, 0, 0, 0, 0, 0, 0};
  Deliver(take);
  // A take flushes twice, and the order is checked too: first the worn pieces' key, then the whole
  // tab.
  EXPECT_EQ(log, (std::vector<FlushEntry>{{ViewName::Equipment, gem_tab, "UpdateEquipView"},
                                          {ViewName::Equipment, gem_tab, "all"}}));
  EXPECT_EQ(data().GetWraithStoneList().size(), 1u);
  EXPECT_EQ(data().GetStoneId(kWeapon, 1), kDef1);
  // An upgrade answer for location 0 takes the ids and the total level.
  SCGetWraithstonUpgrade upgrade;
  upgrade.posIndex = 0;
  upgrade.stone_solt = {kDef2, 0, 0, 0, 0, 0, 0, kMo1, 0, 0};  // past eight: dropped
  upgrade.total_level = 3;
  Deliver(upgrade);
  EXPECT_EQ(data().GetStoneListByIndex(kWeapon)->smith, (std::vector<int32_t>{kDef2, 0, 0, 0, 0, 0, 0, kMo1}));
  EXPECT_EQ(data().GetStoneListByIndex(kWeapon)->total_level, 3);
  // A location outside 0 .. 10 changes nothing.
  SCGetWraithstonPick outside;
  // 11 is the first index past the valid range. The weapon is checked afterwards and still holds
  // kDef2, so the message's kDef3 was not written there.
  outside.posIndex = 11;
  outside.stone_solt = {kDef3};
  Deliver(outside);
  EXPECT_EQ(data().GetStoneId(kWeapon, 1), kDef2);
  // A list longer than eleven positions keeps the first eleven.
  SCGetWraithstonList long_list;
  long_list.wraithston_list = Positions({});
  // Makes twelve positions, one more than the model keeps.
  long_list.wraithston_list.push_back(Pos(11, {kDef1}));
  Deliver(long_list);
  EXPECT_EQ(data().GetWraithStoneList().size(), 11u);
}

TEST_F(GemTest, TheSendersSetTheirFieldsAndNoHoleBelowZeroIsSent) {
  using J = nlohmann::json;
  // Location and trench go out exactly as given, counted from 0. The upgrade request has no
  // owner_type, unlike the take and the pick.
  WraithstoneCtrl::SendWraithstonTake(2, 5);
  EXPECT_EQ(Last<CSSetWraithstonTakeReq>(), (J{{"owner_type", 0}, {"location", 2}, {"trench", 5}}));
  WraithstoneCtrl::SendWraithstonPick(3, 7, 70001);
  EXPECT_EQ(Last<CSSetWraithstonPickReq>(), (J{{"owner_type", 0}, {"location", 3}, {"trench", 7}, {"llid", 70001}}));
  WraithstoneCtrl::SendWraithstonUpgrade(ItemType::itItemDiamond, 4, 0);
  EXPECT_EQ(Last<CSSetWraithstonUpgrade>(), (J{{"location", 4}, {"trench", 0}}));
  // With trench -1 both senders return without a request, so the count stays the same. Callers
  // rely on this for gems that belong to no hole.
  const size_t before = Sent();
  WraithstoneCtrl::SendWraithstonPick(3, -1, 70002);
  WraithstoneCtrl::SendWraithstonTake(3, -1);
  EXPECT_EQ(Sent(), before);
}

TEST_F(GemTest, TheItemTipInlaysABagGemAndTakesOffOrUpgradesAnInlaidOne) {
  using J = nlohmann::json;
  // The stone origins also serve the stone panel: the gem tab's parameters get the gem buttons.
  auto offered = [](int from, const ViewValue& param) {
    // Pointers into the service's own button list. They are good while the controller keeps its
    // buttons registered, so neither result may be used after gems_ is reset at the end.
    std::vector<const ItemTipService::TipButton*> out;
    for (const auto& b : ItemTipService::Instance->GetFromButtons(from))
      if (b.OfferedFor(param)) out.push_back(&b);
    return out;
  };
  const auto bag_gem = offered(EquipTip::FROME_BAG_STONE, ViewValue::Map({{"location", 2}, {"trench", 0}, {"llid", 70001}}));
  const auto inlaid = offered(EquipTip::FROME_EQUIP_STONE, ViewValue::Map({{"location", 2}, {"trench", 3}}));
  // Asserted, not merely expected, because the lines below index into both lists. The order of the
  // inlaid buttons matters as well: first the take-off, then the upgrade.
  ASSERT_EQ(bag_gem.size(), 1u);
  ASSERT_EQ(inlaid.size(), 2u);
  EXPECT_EQ(bag_gem[0]->label.Text(), "镶嵌");
  const ViewValue gem = ViewValue::Object(Rec(kDef2, 1, 0, 70001));
  bag_gem[0]->action(gem, ViewValue::Map({{"location", 2}, {"trench", 0}, {"llid", 70001}}));
  EXPECT_EQ(Last<CSSetWraithstonPickReq>(), (J{{"owner_type", 0}, {"location", 2}, {"trench", 0}, {"llid", 70001}}));
  // A gem of no kind comes with hole -1: nothing goes out.
  const size_t before = Sent();
  bag_gem[0]->action(ViewValue::Object(Rec(kNoKind, 1, 0, 70002)), ViewValue::Map({{"location", 2}, {"trench", -1}, {"llid", 70002}}));
  EXPECT_EQ(Sent(), before);
  inlaid[0]->action(gem, ViewValue::Map({{"location", 2}, {"trench", 3}}));
  EXPECT_EQ(Last<CSSetWraithstonTakeReq>(), (J{{"owner_type", 0}, {"location", 2}, {"trench", 3}}));
  // No list was delivered in this test, so the cost is a single 0, no gold has to be confirmed and
  // the request goes out at once.
  inlaid[1]->action(gem, ViewValue::Map({{"location", 2}, {"trench", 3}}));
  EXPECT_EQ(Last<CSSetWraithstonUpgrade>(), (J{{"location", 2}, {"trench", 3}})) << "no record: sent as it costs nothing";
  // The controller takes its buttons with it.
  gems_.reset();
  EXPECT_TRUE(ItemTipService::Instance->GetFromButtons(EquipTip::FROME_BAG_STONE).empty());
}

}  // namespace
