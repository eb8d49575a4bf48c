/*
 * Connects level changes, the claim message and the popup. A level change asks the model for an
 * unclaimed gift and may open the popup; the popup sends its claim through SendLevelGiftAward, and
 * the reply replaces the flags and closes it.
 */
#include "game/level_gift/level_gift_ctrl.h"

#include "game/common/view_def.h"
#include "game/level_gift/level_gift_view.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

LevelGiftCtrl::LevelGiftCtrl()
    : Singleton(this, "[LevelGiftCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<LevelGiftData>()),
      view_(std::make_unique<LevelGiftView>()) {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&LevelGiftCtrl::OnSCFetchLevelGiftSucc);
    RegisterProtocol<CSLevelGiftAward>();
  }
  Bind(OtherEventType::MIAN_ROLE_LEVEL_CHANGE, [this](int level) { OnLevelChange(level); });
}

LevelGiftCtrl::~LevelGiftCtrl() {
  // The view is torn down before the model because its item list is read from there.
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

void LevelGiftCtrl::SendLevelGiftAward() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSLevelGiftAward>().EncodeAndSend();
}

void LevelGiftCtrl::OnSCFetchLevelGiftSucc(const SCFetchLevelGiftSucc& msg) {
  // The flags are stored first, so code run by the closing already sees the new states.
  data->SetAwardFlag(msg.award_flag);
  if (view_ && view_->IsOpen()) view_->Close();
}

void LevelGiftCtrl::OnLevelChange(int level) {
  // A level with a gift still to claim brings the popup up, through the window manager so that
  // its gate still applies.
  if (data->GetAwardByLevel(level) && ViewManager::Instance) ViewManager::Instance->Open(ViewName::LevelGift);
}
