#include "game/explore/explore_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/explore_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

ExploreCtrl::ExploreCtrl() : Singleton(this, "[ExploreCtrl]:Attempt to create singleton twice!") {}

void ExploreCtrl::SendFirstPageDataReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSFirstPageDataReq>().EncodeAndSend();
}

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
