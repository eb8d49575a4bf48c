/*
 * Ties the heaven-treasure draw's server messages, bag changes and tip button to the model and its
 * two windows. A state message updates the model and asks for the data; the data message frees the
 * draw gate, refills the model, redraws, may start the particle flight and recounts the reminder.
 * Draws and recycles pass a gate on their way out, while data requests and claims are sent at
 * once. The reminder count doubles as a redraw signal: counting HeavenTreasure flushes both
 * windows.
 */
#include "game/heaven_treasure/heaven_treasure_ctrl.h"

#include <array>

#include "base/log.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "game/effect/effect_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_store_view.h"
#include "game/heaven_treasure/heaven_treasure_view.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "protocol/heaven_treasure_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

}  // namespace

// Registrations are made only when their service exists, and the two flags record which ones were
// made, so that the destructor undoes just those.
HeavenTreasureCtrl::HeavenTreasureCtrl()
    : Singleton(this, "[HeavenTreasureCtrl] Attemp to create a singleton twice !") {
  // The model is made first because GetRemindNum reads data without a null check and may be called
  // once the counter below is registered.
  data = std::make_unique<HeavenTreasureData>();
  view = std::make_unique<HeavenTreasureView>();
  store_view = std::make_unique<HeavenTreasureStoreView>();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, RemindName::HeavenTreasure);
    rm->AddRemindToGroup(RemindGroupName::HeavenTreasureGroup, RemindName::HeavenTreasure);
    remind_registered_ = true;
  }
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&HeavenTreasureCtrl::OnTreasureState);
    RegisterProtocol(&HeavenTreasureCtrl::OnTreasureData);
  }
  // Dropping the shared function ends the subscription with the controller.
  item_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChange(type, id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_change_);
  // The storage cell's tip takes the storage's heaven items out into the bag.
  if (ItemTipService::Instance) {
    ItemTipService::Instance->SetFromButtons(
        EquipTip::FROM_WHOLE_XUNBAO_BAG, {{"取出", [](const ViewValue&, const ViewValue&) {
                                            if (TreasureEvaluationCtrl::Instance)
                                              TreasureEvaluationCtrl::Instance->CSEvaluationStorageGet(
                                                  0, Evaluation_Storage::enASACHeavenTreasure);
                                          }}});
    tip_buttons_registered_ = true;
  }
}

// The reminder counter captures this and reads data, so it is unregistered, and the item
// subscription dropped, before the model goes.
HeavenTreasureCtrl::~HeavenTreasureCtrl() {
  if (tip_buttons_registered_ && ItemTipService::Instance)
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_WHOLE_XUNBAO_BAG, {});
  if (remind_registered_ && RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::HeavenTreasure);
  item_change_.reset();
  data.reset();
  if (view) view->DeleteMe();
  view.reset();
  if (store_view) store_view->DeleteMe();
  store_view.reset();
}

// Kind 1 goes through the gate because a draw spends items. Kinds 0 and 2 skip it, so a refresh or
// a claim is not held back by a draw still waiting for its answer.
void HeavenTreasureCtrl::CSTreasureReq(int actType, int index) {
  auto send = [actType, index] {
    if (!ProtocolPool::Instance) return;
    auto& req = ProtocolPool::Instance->GetProtocol<::CSTreasureReq>();
    req.nActType = actType;
    req.nIndex = index;
    req.EncodeAndSend();
  };
  if (actType == 1) draw_gate_.TrySend(send);
  else send();
}

// OnTreasureData frees only the draw gate. This one waits for the storage message, which this
// class does not handle, so it is reached through StoreGate().
void HeavenTreasureCtrl::CommonActivStoreRecycle(int type) {
  store_gate_.TrySend([type] {
    if (!ProtocolPool::Instance) return;
    auto& req = ProtocolPool::Instance->GetProtocol<::CSCommonActivStoreRecycle>();
    req.n_type = type;
    req.EncodeAndSend();
  });
}

// Answers 1 or 0, never a sum, and stops at the first reason found. Although const, it flushes
// both windows, so code run by those redraws must not recount this same name or the two would keep
// triggering each other.
int HeavenTreasureCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name != RemindName::HeavenTreasure) return 0;
  // Both windows follow every recount (merged into one delivery per frame).
  if (ViewManager::Instance) {
    ViewManager::Instance->FlushView(ViewName::HeavenTreasureView, 0, "all");
    ViewManager::Instance->FlushView(ViewName::HeavenTreasureStoreView, 0, "all");
  }
  // One draw item is enough to light the icon, whatever the draws cost.
  if (ItemData::Instance && ItemData::Instance->GetItemNumInBagById(HeavenTreasureData::CostItemId) > 0) return 1;
  // A row without a status counts as claimed here; the window still offers its claim.
  for (const HeavenTreasureAwardRow& row : data->GetAwardRows())
    if (row.count <= data->GetActorTotalCount() && row.status && *row.status != 2) return 1;
  if (TreasureEvaluationCtrl::Instance &&
      TreasureEvaluationCtrl::Instance->data->GetRemindNum(Evaluation_Storage::enASACHeavenTreasure) > 0)
    return 1;
  return 0;
}

// The model is updated before the icons are laid out again, since SetTreasureState decides whether
// the draw is open. The data is requested whether it is open or not.
void HeavenTreasureCtrl::OnTreasureState(const SCTreasureState& msg) {
  data->SetTreasureState(msg.endTime);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  CSTreasureReq(0, 0);
}

// The message must be stored before GetIsPlayEffect is asked, because that flag comes with it. The
// flag, not the arrival of the message, decides whether particles fly.
void HeavenTreasureCtrl::OnTreasureData(const SCTreasureData& msg) {
  draw_gate_.Answered();
  data->SetTreasureData(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::HeavenTreasureView, 0, "all");
  if (data->GetIsPlayEffect()) FlyDrawEffect();
  Recount(RemindName::HeavenTreasure);
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
  Recount(RemindName::HeavenTreasure);
}

// Button 1, 2 or 3 sends 1, 3 or 5 particles: index 2 reads element 1 of the array, which is 3.
// The range check matters because other draw pages store their index in the same scratch.
void HeavenTreasureCtrl::FlyDrawEffect() {
  constexpr std::array<int, 3> kParticles = {1, 3, 5};
  const int index = data->GetCurIndex();
  if (index < 1 || index > 3) {
    DebugLog("[HeavenTreasureCtrl] draw index ", index, " has no flight");
    return;
  }
  if (!EffectCtrl::Instance) return;
  const auto& [start, end] = data->GetXunbaoEffectPos();
  EffectCtrl::Instance->ShowTargetEffect(start, end, kParticles[static_cast<size_t>(index) - 1]);
}

// Recounts only when the draw item is added or changed. An absent id compares unequal to
// CostItemId, so a change that names no item is ignored as well.
void HeavenTreasureCtrl::OnItemChange(int change_type, std::optional<int> item_id) {
  if (change_type != ITEM_CHANGE_TYPE::ADD && change_type != ITEM_CHANGE_TYPE::CHANGE) return;
  if (item_id != HeavenTreasureData::CostItemId) return;
  Recount(RemindName::HeavenTreasure);
}
