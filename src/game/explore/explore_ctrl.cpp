#include "game/explore/explore_ctrl.h"

#include "game/common/view_def.h"
#include "game/explore/explore_tip.h"
#include "protocol/explore_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

ExploreCtrl::ExploreCtrl() : Singleton(this, "[ExploreCtrl]:Attempt to create singleton twice!") {
  explore_tip = std::make_unique<ExploreTip>();
}

ExploreCtrl::~ExploreCtrl() {
  if (explore_tip) explore_tip->DeleteMe();
  explore_tip.reset();
}

void ExploreCtrl::SendFirstPageDataReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSFirstPageDataReq>().EncodeAndSend();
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
