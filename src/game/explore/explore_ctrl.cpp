#include "game/explore/explore_ctrl.h"

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/explore/explore_tip.h"
#include "protocol/explore_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

ExploreCtrl::ExploreCtrl() : Singleton(this, "[ExploreCtrl]:Attempt to create singleton twice!") {
  explore_tip = std::make_unique<ExploreTip>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ExploreCtrl::OnWearHouseDataFrom);
    RegisterProtocol(&ExploreCtrl::OnMoveToBag);
  }
}

ExploreCtrl::~ExploreCtrl() {
  if (explore_tip) explore_tip->DeleteMe();
  explore_tip.reset();
}

void ExploreCtrl::SendFirstPageDataReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSFirstPageDataReq>().EncodeAndSend();
}

void ExploreCtrl::SendReturnWarehouseDataReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSReturnWarehouseDataReq>().EncodeAndSend();
}

void ExploreCtrl::SendMovetoBagReq(int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMovetoBagReq>();
  req.series = series;
  req.EncodeAndSend();
}

void ExploreCtrl::OnWearHouseDataFrom(const SCWearHouseDataFrom& msg) {
  data->SetWearHouseData(msg.storage_list);
  OnWarehouseChanged();
}

void ExploreCtrl::OnMoveToBag(const SCMoveToBag& msg) {
  const size_t taken = data->RemoveWearHouseItems(msg.item_list);
  if (taken < msg.item_list.size())
    DebugLog("[ExploreCtrl] ", msg.item_list.size() - taken, " moved item(s) were not in the warehouse");
  OnWarehouseChanged();
}

void ExploreCtrl::OnWarehouseChanged() {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->OnDrawWarehouseChanged();
}

void ExploreCtrl::OpenTips(std::vector<ExploreRewardItem> rewards) {
  if (!explore_tip) return;
  explore_tip->SetCloseAction([this, rewards] { FlyIntoHuntWindows(rewards); });
  explore_tip->SetData(std::move(rewards));
  explore_tip->Open();
}

void ExploreCtrl::FlyIntoHuntWindows(const std::vector<ExploreRewardItem>&) {}

void ExploreCtrl::OpenFirstExploreWindow() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  for (const char* name : {ViewName::Explore, ViewName::LingLongExplore, ViewName::LingLongExploreTwo}) {
    if (vm->CanShowUi(name).allowed) {
      vm->Open(name);
      return;
    }
  }
}
