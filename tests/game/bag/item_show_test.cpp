// The bag item model's display lookups: drop priority, the light pillar with its day-kept
// threshold, the animated preview by the first matching row, the quick-buy lists and the
// content list of a gift or random box.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "config/core/config_global.h"
#include "config/server/item_show_tables.h"
#include "config/tables/effect_table.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/shop/shop_data.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"

namespace {

// Installs a small set of item rows and a drop-effect table, then asks the bag item model what it
// would display and compares the answers. The fixture also creates the models for the server day
// and for worn equipment, since the light pillar depends on both, and starts at server day 1. Each
// test then changes one input, such as the day, a worn item or a global table, and asks again.
// Global tables outlive a test, so what a test assigns is cleared by that test or by the fixture's
// destructor.
constexpr double kDay = 86400;

AwardEntry Award(int id, int count) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  return a;
}

class ItemShow : public BagHost {
 protected:
  ItemShow() {
    // Adds to the current tables instead of starting empty, so ids not set here, such as 561, keep
    // the row the base gave them.
    Tables t = Current();
    ItemConfigRecord pillar = Row(700, ItemType::itMedicaments, "药水");
    pillar.dropEffect = 91;  // quality 3
    t.items[700] = pillar;
    ItemConfigRecord low = Row(701, ItemType::itMedicaments, "药水");
    low.dropEffect = 90;  // quality 1
    t.items[701] = low;
    ItemConfigRecord unknown = Row(702, ItemType::itMedicaments, "药水");
    unknown.dropEffect = 99;  // no quality
    t.items[702] = unknown;
    t.items[11011].dropEffect = 91;
    t.items[8153] = Row(8153, ItemType::itFashionClothes, "圣剑");
    t.items[3001] = Row(3001, ItemType::itMountsItem, "坐骑");
    InstallTables(t);
    auto effects = std::make_shared<EffectConfig>();
    FallItemEffectConfig& f = effects->FallItemEffectCfg;
    // Maps a drop effect to its quality. Effect 99 of item 702 is left out on purpose, to give an
    // item whose effect has no quality.
    f.effectQuality = KeyedRows<int32_t, int32_t>(std::map<int32_t, int32_t>{{90, 1}, {91, 3}});
    // Each row is a day range and the lowest quality shown in it: days 1 to 3 need 3, days 4 to 7
    // need 1. On any other day defauletQua applies, so on day 9 quality 1 stays dark and quality 3
    // shows.
    f.showEffByQua = {{{1, 3}, 3}, {{4, 7}, 1}};
    f.defauletQua = 2;
    items().SetEffectConfig(effects);
    other_ = std::make_unique<OtherData>();
    equip_ = std::make_unique<EquipData>();
    SetOpenDay(1);
  }
  ~ItemShow() override {
    equip_.reset();
    other_.reset();
    ItemGiftConfig.reset();
    RandomItem.reset();
  }
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    // Places the opening a whole number of days and 10 seconds back, so that now lies just inside
    // the wanted day. For day 5 that is 4 * 86400 + 10 = 345610 seconds before now.
    other_->SetOpenServerTime(now - (day - 1) * kDay - 10);
    ASSERT_EQ(other_->GetOpenServerDays(), day);
  }
  bool Pillar(int id) { return items().IsShowFallItemEffect(items().GetItemConfig(id)); }
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<EquipData> equip_;
};

TEST_F(ItemShow, DropPriority) {
  // A first argument of 0 or -1 gives other whatever the second one is. With 5 the second decides,
  // and the border lies between 23 and 24.
  EXPECT_EQ(ItemData::GetFallPriority(0, 1), Fall_Priority_Type::other);
  EXPECT_EQ(ItemData::GetFallPriority(-1, 200), Fall_Priority_Type::other);
  EXPECT_EQ(ItemData::GetFallPriority(5, 0), Fall_Priority_Type::Equip);
  EXPECT_EQ(ItemData::GetFallPriority(5, 23), Fall_Priority_Type::Equip);
  EXPECT_EQ(ItemData::GetFallPriority(5, 24), Fall_Priority_Type::Item);
}

TEST_F(ItemShow, ThePillarFollowsTheThresholdOfTheDay) {
  EXPECT_FALSE(items().IsShowFallItemEffect(nullptr));
  EXPECT_FALSE(Pillar(561)) << "dropEffect 0";
  EXPECT_FALSE(Pillar(702)) << "an effect without quality";
  // Days 1-3 show quality 3 and up: equal shows, below does not.
  EXPECT_TRUE(Pillar(700));
  EXPECT_FALSE(Pillar(701));
  // The threshold is kept together with the day it was worked out for, which is how a later call
  // can tell that it is out of date.
  EXPECT_EQ(items().fall_item_eff_qua_show()->quality, 3);
  SetOpenDay(5);
  EXPECT_TRUE(Pillar(701)) << "a new day recomputes the threshold";
  EXPECT_EQ(items().fall_item_eff_qua_show()->openDay, 5);
  SetOpenDay(9);  // no row holds the day: defauletQua 2
  EXPECT_FALSE(Pillar(701));
  EXPECT_TRUE(Pillar(700));
}

TEST_F(ItemShow, EquipmentThatIsNoUpgradeShowsNoPillar) {
  EXPECT_TRUE(Pillar(11011)) << "nothing worn: an upgrade";
  // Item 11011 still has quality 3 on day 1, so only the worn 11012 can turn its pillar off.
  equip_->ChangeDataInGrid(Rec(11012, 1, 0, 1));
  EXPECT_FALSE(Pillar(11011));
}

TEST_F(ItemShow, ThePreviewTakesTheFirstMatchingRowAndTheAdjustment) {
  const InnerResConfig none = items().GetInnerResConfig(std::nullopt);
  EXPECT_EQ(none.anim_path, "");
  EXPECT_EQ(none.res_scale, 1);
  // Item 8153 of the fashion-clothes type is fashion clothes, not the saint sword.
  const InnerResConfig fashion = items().GetInnerResConfig(8153);
  EXPECT_EQ(fashion.res_posx, 0);
  EXPECT_EQ(fashion.res_posy, 10);
  // A mount item without a mount row: no animation, the mount offsets, then the adjustment.
  MountsCtrl mounts;
  Config.InnerEffectItemId = KeyedRows<int32_t, config_other::Placement>(
      std::map<int32_t, config_other::Placement>{{3001, {5, 7, 0.5}}});
  const InnerResConfig mount = items().GetInnerResConfig(3001);
  EXPECT_EQ(mount.anim_path, "");
  EXPECT_EQ(mount.anim_name, "");
  EXPECT_EQ(mount.res_posx, 5);
  // The adjustment is added to the mount's own offset, giving -163, and does not replace it.
  EXPECT_EQ(mount.res_posy, -170 + 7);
  EXPECT_EQ(mount.res_scale, 0.5);
  // Without this the 0.5 scale would still apply to item 3001 in the next lookup, which expects 1.
  Config.InnerEffectItemId = {};
  RideConfigRow skin;
  skin.id = 21;
  // showIcon ties the skin to item 3001, so the same lookup now finds a mount row and gets an
  // animation.
  skin.showIcon = 3001;
  skin.shape = 40;
  skin.isIllusion = true;
  RideConfig = std::make_shared<const RideConfigTable>(RideConfigTable{skin});
  // The mount model was created before RideConfig was assigned, so it is told to take up the rows
  // before the lookup.
  mounts.GetData()->InitMagicCfg();
  const InnerResConfig ridden = items().GetInnerResConfig(3001);
  RideConfig.reset();
  EXPECT_NE(ridden.anim_path, "");
  EXPECT_EQ(ridden.res_scale, 1);
  // An id without config keeps the defaults.
  const InnerResConfig missing = items().GetInnerResConfig(424242);
  EXPECT_EQ(missing.res_posy, 0);
  EXPECT_EQ(missing.anim_path, "");
}

TEST_F(ItemShow, QuickBuyListsAndContentLists) {
  ShopData shop;
  // Only the first row has a quick-buy type. Its material is item 33 with count 5; the second row,
  // without a type, must not appear in the list.
  shop.SetShopCfg(ShopData::kMallShop, {{1, 33, 10, 5, QuickBuyType::IdentifyTreasure, {}}, {2, 34, 10, 1, std::nullopt, {}}});
  const auto& list = items().GetQuickBuyListByType(QuickBuyType::IdentifyTreasure);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].materials.size(), 1u);
  EXPECT_EQ(list[0].materials[0].id, 33);
  EXPECT_EQ(list[0].materials[0].count, 5);
  EXPECT_TRUE(items().GetQuickBuyListByType(2).empty());
  shop.SetShopCfg(ShopData::kMallShop, {});
  EXPECT_EQ(items().GetQuickBuyListByType(QuickBuyType::IdentifyTreasure).size(), 1u) << "built once";

  ItemGiftConfig = std::make_shared<const ItemGiftTable>(
      std::map<int32_t, std::vector<AwardEntry>>{{9001, {Award(33, 2), Award(34, 1)}}});
  // Box 9001 has one award where the gift of the same id has two, so the size of the answer shows
  // which table was used. Box 9002 puts two awards in one inner list, and the answer holds just
  // the first, 30.
  RandomItem = std::make_shared<const RandomItemTable>(RandomItemTable{
      {9001, {{Award(561, 1)}}}, {9002, {{Award(30, 3), Award(33, 1)}}}});
  EXPECT_FALSE(items().GetShowListAttr(std::nullopt));
  auto gift = items().GetShowListAttr(9001);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->size(), 2u) << "the gift's list wins over the box";
  auto box = items().GetShowListAttr(9002);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->size(), 1u);
  EXPECT_EQ(box->front().id, 30);
  // An id in neither table gives no list at all, as a missing id does.
  EXPECT_FALSE(items().GetShowListAttr(9003));
}

}  // namespace
