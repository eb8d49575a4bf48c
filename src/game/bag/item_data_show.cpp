// ItemData: how other features show an item: drop priority and light pillar, the animated
// preview, the quick-buy lists and the content list of a gift or random box.
#include <cmath>

#include "config/core/config_global.h"
#include "config/server/dragon_equip_tables.h"
#include "config/server/item_show_tables.h"
#include "config/tables/client_tables.h"
#include "config/tables/effect_table.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/cloth/role_cloth_data.h"
#include "game/collection/collection_data.h"
#include "game/common/res_path.h"
#include "game/mars/mars_data.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/pets/pets_data.h"
#include "game/shop/shop_data.h"
#include "game/title/title_item_table.h"
#include "game/wing_new/wing_new_data.h"
#include "runtime/game_math.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

constexpr std::string_view kStand = "stand";
constexpr int kHuaShenEffect = 209;
constexpr int kSaintSwordItem = 8153;
constexpr int kMarsDir = GameMath::DirDown;  // MDirDown: the companion faces the player too

void SetAnim(InnerResConfig& r, const AnimRes& a) {
  r.anim_path = a.path;
  r.anim_name = a.name;
}

// Returns a pointer into the config table, not a copy; null means that the item has no adjustment.
const config_other::Placement* PlacementOf(int item_id) {
  auto it = Config.InnerEffectItemId.find(item_id);
  return it == Config.InnerEffectItemId.end() ? nullptr : &it->second;
}

// Folds a missing row and an empty showId into 0, which the callers treat as nothing to draw.
int FirstShowId(const RoleClothRow* row) { return row && !row->showId.empty() ? row->showId.front() : 0; }

// The flag tells a missing item from a row that merely holds default values.
std::pair<bool, config_other::InnerRes> InnerResOf(const KeyedRows<int32_t, config_other::InnerRes>& table,
                                                   int item_id) {
  auto it = table.find(item_id);
  if (it == table.end()) return {false, config_other::InnerRes{}};
  return {true, it->second};
}

}  // namespace

// The id is tested first, so a value of 0 or below is ranked as other whatever type comes with it.
// The type is taken from the caller and no config is read.
int ItemData::GetFallPriority(int item_id, int item_type) {
  if (item_id <= 0) return Fall_Priority_Type::other;
  return GetIsEquipType(item_type) ? Fall_Priority_Type::Equip : Fall_Priority_Type::Item;
}

bool ItemData::IsShowFallItemEffect(const ItemConfigRecord* row) {
  if (!row || row->dropEffect <= 0) return false;
  // The effect config is fetched on first use and kept. If it is not there yet, the next call
  // tries again.
  if (!effect_cfg_) effect_cfg_ = GetEffectConfig();
  if (!effect_cfg_) return false;
  const FallItemEffectConfig& cfg = effect_cfg_->FallItemEffectCfg;
  if (cfg.effectQuality.find(row->dropEffect) == cfg.effectQuality.end()) return false;
  bool passes = true;
  if (GetIsEquip(row)) {
    // The comparison needs a record, so one is made that carries just the id. Without EquipData
    // the equipment does not pass; items that are not equipment skip this step and keep passes
    // true.
    ItemRecord rec;
    rec.item_id = row->id;
    passes = EquipData::Instance && EquipData::Instance->GetIsBetterEquipByCompare(rec);
  }
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // The lowest shown quality depends on the days since the server opened, so it is kept together
  // with its day. A value stored on day 3 is used for later calls that day and worked out again on
  // day 4.
  if (!fall_item_eff_qua_show_ || fall_item_eff_qua_show_->openDay != day)
    fall_item_eff_qua_show_ = FallEffectThreshold{day, LowestShownPillarQuality(cfg, day)};
  return ShowsFallItemPillar(cfg, row->dropEffect, passes, fall_item_eff_qua_show_->quality);
}

std::pair<int, int> ItemData::GetSpecialEffectIdByItemID(int /*item_id*/) { return {0, 0}; }

bool ItemData::CanShowInnerResItemType(int type) {
  return type == ItemType::itFashionWeapon || type == ItemType::itFashionClothes || type == ItemType::itFootprint ||
         type == ItemType::itMountsItem || type == ItemType::itSkinItem;
}

std::pair<bool, config_other::InnerRes> ItemData::GetGodWeaponEquipResId(int item_id) {
  // The leading colons are needed: inside a member function plain Config would find ItemData's own
  // Config function, not the global tables.
  return InnerResOf(::Config.GodWeaponInnerRes, item_id);
}

std::pair<bool, config_other::InnerRes> ItemData::GetGodDressEquipResId(int item_id) {
  return InnerResOf(::Config.GodDressInnerRes, item_id);
}

// The placement is set as soon as a row matches, before its model is looked up, so a failed lookup
// leaves a placed record without an animation. The type rows come first, then the tests by table
// or id. Without an item id the default record is returned.
InnerResConfig ItemData::GetInnerResConfig(std::optional<int> item_id) {
  InnerResConfig r;
  if (!item_id) return r;
  const int id = *item_id;
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  const int down = GameMath::DirDown;
  const ItemConfigRecord* cfg = GetItemConfig(id);
  // With -1 an item without config passes over the type rows, but can still match by its fixed id
  // or receive an adjustment below.
  const int type = cfg ? cfg->type : -1;
  const RoleClothData* cloth = RoleClothData::Instance;
  auto place = [&r](double x, double y, double scale) {
    r.res_posx = x;
    r.res_posy = y;
    r.res_scale = scale;
  };
  // The first matching row fills the record.
  if (type == ItemType::itFashionClothes) {
    place(0, 10, 1);
    if (const RoleClothRow* row = cloth ? cloth->GetFahionItemCfgById(id) : nullptr) {
      // Clothes have one model per sex, indexed by it, so sex 0 takes the first. The cast turns a
      // negative value into a huge one, which the size check then rejects as well.
      if (static_cast<size_t>(sex) < row->showId.size())
        SetAnim(r, ResPath::GetRoleBigAnimPath(row->showId[static_cast<size_t>(sex)], kStand, down));
    }
  } else if (type == ItemType::itFashionWeapon) {
    place(80, -120, 1);
    // A weapon uses the first showId for both sexes; the sex goes into the path instead.
    if (int show = FirstShowId(cloth ? cloth->GetFahionItemCfgById(id) : nullptr))
      SetAnim(r, ResPath::GetWuqiBigAnimPath(show, kStand, down, sex));
  } else if (type == ItemType::itFootprint) {
    place(5, -100, 1);
    if (int show = FirstShowId(cloth ? cloth->GetFahionItemCfgById(id) : nullptr))
      SetAnim(r, ResPath::GetEffectUiAnimPath(show));
  } else if (type == ItemType::itSkinItem) {
    place(0, 0, 1);
    if (int show = FirstShowId(cloth ? cloth->GetSkinItemCfgById(id) : nullptr))
      SetAnim(r, ResPath::GetRoleBigAnimPath(show, kStand, down));
  } else if (type == ItemType::itMountsItem) {
    place(0, -170, 1);
    const RideConfigRow* mount = MountsCtrl::Instance ? MountsCtrl::Instance->GetData()->GetMagicDataByItemId(id) : nullptr;
    if (mount) {
      // A mount without a shape is looked up as shape 1. The scale that comes back is not used,
      // since this preview sets its own.
      auto [res_id, big, scale] = MountsData::GetIsMountChangeByJob(mount->shape.value_or(1));
      (void)scale;
      // A big model faces down and is reduced to 0.7; a mount without one shows its ordinary model
      // facing right at scale 1.
      if (big) {
        SetAnim(r, ResPath::GetMountBigAnimPath(res_id, kStand, down));
        r.res_scale = 0.7;
      } else {
        SetAnim(r, ResPath::GetMountAnimPath(res_id, kStand, GameMath::DirRight));
      }
    }
  } else if (GetIsMagicFeatherItem(id)) {
    place(5, -90, 0.8);
    if (const MagicWingRow* wing = WingNewData::Instance ? WingNewData::Instance->GetMagicWingByItemId(id) : nullptr)
      SetAnim(r, ResPath::GetChibangBigAnimPath(wing->wing_appr, kStand, down));
  } else if (GetIsTitleItem(id)) {
    place(0, -100, 1);
    if (NewTitlesItemId)
      if (auto it = NewTitlesItemId->find(id); it != NewTitlesItemId->end())
        SetAnim(r, ResPath::GetEffectUiAnimPath(it->second));
  } else if (GetIsMagicPetItem(id)) {
    place(0, 0, 1);
    if (PetsData::Instance)
      if (auto magic = PetsData::Instance->GetMagicPetsDataByItemID(id))
        if (auto model = PetsData::Instance->GetPetsShapeData(*magic))
          SetAnim(r, ResPath::GetMonsterBigAnimPath(*model, kStand, down));
  } else if (GetIsGragonSoulEffectEquip(id)) {
    place(0, 0, 1);
    // The index decides which kind of path the resource id belongs to, weapon or body. With any
    // other index no animation is set.
    const int index = CollectionData::GetGragonSoulEffectIndex(id);
    const int res = CollectionData::GetGragonSoulResId(index);
    if (index == DragonEquipModelEnumValues::WeaponIndex) SetAnim(r, ResPath::GetWuqiBigAnimPath(res, kStand, down, sex));
    else if (index == DragonEquipModelEnumValues::ClothIndex) SetAnim(r, ResPath::GetRoleBigAnimPath(res, kStand, down));
  } else if (GetIsMagicMarsItem(id)) {
    place(0, 0, 1);
    if (auto form = MarsData::GetMagicMarsDataByItemID(id)) {
      // A form can look like a role or like a monster. The role id then comes from the model row,
      // but the monster id from the form itself.
      const PetModelInfoRow model = MarsData::GetModelInfoByTagValue(form->tagValue);
      if (model.isRole) SetAnim(r, ResPath::GetRoleBigAnimPath(model.roleid, kStand, kMarsDir));
      else SetAnim(r, ResPath::GetMonsterBigAnimPath(form->modelID, kStand, kMarsDir));
    }
  } else if (GetIsHuaShen(id)) {
    place(0, 0, 1);
    SetAnim(r, ResPath::GetEffectUiAnimPath(kHuaShenEffect));
  } else if (id == kSaintSwordItem) {
    place(0, 0, 1);
    if (SaintSwordConfig) SetAnim(r, ResPath::GetWuqiBigAnimPath(SaintSwordConfig->nModelId, kStand, down, sex));
  } else if (GetIsKillEffect(id)) {
    place(0, 0, 1);
    if (cloth) SetAnim(r, ResPath::GetEffectAnimPath(cloth->GetShowKillEffectID(id)));
  }
  // The hand-kept adjustment, also for an item that matched no row.
  if (const config_other::Placement* adj = PlacementOf(id)) {
    // The offsets are added while the scale is replaced. A big mount at 0, -170 with scale 0.7 and
    // an adjustment of 10, 20 and scale 1 ends at 10, -150 with scale 1.
    r.res_posx += adj->x;
    r.res_posy += adj->y;
    r.res_scale = adj->scale;
  }
  return r;
}

const std::vector<ShopCfgRow>& ItemData::GetQuickBuyListByType(int kind) {
  // The function returns a reference, so the empty list for an unknown kind must outlive the call.
  static const std::vector<ShopCfgRow> kNone;
  // The lists of all kinds are built together on the first call, and later calls only look up
  // their kind.
  if (!quick_buy_list_) {
    quick_buy_list_.emplace();
    if (ShopData::Instance) {
      for (const ShopCfgRow& row : ShopData::Instance->GetShopCfg(ShopData::kMallShop, true)) {
        if (!row.quickBuyType) continue;
        ShopCfgRow copy = row;
        // The copy gets a single material, the item itself in the amount bought at once, so the
        // shop's own row stays unchanged.
        copy.materials = {{row.item, row.buyOnceCount}};
        (*quick_buy_list_)[*row.quickBuyType].push_back(std::move(copy));
      }
    }
  }
  auto it = quick_buy_list_->find(kind);
  return it == quick_buy_list_->end() ? kNone : it->second;
}

std::optional<std::vector<AwardEntry>> ItemData::GetShowListAttr(std::optional<int> item_id) {
  if (!item_id) return std::nullopt;
  // A gift's rewards win: the random table is consulted only for an id that is not a gift.
  if (const std::vector<AwardEntry>* gift = ItemGiftRewards(*item_id)) return *gift;
  // The index is built once and keeps, for each box id, only the first entry of its first group.
  // Rows where either is empty are left out, and emplace keeps the earlier row if an id occurs
  // twice.
  if (!randomItemList_) {
    randomItemList_.emplace();
    if (RandomItem)
      for (const RandomItemRow& row : *RandomItem)
        if (!row.randomCfg.empty() && !row.randomCfg.front().empty())
          randomItemList_->emplace(row.itmeId, row.randomCfg.front().front());
  }
  auto it = randomItemList_->find(*item_id);
  if (it == randomItemList_->end()) return std::nullopt;
  // A random box thus shows a list of exactly one entry, while an id found in neither source gives
  // no list at all.
  return std::vector<AwardEntry>{it->second};
}
