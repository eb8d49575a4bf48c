/*
 * Builds the track's model and two windows, then turns outside changes into redraws: listeners on
 * the role, the bag and the worn equipment, and three server messages, lead to a flush of the
 * window or tab concerned. When a message or a worn military piece brings new state, the model
 * takes it first and the flush follows. Requests leave through static senders, and the reminder
 * system asks for the command-token count through a checker registered at construction.
 */
#include "game/military/military_ctrl.h"

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/military/military_rank_shop_view.h"
#include "game/military/military_view.h"
#include "runtime/models/role_data.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

// Each outside model is tested before it is subscribed to; one that is absent now leaves its
// handle at 0 and sends no updates later, because nothing here subscribes again. The models must
// therefore exist before this object.
MilitaryCtrl::MilitaryCtrl() : Singleton(this, "[MilitaryCtrl] attempt to create singleton twice!") {
  view_ = std::make_unique<MilitaryView>();
  data = std::make_unique<MilitaryData>();
  rank_shop_view_ = std::make_unique<MilitaryRankShopView>();
  if (RoleData* role = RoleData::Instance) {
    other_attr_handle_ = role->NotifyOtherAttrChange([this](OTHER_OBJ_ATTR key, int64_t, int64_t) {
      if (key == OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL || key == OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE) rank_shop_view_->Flush();
    });
    attr_handle_ = role->NotifyAttrChange([this](OBJ_ATTR key, int64_t, int64_t) {
      if (key == OBJ_ATTR::ACTOR_BATTLE_POWER) view_->Flush(TabIndex::military_jin_jie);
    });
  }
  if (ItemData* items = ItemData::Instance) {
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          // The open window's costs and arrows read the bag: its two slot tabs redraw (once a
          // frame, however many changes come).
          if (view_ && view_->IsOpen()) view_->Flush(std::vector<int>{TabIndex::military_jin_jie, TabIndex::military_zeng_fu});
          // The open rank shop's second grade counts its prices and supplies in the bag.
          if (rank_shop_view_ && rank_shop_view_->IsOpen()) rank_shop_view_->Flush();
          // A whole-list change names no item: nothing to recount.
          if (!item_id || !MilitaryData::IsJunLingEqMaterials(*item_id) || !RemindManager::Instance) return;
          // Only a command-token material gets this far. The second name is answered by
          // GetRemindNum through the checker registered below; the first has no checker here.
          RemindManager::Instance->DoRemind(RemindName::CrossKingMilitaryView);
          RemindManager::Instance->DoRemind(RemindName::MilitaryJunLing);
        });
    bag_handle_ = items->NotifyDataChangeCallBack(bag_fn_);
  }
  if (EquipData* worn = EquipData::Instance)
    equip_handle_ = worn->NotifyDataChangeCallBack([this](int slot, int64_t, int) { OnEquipChange(slot); });
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MilitaryCtrl::OnSCMilitaryShopInfo);
    RegisterProtocol(&MilitaryCtrl::OnSCMilitaryZzLevelInfo);
    RegisterProtocol(&MilitaryCtrl::OnSCJunLingEqInfo);
  }
  if (RemindManager* rm = RemindManager::Instance)
    rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, RemindName::MilitaryJunLing);
}

MilitaryCtrl::~MilitaryCtrl() {
  // The checker captures this object and reads the model, so it is taken out before the model is
  // released.
  if (RemindManager* rm = RemindManager::Instance) rm->UnRegisterCheckRemind(RemindName::MilitaryJunLing);
  view_.reset();
  data.reset();
  rank_shop_view_.reset();
  // The role, bag and equipment listeners capture this object too. If one stayed registered, a
  // later change would call into a destroyed controller.
  if (RoleData* role = RoleData::Instance) {
    role->UnNotifyOtherAttrChange(other_attr_handle_);
    role->UnNotifyAttrChange(attr_handle_);
  }
  if (ItemData* items = ItemData::Instance) items->UnNotifyDataChangeCallBack(bag_handle_);
  if (EquipData* worn = EquipData::Instance) worn->UnNotifyDataChangeCallBack(equip_handle_);
}

// The request object belongs to the pool, so each field is written on every call, defaults
// included; a skipped one could carry over a value from an earlier send.
void MilitaryCtrl::SendCSMilitaryAllReq(int n_type, int n_index, int is_protect, int n_count) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMilitaryAllReq>();
  req.nType = n_type;
  req.nIndex = n_index;
  req.isProtect = is_protect;
  req.nCount = n_count;
  req.EncodeAndSend();
}

void MilitaryCtrl::SendCSJunLingReq(int n_type, int n_index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSJunLingEqReq>();
  req.nType = n_type;
  req.nIndex = n_index;
  req.EncodeAndSend();
}

int MilitaryCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name == RemindName::MilitaryJunLing) return data ? data->GetJunLingRemindNum() : 0;
  return 0;
}

void MilitaryCtrl::OnSCMilitaryShopInfo(const SCMilitaryShopInfo& msg) {
  data->SetMilitaryShopList(msg);
  rank_shop_view_->Flush();
}

void MilitaryCtrl::OnSCMilitaryZzLevelInfo(const SCMilitaryZzLevelInfo& msg) {
  data->SetMilitaryEfLvList(msg);
  view_->Flush(TabIndex::military_zeng_fu);
}

void MilitaryCtrl::OnSCJunLingEqInfo(const SCJunLingEqInfo& msg) {
  data->SetJunLIngDataList(msg.tJunLingEqList);
  view_->Flush(TabIndex::military_jun_ling);
  // Asked for after the store, so that the recount works from the new levels and not the previous
  // ones.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MilitaryJunLing);
}

// A slot of -1 passes the filter just as a military position does, and other positions are
// ignored. A change at itMilitaryWeaponPos + 3, which is slot 4, still rebuilds the whole list.
void MilitaryCtrl::OnEquipChange(int slot) {
  const bool military = slot >= EquipIndex::itMilitaryWeaponPos && slot <= EquipIndex::itMilitaryShoesPos;
  if (!military && slot != -1) return;
  // Both tabs show the slot list, so it is rebuilt before they are flushed.
  data->SetMilitaryGridData();
  view_->Flush(TabIndex::military_jin_jie);
  view_->Flush(TabIndex::military_zeng_fu);
}
