// The guide controller's new-item side: the intake of item changes, the quick-equip and compose
// queues with their frame steps, the show rules and the popups' close callbacks.
#include <algorithm>

#include "config/core/config_global.h"
#include "core/story_player.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "game/four_inages/four_inages_data.h"
#include "game/guide/compose_item_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/one_use_item_view.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/three_countries/three_countries_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "game/zhuang_sheng/zhuang_sheng_data.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

bool ViewIsOpen(const char* name) { return ViewManager::Instance && ViewManager::Instance->IsOpen(name); }

// Asks with a record that carries only the item id, so the answer does not depend on the data of
// one particular copy.
bool IsBetter(int item_id) {
  if (!EquipData::Instance) return false;
  ItemRecord only_id;
  only_id.item_id = item_id;
  return EquipData::Instance->GetIsBetterEquip(only_id).better;
}

// The shown recipe of the item when the bag (with a worn copy) holds enough for it.
std::optional<ShowComposeRow> ComposeRowMet(int item_id, const ItemConfigRecord*) {
  if (!EquipmentData::Instance || !ItemData::Instance) return std::nullopt;
  std::optional<ShowComposeRow> row = EquipmentData::Instance->GetIsShowCompose(item_id);
  if (!row) return std::nullopt;
  // A recipe needing 3 is met by 2 in the bag plus 1 counted from the body; with 1 and 1 it is
  // not.
  const int64_t owned = ItemData::Instance->GetItemNumInBagById(item_id) + EquipmentData::GetEquipFromBodyToCompose(item_id);
  if (row->count > owned) return std::nullopt;
  return row;
}

// KEY_USE_T's profession, else the item's first profession condition.
std::optional<int64_t> RequiredProf(const ItemConfigRecord& cfg) {
  // An entry in the table wins over the item's own conditions, which are read only when the id is
  // not listed there.
  auto it = Config.AutoUseItem.find(cfg.id);
  if (it != Config.AutoUseItem.end()) return it->second;
  if (cfg.conds)
    for (const ItemUseCond& c : *cfg.conds)
      if (c.cond == UseCondition::ucTransferJob) return c.value;
  return std::nullopt;
}

}  // namespace

void GuideCtrl::SubscribeItemChanges() {
  if (!ItemData::Instance) return;
  item_fn_ = std::make_shared<ItemChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t> series,
             std::optional<int> reason) { OnItemChange(type, id, cell, series, reason); });
  ItemData::Instance->NotifyDataChangeCallBack(item_fn_);
}

// Takes only additions and changes that carry both an item id and a series; the cell is ignored.
// Equipment that comes back to the bag because it was taken off is dropped first, so it is not
// offered again at once.
void GuideCtrl::OnItemChange(int change_type, std::optional<int> item_id, std::optional<int>,
                             std::optional<int64_t> series, std::optional<int> reason) {
  if (change_type != ITEM_CHANGE_TYPE::ADD && change_type != ITEM_CHANGE_TYPE::CHANGE) return;
  if (change_type == ITEM_CHANGE_TYPE::ADD && reason == ItemGetType::TakeOffItem) return;
  if (!item_id || !series) return;
  const int id = *item_id;
  const int64_t s = *series;
  // Runs before the duplicate test below, so an addition reaches the guide trigger even if its
  // series is already queued.
  if (change_type == ITEM_CHANGE_TYPE::ADD) FirstGetItemListen(id, s);
  // A series still waiting in the timed queue ends the handling here: the delay is not restarted,
  // and neither the immediate use nor the compose check runs again for it.
  if (std::find(tOpenEquipViewInfoList.begin(), tOpenEquipViewInfoList.end(), s) != tOpenEquipViewInfoList.end()) return;
  const ItemConfigRecord* cfg = ItemData::Config(id);
  if (cfg && !key_equip_view_open) {
    tOpenEquipViewInfoList.push_back(s);
    // Each newly queued series moves the due time: one queued at 10.0 and another at 10.4 are both
    // held until 11.4.
    nDelayOpenEquipViewTime = Status::NowTime + 1;
  } else {
    // Items without a config land here too; CanShowKeyEquipView turns them down later.
    new_equip_cfg[id] = s;
  }
  if (Config.GetItemUseItem.contains(id)) {
    if (cfg && cfg->type == ItemType::itSkillItem) {
      SkillCtrl::IsUseSkillBook(cfg);
    } else {
      // The series stays queued for the popup as well; if the use removes it from the bag,
      // CheckKeyEquipViewOpen finds no record and stops.
      BagCtrl::SendUseItem(s, 0, 1);
    }
  }
  // An item better than the worn one belongs to the quick-equip popup, so it is not offered as
  // compose material.
  if (!cfg || IsBetter(id)) return;
  if (!ComposeRowMet(id, cfg)) return;
  const auto same = [s](const ComposeCandidate& c) { return c.series == s; };
  if (std::any_of(tOpenComposeEquipViewInfoList.begin(), tOpenComposeEquipViewInfoList.end(), same)) return;
  if (compose_equip_view_open) {
    new_compose_equip_cfg.push_back({s, id});
  } else {
    tOpenComposeEquipViewInfoList.push_back({s, id});
  }
}

void GuideCtrl::ReQueueBagEquipment() {
  if (!ItemData::Instance) return;
  for (const auto& [cell, rec] : ItemData::Instance->GetBagItemDataList()) {
    if (!rec || !ItemData::GetIsEquip(rec->item_id)) continue;
    const int64_t s = rec->series;
    if (std::find(tOpenEquipViewInfoList.begin(), tOpenEquipViewInfoList.end(), s) != tOpenEquipViewInfoList.end()) continue;
    // Parked series are skipped too, otherwise the same item would be examined once at the popup's
    // close and again from the timed queue.
    if (std::any_of(new_equip_cfg.begin(), new_equip_cfg.end(), [s](const auto& e) { return e.second == s; })) continue;
    tOpenEquipViewInfoList.push_back(s);
  }
  nDelayOpenEquipViewTime = Status::NowTime + 1;
}

bool GuideCtrl::UpdateNewItemPopups(double now_time) {
  const bool npc_dialog = ViewIsOpen(ViewName::NpcDialog);
  // The due time stays set until the queue is empty, so three waiting series take three frames if
  // no popup opens between them. An open dialog or popup leaves both the queue and the due time as
  // they are, and the checks go on afterwards.
  if (nDelayOpenEquipViewTime > 0 && nDelayOpenEquipViewTime <= now_time && !key_equip_view_open) {
    if (!npc_dialog && !tOpenEquipViewInfoList.empty()) {
      const int64_t s = tOpenEquipViewInfoList.front();
      tOpenEquipViewInfoList.erase(tOpenEquipViewInfoList.begin());
      CheckKeyEquipViewOpen(s);
    }
    if (tOpenEquipViewInfoList.empty()) nDelayOpenEquipViewTime = 0;
  }
  if (!compose_equip_view_open) {
    // The compose popup stands under the compose window's name: while it shows, nothing more of
    // this frame.
    if (ViewIsOpen(ViewName::ComposeEquip)) return false;
    if (!npc_dialog && !tOpenComposeEquipViewInfoList.empty()) {
      const ComposeCandidate c = tOpenComposeEquipViewInfoList.front();
      tOpenComposeEquipViewInfoList.erase(tOpenComposeEquipViewInfoList.begin());
      CheckComposeEquipViewOpen(c);
    }
  } else if (!tOpenComposeEquipViewInfoList.empty()) {
    compose_equip_view_open = false;
  }
  return true;
}

void GuideCtrl::CheckKeyEquipViewOpen(int64_t series) {
  // The queue holds only series numbers, and the item may have been used or moved since, so the
  // record is looked up afresh and a missing one is dropped.
  const ItemRecord* in_bag = ItemData::Instance ? ItemData::Instance->GetItemInBagBySeries(series) : nullptr;
  if (!in_bag) return;
  const ItemRecord record = *in_bag;
  KeyEquipShow show = CanShowKeyEquipView(record);
  if (show.show) OpenKeyEquipView(record, show.config, std::move(show.worn), show.use_item);
}

// The order of the rules decides the result. Mount and wing gear is refused until its feature is
// open, then better equipment wins with the worn record for comparison, and only after that come
// the use offers.
KeyEquipShow GuideCtrl::CanShowKeyEquipView(const ItemRecord& record) const {
  const int id = record.item_id;
  const ItemConfigRecord* cfg = ItemData::Config(id);
  if (!cfg) return {};
  const BetterEquipResult better = EquipData::Instance ? EquipData::Instance->GetIsBetterEquip(record) : BetterEquipResult{};
  MountsData* mounts = MountsCtrl::Instance ? MountsCtrl::Instance->GetData() : nullptr;
  if (MountsData::GetRideEquipPosByItemId(id) > 0 && !(mounts && mounts->IsOpenRideEquip())) return {};
  if (WingNewData::GetWingEquipPosByItemId(id) > 0 && !(WingNewData::Instance && WingNewData::Instance->IsOpenWingEquip()))
    return {};
  if (ZhuanshengData::IsZhuanShengUse(id) > 0) return {};
  if (better.better) return {true, better.worn_config, better.worn, false};
  const KeyEquipShow use_offer{true, cfg, std::nullopt, true};
  if (KeyEquipView::IsHunshi(id)) return use_offer;
  // Skill items are passed on to the profession rules below instead of being offered here.
  if (KeyEquipView::IsKeyUseCommon(id) && cfg->type != ItemType::itSkillItem) return use_offer;
  const std::optional<int64_t> prof = RequiredProf(*cfg);
  // Blocks only the profession-based offers that follow; the two use offers above have already
  // returned.
  if (better.number_one) return {};
  const int64_t own = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
  if (prof && *prof == own) {
    if (KeyEquipView::IsDrugHeldBack(id)) return {};
    return use_offer;
  }
  // A skill item without a profession condition suits any role; one with a condition for another
  // profession gets no offer.
  if (!prof && cfg->type == ItemType::itSkillItem) return use_offer;
  return {};
}

void GuideCtrl::OpenKeyEquipView(const ItemRecord& record, const ItemConfigRecord* config, std::optional<ItemRecord> worn,
                                 bool use_item) {
  const int id = record.item_id;
  // Without VIP data this check is passed over, whereas three-countries equipment below is refused
  // when its data is absent.
  if (VipCtrl::Instance && VipCtrl::Instance->vip_data && !VipCtrl::Instance->vip_data->IsOpenKeyEquip(id)) return;
  if (ItemData::GetIsFourInagesItems(id) && !FourInagesData::CanWearEquip(id)) return;
  if (ItemData::IsThreeCountriesEquip(id)) {
    ThreeCountriesData* three = ThreeCountriesCtrl::Instance ? ThreeCountriesCtrl::Instance->data.get() : nullptr;
    if (!three || !three->IsCanWear(id)) return;
  }
  // Set only after every refusal, because KeyEquipViewCloseCallBack reads a flag that is still
  // false as a sign to try the next parked item.
  key_equip_view_open = true;
  if (key_equip_view_) key_equip_view_->SetData(record, config, std::move(worn), use_item);
}

void GuideCtrl::KeyEquipViewCloseCallBack() {
  key_equip_view_open = false;
  // Goes on until one parked item opens the popup or none is left. The map is sorted by item id,
  // so with 205 parked before 31, item 31 is examined first. Each entry is erased before its check
  // and is therefore tried once.
  while (!key_equip_view_open && !new_equip_cfg.empty()) {
    const int64_t s = new_equip_cfg.begin()->second;
    new_equip_cfg.erase(new_equip_cfg.begin());
    CheckKeyEquipViewOpen(s);
  }
}

void GuideCtrl::removeNewEquipCfg(int item_id) { new_equip_cfg.erase(item_id); }

void GuideCtrl::CheckComposeEquipViewOpen(const ComposeCandidate& candidate) {
  const ItemConfigRecord* cfg = ItemData::Config(candidate.itemId);
  const std::optional<ShowComposeRow> row = ComposeRowMet(candidate.itemId, cfg);
  // The conditions are tested again because the bag or the worn equipment may have changed while
  // the candidate waited. A candidate that fails is dropped, not queued again.
  if (!row || IsBetter(candidate.itemId) || compose_equip_view_open) return;
  compose_equip_view_open = true;
  const ItemRecord* first = ItemData::Instance ? ItemData::Instance->GetItem(candidate.itemId) : nullptr;
  if (compose_item_view_)
    compose_item_view_->SetData(first ? std::optional<ItemRecord>(*first) : std::nullopt, cfg, *row);
}

void GuideCtrl::ComposeItemViewCloseCallBack() {
  compose_equip_view_open = false;
  // Works like the quick-equip callback, but in order of arrival, since the parked candidates are
  // a list.
  while (!compose_equip_view_open && !new_compose_equip_cfg.empty()) {
    const ComposeCandidate c = new_compose_equip_cfg.front();
    removeComposeEquipCfg(1);
    CheckComposeEquipViewOpen(c);
  }
}

void GuideCtrl::removeComposeEquipCfg(size_t position) {
  // With three entries, positions 1 to 3 are valid and 2 erases index 1; 0 and 4 change nothing.
  if (position < 1 || position > new_compose_equip_cfg.size()) return;
  new_compose_equip_cfg.erase(new_compose_equip_cfg.begin() + static_cast<std::ptrdiff_t>(position - 1));
}

void GuideCtrl::OpenSpecialUseItem(const ItemRecord& record) {
  // The record is handed over before the window is opened, so the view already has its item when
  // it shows.
  if (special_use_item_) special_use_item_->SetData(record);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SpecialUseItem);
}
