// FubenCtrl's generic requests and the tower-defence finish timer.
#include "game/fuben/fuben_ctrl.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"

namespace {

// Sends the dungeon requests and keeps the single timer that marks a tower defence finished. Each
// sender takes its message from the protocol pool, fills the fields and sends it; without a pool,
// Request gives null and nothing is sent. TafangStartReq arms the timer, its callback marks the
// model finished, and CancelTafangTimer disarms it on leaving or on entering another dungeon.
template <class CS>
ProtocolRequest<CS>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

}  // namespace

void FubenCtrl::SendGuildTreasureReq() {
  if (auto* req = Request<CSGuildTreasureReq>()) req->EncodeAndSend();
}

void FubenCtrl::SendGuildDefenseReq() {
  if (auto* req = Request<CSGuildDefenseReq>()) req->EncodeAndSend();
}

void FubenCtrl::ExitMaterialFubenAsk(int fuben_id) {
  if (auto* req = Request<CSExitFubenAsk>()) {
    req->fuben_id = fuben_id;
    req->EncodeAndSend();
  }
}

void FubenCtrl::CSExitTszc() {
  // The leading :: picks the message type; inside this method the plain name would find the method
  // itself. CSCommonTimesRewardReq needs it too.
  if (auto* req = Request<::CSExitTszc>()) req->EncodeAndSend();
}

void FubenCtrl::OutFubenReq(int) { CancelTafangTimer(); }

void FubenCtrl::DrawFubenAwardAsk(int fuben_id, int draw_type) {
  if (auto* req = Request<CSDrawFubenAwardAsk>()) {
    req->fuben_id = fuben_id;
    req->draw_type = draw_type;
    req->EncodeAndSend();
  }
}

void FubenCtrl::RecMaterialFubenReward(int reward_type) {
  if (auto* req = Request<CSRecMaterialFubenReward>()) {
    req->reward_type = reward_type;
    req->EncodeAndSend();
  }
}

void FubenCtrl::RecFubenReward(int) {}

void FubenCtrl::OnFastCompleteFuBenReq(int fuben_id, int operatorType, int awardReat) {
  if (auto* req = Request<CSFastCompleteFuBenReq>()) {
    req->fuben_id = fuben_id;
    req->operatorType = operatorType;
    req->awardReat = awardReat;
    req->EncodeAndSend();
  }
}

void FubenCtrl::CSCommonTimesRewardReq(int nIndex, int nTimes) {
  if (auto* req = Request<::CSCommonTimesRewardReq>()) {
    req->n_index = nIndex;
    req->n_times = nTimes;
    req->EncodeAndSend();
  }
}

void FubenCtrl::SendCSFubenResultReq(int index) {
  if (auto* req = Request<CSFubenResultReq>()) {
    req->nIndex = index;
    req->EncodeAndSend();
  }
}

void FubenCtrl::TafangStartReq() {
  if (auto* req = Request<CSTafangStartReq>()) req->EncodeAndSend();
  // The request goes out on each call, but a pending timer keeps its first deadline: with a
  // finishTime of 600, a second start 100 later still ends at the original 600.
  if (timer_quest_ != 0 || !GlobalTimerQuest::Instance) return;
  // Kept in a local because rows points into it until the timer is armed.
  const auto cfg = FubenData::FubenCfg();
  auto rows = cfg.find(FubenType::Tafang);
  // The first tower-defence row supplies the delay; with no row or no positive time, no timer is
  // armed.
  if (rows == cfg.end() || rows->second.empty() || rows->second.front().finishTime <= 0) return;
  timer_quest_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        // Cleared first so a later start can arm again. The callback captures nothing and goes
        // through Instance, which may be gone by then.
        timer_quest_ = 0;
        if (!Instance) return;
        // The flag is set wherever the player is, but the tracker is refreshed only inside a
        // dungeon.
        Instance->data->is_finish = true;
        if (Instance->data->IsInFuben()) Instance->SetTaskFollow();
      },
      rows->second.front().finishTime);
}

void FubenCtrl::CancelTafangTimer() {
  GlobalTimerQuest::CancelQuest(timer_quest_);
  timer_quest_ = 0;
}

void FubenCtrl::GetFubenEnterInfo() {
  if (auto* req = Request<CSGetFubenEnterInfo>()) req->EncodeAndSend();
}

void FubenCtrl::SendComLeftViewBtnEvent(int viewType, int btnIndex) {
  if (auto* req = Request<CSComLeftViewOnClkBtn>()) {
    req->viewType = viewType;
    req->btnIndex = btnIndex;
    req->EncodeAndSend();
  }
}
