/*
 * Turns role-attribute and worn-equipment changes into reminder recounts, window redraws and the
 * pop-up, and sends the two golden body requests. The constructor makes the windows first and then
 * subscribes; the destructor undoes this from the other end. Change handlers do not use the new
 * values they are given: the windows and the count read the role and equipment models again.
 * Replies to the requests come back through those same change handlers, so nothing here waits for
 * an answer.
 */
#include "game/golden_body/golden_body_ctrl.h"

#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/golden_body/golden_body_all_rro.h"
#include "game/golden_body/golden_body_tips_view.h"
#include "game/golden_body/golden_body_view.h"
#include "protocol/golden_body_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

namespace {

void Recount() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GoldenBody);
}

}  // namespace

// The model already exists when this body runs, because its member initialiser makes it, so the
// windows and the reminder check can use it from the start.
GoldenBodyCtrl::GoldenBodyCtrl() : Singleton(this, "[GoldenBodyCtrl] Attemp to create a singleton twice !") {
  view = std::make_unique<GoldenBodyView>();
  tips_view = std::make_unique<GoldenBodyTipsView>();
  all_attr_view = std::make_unique<GoldenBodyAllRro>();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([](const std::string& n) { return GetRemindNum(n); }, RemindName::GoldenBody);
    rm->SetRemindGroup(RemindGroupName::GoldenBodyGroup, {RemindName::GoldenBody});
  }
  // The callback is kept in a member because the destructor must hand the same pointer back to
  // UnNotifyAttrChange.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { OnRoleAttrChange(key); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_fn_);
  if (EquipData::Instance)
    equip_handle_ = EquipData::Instance->NotifyDataChangeCallBack(
        EquipData::SlotChangeFn([this](int slot, int64_t series) { OnEquipDataChange(slot, series); }));
}

// Both change callbacks capture this, so they are withdrawn before any window goes; a change
// arriving later would otherwise reach a destroyed controller.
GoldenBodyCtrl::~GoldenBodyCtrl() {
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  attr_fn_.reset();
  if (EquipData::Instance && equip_handle_) EquipData::Instance->UnNotifyDataChangeCallBack(equip_handle_);
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::GoldenBody);
  // The windows, then the model they read.
  for (XuiBaseView* v : {static_cast<XuiBaseView*>(view.get()), static_cast<XuiBaseView*>(tips_view.get()),
                         static_cast<XuiBaseView*>(all_attr_view.get())})
    if (v) v->DeleteMe();
  all_attr_view.reset();
  tips_view.reset();
  view.reset();
  data.reset();
}

void GoldenBodyCtrl::SendGoldenBodyReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSReqGoldenBodyInfo>().EncodeAndSend();
}

// Without a protocol pool the request is dropped silently. The series is set on the pooled message
// before it is encoded.
void GoldenBodyCtrl::SendGoldenBodyWearReq(int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGoldenBodyWearEquip>();
  req.series = series;
  req.EncodeAndSend();
}

int GoldenBodyCtrl::GetRemindNum(const std::string& remind_name) {
  return remind_name == RemindName::GoldenBody ? GoldenBodyData::GetGoldenBodyRemind() : 0;
}

void GoldenBodyCtrl::OnRoleAttrChange(OBJ_ATTR key) {
  switch (key) {
    case OBJ_ATTR::ACTOR_CIRCLE:
    case OBJ_ATTR::CREATURE_LEVEL:
      Recount();
      break;
    case OBJ_ATTR::ACTOR_CIRCLE_SOUL:
      // The flush waits while the tab is not shown.
      if (view) view->Flush(TabIndex::golden_body_up);
      Recount();
      break;
    case OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL:
      Recount();
      // The effect and the redraw are for an open window only, while the recount above runs either
      // way, since the reminder also matters when the window is closed.
      if (view && view->IsOpen()) {
        view->PlayUiEffect(kUpgradeEffect, kUpgradeEffectX, kUpgradeEffectY);
        view->Flush(TabIndex::golden_body_up);
      }
      break;
    default:
      break;
  }
}

void GoldenBodyCtrl::OnEquipDataChange(int slot, int64_t series) {
  (void)series;
  if (slot < 0) return;  // a whole-list reload names no position
  // An open window gets every named position, golden body or not: its handler updates the slot
  // only for a golden-body position but redraws the role and the bag in each case.
  if (view && view->IsOpen()) {
    view->Flush(TabIndex::golden_body_eq, "EquipDataChange", ViewValue::Map({{"position", ViewValue(slot)}}));
    return;
  }
  const EquipData* equip = EquipData::Instance;
  // A position that is now empty opens nothing, so taking a piece off while the window is closed
  // shows no pop-up.
  if (!tips_view || !equip || !GoldenBodyData::IsGoldenBodyPos(slot) || !equip->GetGridData(slot)) return;
  // Opening fills the cells and starts the count; the flush then carries the position to mark.
  tips_view->Open();
  tips_view->Flush(0, "EquipDataChange", ViewValue::Map({{"position", ViewValue(slot)}}));
}
