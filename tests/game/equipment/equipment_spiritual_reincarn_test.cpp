// The spiritual equipment model (previews, bag lists, reminder, activation for the player and a
// viewed player, the spirit-level feed) and the reincarnation compose model (costs, counts and
// reminders), over small tables of our own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/server/stone_tables.h"
#include "config/server/workshop_compose_tables.h"
#include "equipment_host.h"
#include "game/browse/browse_data.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"

namespace {

using M = EquipmentData::MaskTag;
using B = EquipmentData::BagType;

constexpr int kSpirit1 = 9801, kSpirit2 = 9802;   // position 3, levels 1 and 2
constexpr int kHelmetFly3 = 9901, kHelmetFly1 = 9902, kHelmetPlain = 9903;

// Position 3 sits at ItemTab[2], so the table index is the position less one. The other seven
// slots stay empty, and the two rows here are the whole spirit table these tests see.
SoulVesselTable Vessels() {
  SoulVesselTable t;
  t.ItemTab.resize(8);
  t.ItemTab[2] = {{kSpirit1, 1, 1}, {kSpirit2, 2, 2}};
  return t;
}

// The level condition is there with or without fly, so the plain helmet still has a condition
// list, just no fly-heaven entry in it. When fly is given it goes in last.
ItemConfigRecord Helmet(int id, std::optional<int> fly) {
  ItemConfigRecord r = Row(id, ItemType::itFlyHeavenHelmet, "飞升头盔", 4);
  r.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 1}};
  if (fly) r.conds->push_back({UseCondition::ucMinFlyHeaven, *fly});
  return r;
}

// The spirit level travels in durability_max. An empty level and 0 mean different things: 0 is a
// piece that can take a spirit, while a record without the field is left out of both the compose
// and the split lists.
ItemRecord Piece(int item_id, int64_t series, std::optional<int64_t> level, int index = 0) {
  ItemRecord r = Rec(item_id, 1, 0, series, index);
  r.durability_max = level;
  return r;
}

// Fixture for the spiritual model: it puts two spirit items and three helmets on top of the host's
// item tables and builds the model over them. The controller is left null, and a test that needs
// messages handled has to create it.
class SpiritualTest : public EquipmentHost {
 protected:
  SpiritualTest() {
    net_.Connect();
    Step(0);
    // Works on the current tables and installs the result, so rows already there stay available
    // next to the new ones. The install comes before the model is built, so the model never sees a
    // table without these items.
    BagHost::Tables t = BagHost::Current();
    t.items[kSpirit1] = Row(kSpirit1, ItemType::itHorvruxes, "魂器", 4);
    t.items[kSpirit2] = Row(kSpirit2, ItemType::itHorvruxes, "魂器", 5);
    t.items[kHelmetFly3] = Helmet(kHelmetFly3, 3);
    t.items[kHelmetFly1] = Helmet(kHelmetFly1, 1);
    t.items[kHelmetPlain] = Helmet(kHelmetPlain, std::nullopt);
    BagHost::InstallTables(std::move(t));
    model_ = std::make_unique<EquipmentData>();
  }
  // The controller goes before the model, and both go in the destructor body, while the net,
  // browse and table members are still alive.
  ~SpiritualTest() override {
    ctrl_.reset();
    model_.reset();
  }

  static std::vector<int64_t> Series(const std::vector<ItemRecord>& list) {
    std::vector<int64_t> out;
    for (const ItemRecord& r : list) out.push_back(r.series);
    return out;
  }

  // Declared first among the members, so the table is in place before the constructor body builds
  // the model, and it is the last member to be destroyed.
  ScopedTable<decltype(SoulVesselConfig), SoulVesselTable> table_{SoulVesselConfig, Vessels()};
  SinkNet net_;
  BrowseData browse_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

TEST_F(SpiritualTest, TheComposePreviewFollowsTheLastFlyHeavenCondition) {
  model_->InitSpiritualConfig();
  EXPECT_EQ(model_->GetSpiritualConfig().size(), 2u);
  const ItemRecord spirit = Piece(kSpirit2, 50, 0);
  // The spirit is kSpirit2, of level 2, so the needed fly-heaven level is 2. A helmet asking for 3
  // reaches it and gets a preview; one asking for 1 falls short, yet still reports the need of 2.
  // The remaining cases keep the default state and a need of 1.
  struct Case {
    const char* what;
    ItemRecord piece;
    bool preview;
    int state;
    int need;
  } cases[] = {
      {"requires fly-heaven 3", Piece(kHelmetFly3, 1, 0), true, M::Enough, 2},
      {"requires fly-heaven 1", Piece(kHelmetFly1, 2, 0), false, M::NoEnough, 2},
      {"no fly-heaven condition", Piece(kHelmetPlain, 3, 0), false, M::Defalut, 1},
      {"already carries a spirit", Piece(kHelmetFly3, 4, 2), false, M::Defalut, 1},
      {"without the field", Piece(kHelmetFly3, 5, std::nullopt), false, M::Defalut, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto out = EquipmentData::GetSpiritualComposePreview(&c.piece, &spirit);
    EXPECT_EQ(out.preview.has_value(), c.preview);
    EXPECT_EQ(out.state, c.state);
    EXPECT_EQ(out.need_fly_level, c.need);
    if (out.preview) {
      EXPECT_EQ(out.preview->durability_max, 2);  // the row's index
    }
  }
  // A second record that is no spirit item, and a piece without a config, give nothing.
  const ItemRecord helmet = Piece(kHelmetFly3, 1, 0);
  EXPECT_FALSE(EquipmentData::GetSpiritualComposePreview(&helmet, &helmet).preview);
  const ItemRecord unknown = Piece(77777, 9, 0);
  EXPECT_FALSE(EquipmentData::GetSpiritualComposePreview(&unknown, &spirit).preview);
  // Positions count from 1, unlike the table's slots. A type with no spiritual position, or no
  // type at all, gives -1.
  EXPECT_EQ(EquipmentData::GetSpiritualPosByType(ItemType::itFlyHeavenHelmet), 3);
  EXPECT_EQ(EquipmentData::GetSpiritualPosByType(ItemType::itBaseEquip), -1);
  EXPECT_EQ(EquipmentData::GetSpiritualPosByType(std::nullopt), -1);
}

TEST_F(SpiritualTest, TheSplitPreviewEmptiesTheSpiritAndNamesTheItemOfItsLevel) {
  // Level 2 matches the second row, so the split hands back kSpirit2 and leaves the piece at 0.
  const ItemRecord carrying = Piece(kHelmetFly3, 1, 2);
  const auto out = EquipmentData::GetSpiritualSplitPreview(&carrying);
  ASSERT_TRUE(out.preview);
  EXPECT_EQ(out.preview->durability_max, 0);
  EXPECT_EQ(out.spirit_item_id, kSpirit2);
  // Level 5 has no row in the table. The piece still gets its emptied preview but the spirit id
  // stays unset, so a caller has to check the id apart from the preview.
  const ItemRecord beyond = Piece(kHelmetFly3, 2, 5);
  EXPECT_TRUE(EquipmentData::GetSpiritualSplitPreview(&beyond).preview);
  EXPECT_FALSE(EquipmentData::GetSpiritualSplitPreview(&beyond).spirit_item_id);
  const ItemRecord empty = Piece(kHelmetFly3, 3, 0);
  EXPECT_FALSE(EquipmentData::GetSpiritualSplitPreview(&empty).preview);
  // The tab picks the kind of preview. The split needs no second record, so null is fine there,
  // and a tab that is not a spiritual one gives no preview.
  EXPECT_EQ(EquipmentData::GetSpiritualPreviewEquip(TabIndex::spiritual_split, &carrying, nullptr)->durability_max, 0);
  EXPECT_FALSE(EquipmentData::GetSpiritualPreviewEquip(0, &carrying, nullptr));
}

TEST_F(SpiritualTest, BagListsKindsAndTheReminder) {
  // Before any build the lists are empty and the reminder is 0.
  EXPECT_TRUE(model_->GetSpiritualComposeBagList().empty());
  EXPECT_EQ(model_->GetSpiritualRemindNum(), 0);

  // A spirit item and no fly-heaven piece anywhere: no reminder.
  items().SetDataList({Piece(kSpirit2, 10, 0, 0)});
  model_->UpdateSpiritualBagList();
  EXPECT_EQ(model_->GetSpiritualRemindNum(), 0);

  // One record of each kind: series 1 lacks the level field, 2 is an empty piece, 3 carries level
  // 2 and 4 is a spirit item. The lists are built from the bag by the update call, so it has to
  // follow each change of the data.
  items().SetDataList({Piece(kHelmetFly3, 1, std::nullopt, 0), Piece(kHelmetFly3, 2, 0, 1), Piece(kHelmetFly3, 3, 2, 2),
                       Piece(kSpirit2, 4, 0, 3)});
  model_->UpdateSpiritualBagList();
  // The compose list joins both halves of a compose, the empty piece and the spirit item, which
  // the two lists below give separately. The split list takes the carrying piece, and series 1
  // appears in none.
  EXPECT_EQ(Series(model_->GetSpiritualComposeBagList()), (std::vector<int64_t>{2, 4}));
  EXPECT_EQ(Series(model_->GetSpiritualSplistBagList()), (std::vector<int64_t>{3}));
  EXPECT_EQ(Series(model_->GetSpiritualComposeBagFisheng()), (std::vector<int64_t>{2}));
  EXPECT_EQ(Series(model_->GetSpiritualComposeBagHorcruxes()), (std::vector<int64_t>{4}));
  EXPECT_EQ(Series(*model_->GetSpiritualBagList(TabIndex::spiritual_split)), (std::vector<int64_t>{3}));
  EXPECT_FALSE(model_->GetSpiritualBagList(0));
  // Series 2 asks for fly-heaven 3 and the spirit needs 2, so this pair can be composed and raises
  // the reminder.
  EXPECT_EQ(model_->GetSpiritualRemindNum(), 1);

  // The helmet without a spirit and the spirit item both have level 0, so the item type has to
  // tell them apart. Between the two helmets the level decides.
  const ItemRecord piece = Piece(kHelmetFly3, 1, 0), carrying = Piece(kHelmetFly3, 1, 1), spirit = Piece(kSpirit1, 1, 0);
  EXPECT_EQ(EquipmentData::GetSpiritualTypeByItemId(&piece), EquipmentData::SPIRITEQUIP_TYPE::FERSHENG);
  EXPECT_EQ(EquipmentData::GetSpiritualTypeByItemId(&carrying), EquipmentData::SPIRITEQUIP_TYPE::SPIRIT);
  EXPECT_EQ(EquipmentData::GetSpiritualTypeByItemId(&spirit), EquipmentData::SPIRITEQUIP_TYPE::HORCRUXES);
  EXPECT_EQ(EquipmentData::GetSpiritualTypeByItemId(nullptr), std::nullopt);
}

TEST_F(SpiritualTest, AWornPairLightsTiersUpToItsHigherLevelForThePlayerAndAViewedPlayer) {
  const int left = EquipData::GetEquipIndexByType(ItemType::itRebirthRing, 0, 0);
  const int right = EquipData::GetEquipIndexByType(ItemType::itRebirthRing, 1, 0);
  ASSERT_NE(left, right);
  // The probe's level is the tier being asked about. Its series 99 belongs to neither worn ring,
  // so the answer comes from the worn pair and not from finding the probe itself.
  auto lit = [](int64_t level) {
    return EquipmentData::GetSpiritualActivation(ItemType::itRebirthRing, Piece(kRebirthRing, 99, level));
  };
  auto other_lit = [](int64_t level) {
    return EquipmentData::GetOtherSpiritualActivation(ItemType::itRebirthRing, Piece(kRebirthRing, 99, level));
  };
  // The worn levels are 1 and 3, and the higher one counts: tiers 1 to 3 light, 4 does not. Tier 0
  // is never lit, even with a worn pair.
  equip().SetDataList({{left, Piece(kRebirthRing, 1, 1)}, {right, Piece(kRebirthRing, 2, 3)}});
  for (int64_t level : {1, 2, 3}) EXPECT_TRUE(lit(level)) << level;
  EXPECT_FALSE(lit(4));
  EXPECT_FALSE(lit(0));
  equip().SetDataList({{left, Piece(kRebirthRing, 1, 0)}, {right, Piece(kRebirthRing, 2, 0)}});
  EXPECT_FALSE(lit(1));

  // The viewed player's worn list, each record under its own slot; empty before any view.
  EXPECT_FALSE(other_lit(1));
  OtherRoleVo vo;
  MsgItemRecord a, b;
  // Both rings share one item id, so the slot in index is what keeps the two records apart. With
  // levels 2 and 0 the higher is 2, which lights tier 2 but not 3.
  a.item_id = b.item_id = kRebirthRing;
  a.index = left;
  a.durability_max = 2;
  b.index = right;
  b.durability_max = 0;
  vo.equip_list = {a, b};
  browse_.SetRoleInfo(vo);
  EXPECT_TRUE(other_lit(2));
  EXPECT_FALSE(other_lit(3));
}

TEST_F(SpiritualTest, TheFeedWritesTheBagRecordElseTheWornOne) {
  // The controller applies the injected messages to the records, so it must exist before the first
  // feed.
  ctrl_ = std::make_unique<EquipmentCtrl>();
  items().SetDataList({Piece(kHelmetFly3, 1, 0, 0)});
  // The worn helmet goes in the third fly-heaven slot, again the position less one.
  equip().SetDataList({{EquipIndex::FeiShengEquipPosBegin + 2, Piece(kHelmetFly3, 2, 0)}});
  auto feed = [&](int64_t series, int64_t level) {
    SCEquipDurabilityChange msg;
    msg.series = series;
    msg.durability_max = level;
    net_.sink().Inject(msg);
    Step(0);
  };
  feed(1, 2);
  EXPECT_EQ(items().GetItemInBagBySeries(1)->durability_max, 2);
  feed(2, 1);
  EXPECT_EQ(equip().GetEquipBySeries(2)->durability_max, 1);
  feed(3, 5);  // neither in the bag nor worn
  EXPECT_EQ(items().GetItemInBagBySeries(1)->durability_max, 2);
  EXPECT_EQ(equip().GetEquipBySeries(2)->durability_max, 1);

  // Each feed recounts the spiritual reminder: a spirit item composing into a piece without spirit.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Spiritual), 0);
  // Both helmets start at level 2, so the spirit item has no piece to go into. The feed then
  // empties series 4, which makes a pair with series 5 and turns the reminder to 1.
  items().SetDataList({Piece(kHelmetFly3, 1, 2, 0), Piece(kHelmetFly3, 4, 2, 1), Piece(kSpirit2, 5, 0, 2)});
  feed(4, 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::Spiritual), 1);
}

// ---------------------------------------------------------------------------------- reincarnation

constexpr int kGearC3 = 9501, kGearC2 = 9502, kGearExcluded = 9503, kMaterial = 9601, kMaterialB = 9602,
              kEquipCost = 9603;

// Builds one cost set: an item entry, then an equipment entry if an id is given. The item entry
// leaves its last field unset, which the costs test reads back as 0.
ReincarnCostSet Cost(int item, int count, std::optional<int> equip = std::nullopt) {
  ReincarnCostSet set = {{item, 0, count, std::nullopt}};
  if (equip) set.push_back({*equip, 1, 1, 1});
  return set;
}

ReincarnationEquipTable Reincarnation() {
  ReincarnationEquipTable t;
  ReincarnSuit<ReincarnComposePos> compose;
  compose.operatorType = EquipmentData::ReincarnationEquipOperatorType::Composite;
  // Positions 1 and 2 ask for circle 3 and circle 4 and have one cost set each. Position 3 has two
  // sets and its flag set, so the role's sex indexes them: 0 takes kMaterial, 1 takes kMaterialB.
  compose.items = {{{Cost(kMaterial, 2)}, false, 3, ItemType::itBaseEquip},
                   {{Cost(kMaterial, 1)}, false, 4, ItemType::itBaseEquip},
                   {{Cost(kMaterial, 1), Cost(kMaterialB, 1)}, true, 3, ItemType::itBaseEquip}};
  t.Composite = {compose};
  ReincarnSuit<ReincarnAdvancePos> advance;
  advance.operatorType = 2;
  // Advance costs are keyed by profession: position 1 has an entry for profession 1 alone,
  // position 2 for profession 2 alone.
  advance.items = {{{{1, {Cost(kMaterial, 1, kEquipCost)}}}, false}, {{{2, {Cost(kMaterial, 1, kEquipCost)}}}, false}};
  t.Advanced = {advance};
  t.NoCanComposeID = {kGearExcluded};
  t.EquipMinCircle = 3;
  return t;
}

// The circle of an item is read from its ucMinCircle condition, not from its level. An item
// without that condition, such as the material, has circle 0.
ItemConfigRecord CircleGear(int id, int circle) {
  ItemConfigRecord r = Row(id, ItemType::itBaseEquip, "轮回装备", 4);
  r.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 80}, {UseCondition::ucMinCircle, circle}};
  return r;
}

class ReincarnTest : public EquipmentHost {
 protected:
  ReincarnTest() {
    BagHost::Tables t = BagHost::Current();
    t.items[kGearC3] = CircleGear(kGearC3, 3);
    t.items[kGearC2] = CircleGear(kGearC2, 2);
    // Circle 5 is well above the table's least circle of 3, so this piece can be turned away by
    // its excluded id but not by its circle.
    t.items[kGearExcluded] = CircleGear(kGearExcluded, 5);
    for (int id : {kMaterial, kMaterialB, kEquipCost}) t.items[id] = Row(id, ItemType::itFunctionItem, "材料", 2);
    BagHost::InstallTables(std::move(t));
    model_ = std::make_unique<EquipmentData>();
  }
  // The index k counts from 0, while the reminder map and the flag queries count suits and
  // positions from 1: ComposePos(2) is position 3.
  const ReincarnComposePos& ComposePos(size_t k) { return ReincarnationEquipConfig->Composite[0].items[k]; }
  const ReincarnAdvancePos& AdvancePos(size_t k) { return ReincarnationEquipConfig->Advanced[0].items[k]; }

  ScopedTable<decltype(ReincarnationEquipConfig), ReincarnationEquipTable> table_{ReincarnationEquipConfig,
                                                                                 Reincarnation()};
  std::unique_ptr<EquipmentData> model_;
};

TEST_F(ReincarnTest, CostsByProfessionAndSex) {
  using Op = EquipmentData::ReincarnationEquipOperatorType;
  auto item_of = [](const EquipmentData::ReincarnCosts& c) { return c.item ? c.item->item_id : 0; };
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  EXPECT_EQ(item_of(EquipmentData::GetReincarnComposeConsumeData(Op::Composite, &ComposePos(2))), kMaterial);
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  EXPECT_EQ(item_of(EquipmentData::GetReincarnComposeConsumeData(Op::Composite, &ComposePos(2))), kMaterialB);
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 2);  // no third set
  EXPECT_FALSE(EquipmentData::GetReincarnComposeConsumeData(Op::Composite, &ComposePos(2)).item);

  // Advance costs by profession: the equipment cost with its bind; a profession without an entry none.
  const auto costs = EquipmentData::GetReincarnComposeConsumeData(2, &AdvancePos(0));
  ASSERT_TRUE(costs.item && costs.equip);
  EXPECT_EQ(*costs.item, (EquipmentData::ReincarnCost{kMaterial, 0, 1, 0}));
  EXPECT_EQ(*costs.equip, (EquipmentData::ReincarnCost{kEquipCost, 1, 1, 1}));
  EXPECT_FALSE(EquipmentData::GetReincarnComposeConsumeData(2, &AdvancePos(1)).item);
  // The cast picks the position type, since the call takes compose and advance positions alike and
  // a bare nullptr would not say which.
  EXPECT_FALSE(EquipmentData::GetReincarnComposeConsumeData(2, static_cast<const ReincarnAdvancePos*>(nullptr)).item);
  EXPECT_EQ(EquipmentData::GetItemCircle(kGearC3), 3);
  EXPECT_EQ(EquipmentData::GetItemCircle(kMaterial), 0);
}

TEST_F(ReincarnTest, CountsFlagsAndReminders) {
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  // Two materials just cover position 1's cost. Each position is checked by itself: the three that
  // light up would need four materials together, yet all are counted.
  SetBag({{kGearC3, 1}, {kMaterial, 2}, {kEquipCost, 1}});
  // Suit 1: position 1 (circle 3 in the bag) and 3 (sex 0's set); position 2 needs circle 4, which
  // the bag has only at another circle. Suit 2: position 1; position 2 has no cost for profession 1.
  EXPECT_EQ(model_->GetReincarnComposeRemind(), 3);
  EXPECT_EQ(model_->GetReincarnRemindList(), (std::map<int, std::map<int, int>>{{1, {{1, 1}, {3, 1}}}, {2, {{1, 1}}}}));
  // Kind 1 asks about everything, kind 2 about one suit and kind 3 about one position of a suit.
  // Suit 3 does not exist and kind 4 is unknown, and both give 0 instead of failing.
  struct Case {
    int kind, suit, pos, want;
  } cases[] = {{1, 0, 0, 1}, {2, 1, 0, 1}, {2, 3, 0, 0}, {3, 1, 2, 0}, {3, 1, 3, 1}, {3, 2, 1, 1}, {4, 1, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(model_->GetReincarnSuitRemind(c.kind, c.suit, c.pos), c.want) << c.kind << " " << c.suit << " " << c.pos;

  // Only equipment below the least circle, or of an excluded id: the count is 0 and every flag goes.
  for (auto bag : {std::vector<std::pair<int, int>>{{kGearC2, 1}, {kMaterial, 5}, {kEquipCost, 1}},
                   std::vector<std::pair<int, int>>{{kGearExcluded, 1}, {kMaterial, 5}, {kEquipCost, 1}}}) {
    // Both bags hold ample material and the equipment cost, so the gear alone brings the count to
    // 0. The count is taken before the flags are read, as it was above.
    SetBag(bag);
    EXPECT_EQ(model_->GetReincarnComposeRemind(), 0);
    for (int kind : {1, 2, 3}) EXPECT_EQ(model_->GetReincarnSuitRemind(kind, 1, 1), 0);
  }
}

}  // namespace
