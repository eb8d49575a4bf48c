/*
 * Connects the lucky turntable's model and windows to the server and the red dot. Construction
 * registers the red-dot check and the message handler; requests go out through one static sender,
 * with draws passing the gate first. Each answer is stored in the model before the window
 * concerned is told to refresh.
 */
#include "game/lucky_turntable/lucky_turntable_ctrl.h"

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/lucky_turntable/lucky_turntable_view.h"
#include "protocol/lucky_turntable_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

LuckyTurntableCtrl::LuckyTurntableCtrl()
    : Singleton(this, "[LuckyTurntableCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<LuckyTurntableData>()),
      view(std::make_unique<LuckyTurntableView>()),
      personalRecordView(std::make_unique<LuckyTurntableRecordView>()) {
  if (RemindManager::Instance) {
    // The check captures `this`, so the destructor has to unregister it before the controller goes
    // away.
    RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return GetRemindNum(); }, RemindName::LuckyTurntable);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::LuckyTurntableGroup, RemindName::LuckyTurntable);
  }
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&LuckyTurntableCtrl::OnSCLuckyTurntableInfo);
}

LuckyTurntableCtrl::~LuckyTurntableCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::LuckyTurntable);
  data.reset();
  view.reset();
  personalRecordView.reset();
}

void LuckyTurntableCtrl::LuckyTurntableReq(int reqType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSLuckyTurntableReq>();
  req.reqType = reqType;
  req.EncodeAndSend();
}

bool LuckyTurntableCtrl::SendDraw() {
  return draw_gate_.TrySend([] { LuckyTurntableReq(LuckyTurntableData::Draw); });
}

void LuckyTurntableCtrl::OnSCLuckyTurntableInfo(const SCLuckyTurntableInfo& msg) {
  if (!data) return;
  // A message without a kind counts as a state message.
  switch (msg.msgType.value_or(1)) {
    case 1: {
      // Compared before SetState overwrites the stored flag; afterwards the two would be equal and
      // no change would show.
      if (msg.openFlag != data->openFlag && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
      data->SetState(msg);
      // Only a state message reopens the gate; record lists arriving meanwhile leave a pending
      // draw blocked.
      draw_gate_.Answered();
      if (view) view->Flush(0, "turntable");
      // Comes after SetState because the count reads the new score and awardFlag.
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::LuckyTurntable);
      break;
    }
    case 2:
      data->serverRecord = msg.serverRecord;
      if (view) view->Flush(0, "server_record");
      break;
    case 3:
      data->personalRecord = msg.personalRecord;
      if (personalRecordView) {
        personalRecordView->SetRecords(data->personalRecord);
        personalRecordView->Open();
      }
      break;
    default:
      // msgType holds a value here, since an absent one took case 1.
      DebugLog("[LuckyTurntableCtrl] message kind ", *msg.msgType, " ignored");
      break;
  }
}
