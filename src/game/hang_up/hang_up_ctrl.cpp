/*
 * Sends the hang-up requests and writes the server's answers into the model. A request changes
 * nothing locally; the model moves only when an answer arrives. Handlers that change it finish
 * with ChangeState, because the setters they use leave the derived state as it was.
 */
#include "game/hang_up/hang_up_ctrl.h"

#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"

HangUpCtrl::HangUpCtrl() : Singleton(this, "[HangUpCtrl]:Attempt to create singleton twice!") {
  // Both singletons must exist before this constructor runs; otherwise no handler or request is
  // registered here.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&HangUpCtrl::OnSCStartHangUp);
    RegisterProtocol(&HangUpCtrl::OnSCStopHangUp);
    RegisterProtocol(&HangUpCtrl::OnSCShowRewadHangUp);
    RegisterProtocol(&HangUpCtrl::OnSCGetRewadHangUp);
    RegisterProtocol(&HangUpCtrl::OnSCGetLoginHangUp);
    RegisterProtocol<CSStartHangUp>();
    RegisterProtocol<CSStopHangUp>();
    RegisterProtocol<CSShowRewadHangUp>();
    RegisterProtocol<CSGetRewadHangUp>();
  }
}

HangUpCtrl::~HangUpCtrl() { data.reset(); }

void HangUpCtrl::StartHangUp(int area) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSStartHangUp>();
  req.act_id = area;
  req.EncodeAndSend();
}

void HangUpCtrl::StopHangUp() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSStopHangUp>().EncodeAndSend();
}

void HangUpCtrl::ShowRewardHangUp() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSShowRewadHangUp>().EncodeAndSend();
}

void HangUpCtrl::GetRewardHangUp() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSGetRewadHangUp>().EncodeAndSend();
}

void HangUpCtrl::OnSCStartHangUp(const SCStartHangUp& msg) {
  data->SetHangTime(msg.hangUpTime);
  // The area must be stored before ChangeState, which reads it to decide on the hanging-up state.
  data->SetNowHangUpId(msg.hangUpAreaId);
  data->ChangeState();
}

void HangUpCtrl::OnSCStopHangUp(const SCStopHangUp& /*msg*/) {
  // Area 0 lets ChangeState fall through to the reward flag: state 2 if a preview showed a reward,
  // else 0.
  data->SetNowHangUpId(0);
  data->ChangeState();
}

void HangUpCtrl::OnSCShowRewadHangUp(const SCShowRewadHangUp& msg) {
  data->SetShowReward(msg);
  data->ChangeState();
}

void HangUpCtrl::OnSCGetRewadHangUp(const SCGetRewadHangUp& /*msg*/) {
  // Clearing the flag also empties the reward list; while an area is still set, the state stays 1.
  data->SetIsHasReward(false);
  data->ChangeState();
}

// The login notice changes nothing: a role still hanging up gets its start again after it.
void HangUpCtrl::OnSCGetLoginHangUp(const SCGetLoginHangUp& /*msg*/) {}
