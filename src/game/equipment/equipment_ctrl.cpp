#include "game/equipment/equipment_ctrl.h"

#include "base/log.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_data.h"
#include "protocol/bag_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// The decompose screens, in the order a refresh walks them: window, its decompose page, and the
// strengthen page a decompose reply also redraws (0: none).
struct DecomposeScreen {
  const char* view;
  int decompose_tab;
  int strengthen_tab;
};
constexpr DecomposeScreen kDecomposeScreens[] = {
    {ViewName::LunHui, TabIndex::equipment_lunhui_ronglian, 0},
    {ViewName::GodEquip, TabIndex::godequip_decompose, 0},
    {ViewName::Mounts, TabIndex::mounts_decompose_view, TabIndex::mounts_qianghua_view},
    {ViewName::WingNew, TabIndex::wing_decompose_view, TabIndex::wing_qianghua_view},
    {ViewName::GragonSoulDecomposeView, TabIndex::collect_decompose_view, 0},
    {ViewName::Military, TabIndex::military_decompose, 0},
    {ViewName::RuneDecomposeView, TabIndex::rune_decompose_view, 0},
    {ViewName::PetsView, TabIndex::pets_fenjie_view, 0},
};

void Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

}  // namespace

EquipmentCtrl::EquipmentCtrl() : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!") {
  // The workshop window and the rebirth window are made here with their features.
  appraisal_affirm_alert = std::make_unique<Alert>();

  equip_change_ = std::make_shared<EquipData::ChangeFn>([this](int, int64_t) { OnStoneEquipChange(); });
  if (EquipData::Instance) EquipData::Instance->NotifyDataChangeCallBack(equip_change_);
  bag_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> index, std::optional<int64_t> series,
             std::optional<int> reason) { OnBagChange(type, id, index, series, reason); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_change_);

  role_data_event = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  other_role_data_event = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t) { OtherRoleDataChangeCallback(key, value); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(role_data_event);
    RoleData::Instance->NotifyOtherAttrChange(other_role_data_event);
  }

  RegisterAllProtocols();
}

EquipmentCtrl::~EquipmentCtrl() {
  if (EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(equip_change_);
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(role_data_event);
    RoleData::Instance->UnNotifyOtherAttrChange(other_role_data_event);
  }
  if (appraisal_affirm_alert) appraisal_affirm_alert->DeleteMe();
}

// The workshop's handlers come with its requests.
void EquipmentCtrl::RegisterAllProtocols() {}

void EquipmentCtrl::SendCommonCompose(int type, int suit, int pos, int count) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMaterialyCompose>();
  req.composeType = type;
  req.composeSuit = suit;
  req.composePosIndex = pos;
  req.composeCount = count;
  req.EncodeAndSend();
}

void EquipmentCtrl::FlushEquipView(int tab, const std::string& key) {
  // The value every flush carries, built once: a bag change flushes three times.
  static const ViewValue kAll = ViewValue::List({"all"});
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Equipment, tab, key, kAll);
}

bool EquipmentCtrl::HasModel(const char* reaction) {
  if (EquipmentData::Instance) return true;
  if (!absent_logged_) {
    absent_logged_ = true;
    ErrorLog("[EquipmentCtrl] ", reaction, " before the workshop model exists: ignored");
  }
  return false;
}

// ---------------------------------------------------------------------------------- reactions

void EquipmentCtrl::OnStoneEquipChange() {
  if (!HasModel("worn equipment change")) return;
  FlushEquipView(TabIndex::equipment_compose, "all");
  FlushEquipView(TabIndex::equipment_appraisal, "equipment_change");
  FlushEquipView(TabIndex::equipment_washstone, "all");
}

void EquipmentCtrl::OnBagChange(int, std::optional<int> change_item_id, std::optional<int>, std::optional<int64_t>,
                                std::optional<int>) {
  if (!HasModel("bag change")) return;
  FlushEquipView(TabIndex::equipment_compose, "all");
  OnFlushStone();
  FlushEquipView(TabIndex::equipment_washstone, "wash_bag_change");
  // Only the changed item decides: a whole-list change names none and touches no soul key.
  if (change_item_id && ItemData::GetIsSpiritHorvruxes(*change_item_id)) {
    FlushEquipView(TabIndex::equipment_soul, "soul_bag_change");
    Recount(RemindName::EquipmentSoul);
  }
}

void EquipmentCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  switch (key) {
    case OBJ_ATTR::ACTOR_COIN:
    case OBJ_ATTR::ACTOR_BIND_COIN:
      if (!HasModel("coin change")) return;
      FlushEquipView(TabIndex::equipment_qianghua, "all");
      return;
    case OBJ_ATTR::CREATURE_LEVEL:
      if (!HasModel("level change")) return;
      Fire(OtherEventType::EQUIP_COMPOSE);
      return;
    case OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL:
      if (!HasModel("appearance change")) return;
      FlushEquipView(TabIndex::equipment_yuling, "all");
      return;
    default:
      return;
  }
}

void EquipmentCtrl::OtherRoleDataChangeCallback(OTHER_OBJ_ATTR key, int64_t) {
  const bool level = key == OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL;
  if (!level && key != OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP) return;
  if (!HasModel("rebuild change")) return;
  EquipmentData::Instance->SortRebuildCmdList();
  FlushEquipView(TabIndex::equipment_rebuild, "all");
  Recount(RemindName::EquipmentRebuild);
  if (!level || !ViewManager::Instance) return;
  // Only a window that has been built has a root to play on; before that nothing plays.
  auto* view = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::Equipment));
  if (view && view->GetRootNode()) view->PlayUiEffect(kRebuildLevelEffect, kRebuildLevelEffectX, kRebuildLevelEffectY);
}

// ---------------------------------------------------------------------------------- window flushes

void EquipmentCtrl::OnFlushStone() { FlushEquipView(TabIndex::equipment_wraithstone, "all"); }

void EquipmentCtrl::FluseEquipView() { FlushEquipView(TabIndex::equipment_wraithstone, "UpdateEquipView"); }

void EquipmentCtrl::OpenWraithstoneUpgrade(int type, int location, int trench, int total_number) {
  DebugLog("[EquipmentCtrl] gem upgrade hint ", type, " ", location, " ", trench, " ", total_number,
           ": the workshop has no gem tab to show it");
}

void EquipmentCtrl::FluseFeiShengUpgradeFaild() { FlushEquipView(TabIndex::equipment_qianghua, "feisheng_fail"); }

void EquipmentCtrl::SetWashChangeEquip(const ItemRecord&) { FlushEquipView(TabIndex::equipment_wash_change, "all"); }

void EquipmentCtrl::SetWashChangeEquipWearOff(const ItemRecord&, const ViewValue&) {
  FlushEquipView(TabIndex::equipment_wash_change, "all");
}

// ---------------------------------------------------------------------------------- decompose screens

void EquipmentCtrl::WalkDecomposeViews(bool after_reply) {
  if (!ViewManager::Instance) return;
  ViewManager& views = *ViewManager::Instance;
  for (const DecomposeScreen& s : kDecomposeScreens) {
    if (!views.IsOpen(s.view)) continue;
    views.FlushView(s.view, s.decompose_tab, "all");
    if (after_reply && s.strengthen_tab) views.FlushView(s.view, s.strengthen_tab, "flsuh_qianghua");
  }
}

void EquipmentCtrl::FlushDecomposeViews() {
  if (!HasModel("decompose refresh")) return;
  WalkDecomposeViews(false);
}

void EquipmentCtrl::OnInputEquipmentCtrl(const ItemRecord&) { FlushDecomposeViews(); }

void EquipmentCtrl::OnOutputEquipmentCtrl(const ItemRecord&) { FlushDecomposeViews(); }

// The one-key fill of the selection comes with the decompose model; the refresh is here.
void EquipmentCtrl::OnOnKeyInputEquipmentCtrl() { FlushDecomposeViews(); }

void EquipmentCtrl::OnDecomposeReply(int m_nResult) {
  if (m_nResult <= 0 || !HasModel("decompose reply")) return;
  WalkDecomposeViews(true);
}
