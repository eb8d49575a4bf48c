/*
 * Replaces both day counts with those of the newest gift message before flushing the main view, so
 * that whatever the flush reads is already the new state.
 */
#include "game/bai_piao_gift/bai_piao_gift_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/offer_state_msg.h"
#include "runtime/view/view_manager.h"

BaiPiaoGiftCtrl::BaiPiaoGiftCtrl() : Singleton(this, "[BaiPiaoGiftCtrl] attempt to create singleton twice!") {
  RegisterProtocol(&BaiPiaoGiftCtrl::OnBaiPiaoGiftInfo);
}

void BaiPiaoGiftCtrl::OnBaiPiaoGiftInfo(const SCBaiPiaoGiftInfo& msg) {
  data->info = BaiPiaoGiftData::Info{msg.buyDay, msg.getDay};
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
