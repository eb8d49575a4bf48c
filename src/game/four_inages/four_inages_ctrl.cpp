/*
 * Links the server's four-symbols levels, the bag and the worn equipment to the reminder and the
 * window. Level infos, item changes and equipment changes each end in a redraw of the tab and a
 * recount, and the recount comes back through GetRemind to the model. The constructor subscribes
 * once the model and the window exist; the destructor unsubscribes before it frees them.
 */
#include "game/four_inages/four_inages_ctrl.h"

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/four_inages/four_inages_view.h"
#include "protocol/four_inages_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

FourInagesCtrl::FourInagesCtrl() : Singleton(this, "[FourInagesCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<FourInagesData>();
  view = std::make_unique<FourInagesView>();
  RegisterAllProtocls();
  // The model must exist by now, since GetRemind reads data without a null check.
  RegisterRemind();
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnItemChangeCallBack(type, item_id);
      });
  // Nothing tries again later, so ItemData, EquipData and the event system must exist before this
  // controller, or their changes go unheard.
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  equip_fn_ = std::make_shared<EquipData::ChangeFn>([this](int, int64_t, int) { EquipmentDataChangeCallback(); });
  if (EquipData::Instance) EquipData::Instance->NotifyDataChangeCallBack(equip_fn_);
  if (GlobalEventSystem::Instance)
    item_equip_event_ =
        ScopedEvent(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [this] { EquipmentDataChangeCallback(); }));
}

FourInagesCtrl::~FourInagesCtrl() {
  // Subscriptions end first: their lambdas capture this and must not run while the members below
  // are torn down.
  item_equip_event_ = ScopedEvent();
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  if (EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(equip_fn_);
  bag_fn_.reset();
  equip_fn_.reset();
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::FourInages);
  // The window, then the model it reads.
  if (view) view->DeleteMe();
  view.reset();
  data.reset();
}

void FourInagesCtrl::RegisterAllProtocls() { RegisterProtocol(&FourInagesCtrl::OnSCFourInagesInfo); }

void FourInagesCtrl::RegisterRemind() const {
  if (RemindManager* rm = RemindManager::Instance) {
    // The lambda goes through Instance instead of capturing this, so it answers 0 when there is no
    // controller.
    rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemind(n) : 0; },
                            RemindName::FourInages);
    rm->SetRemindGroup(RemindGroupName::FourSymbolsGroup, {RemindName::FourInages});
  }
}

void FourInagesCtrl::SendCSFourInagesReq(std::optional<int> param_1) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFourInages>();
  // The message comes by reference from the pool, so the field is written on each call, as 0 too,
  // and no earlier value is sent.
  req.param_1 = param_1.value_or(0);
  req.EncodeAndSend();
}

void FourInagesCtrl::OnSCFourInagesInfo(const SCFourInagesInfo& protocol) {
  // 1. An upgrade: some system the old list knew stands higher now (the first info knows none).
  const std::vector<int32_t>& old = data->GetFourInagesLevelList();
  // This must be settled before the list is replaced, as the model keeps only one. Old levels 3, 2
  // against new 3, 3 stop at the second system; systems beyond the shorter list are not compared.
  bool upgrade = false;
  for (size_t i = 0; i < protocol.tLevelList.size() && i < old.size(); ++i)
    if (old[i] < protocol.tLevelList[i]) {
      upgrade = true;
      break;
    }
  // 2-3. Replace, redraw.
  data->SetFourInagesLevelList(protocol.tLevelList);
  FlushTab();
  // 4. The effect, on the open window only.
  if (upgrade && ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::FourInagesView))
    if (auto* window = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(ViewName::FourInagesView)))
      window->PlayUiEffect(kUpgradeEffect, kUpgradeEffectX, kUpgradeEffectY);
  // 5. Recount.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::FourInages);
}

int FourInagesCtrl::GetRemind(const std::string& remind_name) const {
  return remind_name == RemindName::FourInages ? data->GetFourInagesRemindNum() : 0;
}

void FourInagesCtrl::OnItemChangeCallBack(int change_type, std::optional<int> item_id) {
  if (change_type != ITEM_CHANGE_TYPE::ADD && change_type != ITEM_CHANGE_TYPE::CHANGE) return;
  // Keeps changes of unrelated items from causing a recount and a redraw.
  if (!item_id || !FourInagesData::IsFourInagesMaterials(*item_id)) return;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::FourInages);
  FlushTab();
}

void FourInagesCtrl::EquipmentDataChangeCallback() {
  FlushTab();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::FourInages);
}

void FourInagesCtrl::FlushTab() const {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::FourInagesView, TabIndex::four_inages_view, "all");
}
