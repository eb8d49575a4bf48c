#pragma once
// The new-item popups on the guide fixture: the real bag controller (its item model's notifier
// feeds the guide controller), a worn-equipment model whose better-equipment answers the test
// sets, the models the show rules ask, the shipped texts and a small item table of our own.
#include <map>
#include <memory>
#include <vector>

#include "config/core/config_global.h"
#include "config/server/compose_tables.h"
#include "config/server/item_show_tables.h"
#include "config/tables/item_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/equipment/equipment_data.h"
#include "game/guide/compose_item_view.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/key_item_use_view.h"
#include "game/guide/one_use_item_view.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/secret_collection/secret_collection_ctrl.h"
#include "game/three_countries/three_countries_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "guide_host.h"
#include "protocol/bag_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/mounts_msg.h"
#include "runtime/status.h"
#include "support/text_tables_host.h"

// Answers GetIsBetterEquip from the test's table; items not in it get the model's own answer.
class FakeEquipData : public EquipData {
 public:
  BetterEquipResult GetIsBetterEquip(const ItemRecord& record) const override {
    auto it = answers.find(record.item_id);
    return it == answers.end() ? EquipData::GetIsBetterEquip(record) : it->second;
  }
  std::map<int, BetterEquipResult> answers;
};

// Item ids of the fixture.
namespace ni {
inline constexpr int kWeapon = 101;        // plain weapon, physical attack 10-20
inline constexpr int kWornWeapon = 102;    // a weaker weapon, physical attack 5-8
inline constexpr int kHelmet = 103;        // plain helmet
inline constexpr int kSoulStone = 493;     // a wing soul stone
inline constexpr int kCommon = 3;          // in the common use table
inline constexpr int kProfItem = 600;      // profession 1 (the role's)
inline constexpr int kOtherProf = 601;     // profession 2
inline constexpr int kDrug = 561;          // the blood-returning drug, profession 1
inline constexpr int kBookOther = 3502;    // a skill book of profession 2 (teaches skill 201)
inline constexpr int kBookFree = 3501;     // a skill book of every profession (teaches skill 101)
inline constexpr int kBookNothing = 3599;  // a skill book that teaches nothing
inline constexpr int kMaterial = 350;      // five make one kProduct
inline constexpr int kProduct = 351;
inline constexpr int kRide = 900;          // ride equipment
inline constexpr int kWing = 910;          // wing equipment
inline constexpr int kRebirth = 920;       // a rebirth-use item
inline constexpr int kFourImages = 930;
inline constexpr int kThree = 940;         // three-countries equipment, country 1 position 2
inline constexpr int kSecret = 950;        // secret-collection equipment, slot 3
inline constexpr int kSword = 960;         // flying sword
inline constexpr int kShield = 970;        // a god shield piece
inline constexpr int kGem = 980;
inline constexpr int kGift = 990;          // a choose-one gift of the common table
inline constexpr int kSeal = 995;          // official-seal equipment
inline constexpr int kManyAttrs = 104;     // plain equipment with five attributes
}  // namespace ni

class NewItemHost : public GuideHost {
 public:
  NewItemHost() {
    InstallItems();
    texts = std::make_unique<TextTablesHost>();
    guide.reset();
    bag = std::make_unique<BagCtrl>();
    real_equip_ = EquipData::Instance;
    EquipData::Instance = nullptr;
    equip = std::make_unique<FakeEquipData>();
    equipment = std::make_unique<EquipmentData>();
    vip = std::make_unique<VipCtrl>();
    mounts = std::make_unique<MountsCtrl>();
    three = std::make_unique<ThreeCountriesCtrl>();
    secret = std::make_unique<SecretCollectionCtrl>();
    wings = std::make_unique<WingNewData>();
    guide = std::make_unique<GuideCtrl>();
    saved_config_ = Config;
    Config.AutoUseItemCommon = {{ni::kCommon, "{wordcolor;ffe199;常用}"}, {ni::kGift, ""}};
    Config.AutoUseItem = {};
    CommonCompositeCfg = std::make_shared<const CommonCompositeTable>(Recipes());
    ItemGiftConfig = std::make_shared<const ItemGiftTable>(ItemGiftTable{{ni::kGift, {}}});
    role_data->SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 1);
    role_data->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  }
  ~NewItemHost() override {
    Config = saved_config_;
    CommonCompositeCfg.reset();
    ItemGiftConfig.reset();
    wings.reset();
    secret.reset();
    three.reset();
    mounts.reset();
    vip.reset();
    equipment.reset();
    equip.reset();
    EquipData::Instance = real_equip_;
    guide->GetView()->Close();
    for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{guide->GetKeyEquipView(), guide->GetKeyItemUseView(),
                                                              guide->GetComposeItemView(), guide->GetSpecialUseItem()})
      v->Close();
    bag.reset();
    texts.reset();
    StdItems.reset();
  }

  static ItemConfigRecord Item(int id, int type, int sub = 0, std::vector<ItemStaticAttr> attrs = {},
                               std::optional<int> prof = std::nullopt) {
    ItemConfigRecord r;
    r.id = id;
    r.type = type;
    r.nGodDemonType = sub;
    r.name = "物品" + std::to_string(id);
    r.staitcAttrs = std::move(attrs);
    if (prof) r.conds = std::vector<ItemUseCond>{{UseCondition::ucTransferJob, *prof}};
    return r;
  }
  static void InstallItems() {
    using T = GAME_ATTRIBUTE_TYPE;
    ItemRowTable t;
    auto add = [&](ItemConfigRecord r) { t[r.id] = std::move(r); };
    add(Item(ni::kWeapon, ItemType::itBaseEquip, 1, {{T::PHYSICAL_ATTACK_MIN_ADD, 10}, {T::PHYSICAL_ATTACK_MAX_ADD, 20}}));
    add(Item(ni::kWornWeapon, ItemType::itBaseEquip, 1, {{T::PHYSICAL_ATTACK_MIN_ADD, 5}, {T::PHYSICAL_ATTACK_MAX_ADD, 8}}));
    add(Item(ni::kHelmet, ItemType::itBaseEquip, 3, {{T::PHYSICAL_DEFENCE_MIN_ADD, 4}}));
    add(Item(ni::kSoulStone, ItemType::itFunctionItem));
    add(Item(ni::kCommon, ItemType::itDailyUse));
    add(Item(ni::kProfItem, ItemType::itDailyUse, 0, {}, 1));
    add(Item(ni::kOtherProf, ItemType::itDailyUse, 0, {}, 2));
    add(Item(ni::kDrug, ItemType::itMedicaments, 0, {}, 1));
    add(Item(ni::kBookOther, ItemType::itSkillItem, 0, {}, 2));
    add(Item(ni::kBookFree, ItemType::itSkillItem));
    add(Item(ni::kBookNothing, ItemType::itSkillItem));
    add(Item(ni::kMaterial, ItemType::itFunctionItem));
    add(Item(ni::kProduct, ItemType::itFunctionItem));
    add(Item(ni::kRide, ItemType::itRideEquipArmor));
    add(Item(ni::kWing, ItemType::itWingEquipFeather));
    add(Item(ni::kRebirth, ItemType::itDailyUse));
    add(Item(ni::kFourImages, ItemType::itFourInages));
    add(Item(ni::kThree, ItemType::itThreeCountries, 1002));
    add(Item(ni::kSecret, ItemType::itSecretEquip, 20003));
    ItemConfigRecord sword = Item(ni::kSword, ItemType::itxianJian);
    sword.openId = 55;
    add(sword);
    add(Item(ni::kManyAttrs, ItemType::itBaseEquip, 7,
             {{5, 100}, {7, 50}, {T::PHYSICAL_DEFENCE_MIN_ADD, 3}, {T::PHYSICAL_DEFENCE_MAX_ADD, 4}, {29, 2}}));
    add(Item(ni::kShield, ItemType::itShenDunEquip1, 7));
    add(Item(ni::kGem, ItemType::itItemDiamond));
    add(Item(ni::kGift, ItemType::itDailyUse));
    add(Item(ni::kSeal, ItemType::itGuanYinEquip));
    StdItems = std::make_shared<const ItemRowTable>(std::move(t));
  }
  // Composite type 4, suit 1: five kMaterial make one kProduct (shown); type 5 has a hidden one.
  static CommonCompositeTable Recipes() {
    CommonCompositeTable t(kCompositeTypeCount);
    auto entry = [](int32_t id, int32_t count) {
      ComposeEntry e;
      e.id = id;
      e.count = count;
      return e;
    };
    ComposeRecipe shown;
    shown.consumes = ComposeEntryList{entry(ni::kMaterial, 5)};
    shown.awards = {entry(ni::kProduct, 1)};
    shown.posIndex = 2;
    shown.isShow = 1;
    ComposeGroup g;
    g.suitIndex = 1;
    g.items = {shown};
    t[3] = {g};
    return t;
  }

  // The server adds an item to the bag (through the bag controller and the item model's notifier).
  void AddItem(int item_id, int64_t series, int64_t num = 1, int reason = ItemGetType::OtherGetItem) {
    SCAddOneItemToBag msg;
    msg.equip.item_id = item_id;
    msg.equip.num = num;
    msg.equip.series = series;
    msg.reason = reason;
    Inject(msg);
    Deliver();
  }
  // The item model hands a change out on the frame after it; this is that frame (no time passes).
  void Deliver() {
    for (int i = 0; i < 3 && ItemData::Instance->IsDeliveryPending(); ++i) Step(0);
  }
  void RemoveItem(int64_t series) {
    SCDeleteOneItem msg;
    msg.series = series;
    Inject(msg);
    Deliver();
  }
  // Better than the worn piece, compared with `worn` (0: the slot is empty).
  void Better(int item_id, int worn = 0) {
    BetterEquipResult r;
    r.better = true;
    if (worn) {
      r.worn_config = ItemData::Config(worn);
      ItemRecord w;
      w.item_id = worn;
      w.series = 9000 + worn;
      r.worn = w;
    } else {
      r.number_one = true;
    }
    equip->answers[item_id] = r;
  }
  KeyEquipView& popup() { return *guide->GetKeyEquipView(); }
  KeyItemUseView& quick_use() { return *guide->GetKeyItemUseView(); }
  ComposeItemView& compose() { return *guide->GetComposeItemView(); }
  template <class M>
  size_t Count() {
    return sink().Sent<M>().size();
  }

  std::unique_ptr<TextTablesHost> texts;
  std::unique_ptr<BagCtrl> bag;
  std::unique_ptr<FakeEquipData> equip;
  std::unique_ptr<EquipmentData> equipment;
  std::unique_ptr<VipCtrl> vip;
  std::unique_ptr<MountsCtrl> mounts;
  std::unique_ptr<ThreeCountriesCtrl> three;
  std::unique_ptr<SecretCollectionCtrl> secret;
  std::unique_ptr<WingNewData> wings;

 private:
  EquipData* real_equip_ = nullptr;
  ConfigGlobal saved_config_;
};
