#pragma once
// The new-item popups on the guide fixture: the real bag controller (its item model's notifier
// feeds the guide controller), a worn-equipment model whose better-equipment answers the test
// sets, the models the show rules ask, the shipped texts and a small item table of our own. Its
// set-up is compiled apart, in new_item_host.cpp.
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

class MountsCtrl;

// Answers GetIsBetterEquip from the test's table; items not in it get the model's own answer.
class FakeEquipData : public EquipData {
 public:
  ~FakeEquipData() override;
  BetterEquipResult GetIsBetterEquip(const ItemRecord& record) const override;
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
  NewItemHost();
  ~NewItemHost() override;

  static ItemConfigRecord Item(int id, int type, int sub = 0, std::vector<ItemStaticAttr> attrs = {},
                               std::optional<int> prof = std::nullopt);
  static void InstallItems();
  // Composite type 4, suit 1: five kMaterial make one kProduct (shown); type 5 has a hidden one.
  static CommonCompositeTable Recipes();

  // The server adds an item to the bag (through the bag controller and the item model's notifier).
  void AddItem(int item_id, int64_t series, int64_t num = 1, int reason = ItemGetType::OtherGetItem);
  // The item model hands a change out on the frame after it; this is that frame (no time passes).
  void Deliver() {
    for (int i = 0; i < 3 && ItemData::Instance->IsDeliveryPending(); ++i) Step(0);
  }
  void RemoveItem(int64_t series);
  // Better than the worn piece, compared with `worn` (0: the slot is empty).
  void Better(int item_id, int worn = 0);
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

// The host as the new-item tests use it: the role in scene 5 with a 40-cell bag, the automatic
// task off, the queues and the sent messages empty.
class NewItemTest : public NewItemHost {
 protected:
  void SetUp() override;
  // Puts the record in the bag, out of the queues, for a test that hands it on itself.
  void AddQuiet(int item_id, int64_t series);
  // Puts the record in the bag and has the controller examine it.
  void Offer(int item_id, int64_t series);
  void ClosePopups();
};
