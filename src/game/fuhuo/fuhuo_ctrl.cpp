/*
 * Turns HP changes and server messages into calls on the revive dialog, and sends the player's
 * choice back as a request. Two independent inputs meet in the view: the HP fall opens it, while
 * the death notice fills in killer, time and kind. Both end in a flush with "all", so the later
 * one redraws with whatever is stored by then. The paid revive count kept here is read back by the
 * view when it prices the next revive.
 */
#include "game/fuhuo/fuhuo_ctrl.h"

#include "game/activity/activity_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuhuo/fuhuo_data.h"
#include "game/fuhuo/fuhuo_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "protocol/fuhuo_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"

namespace {

bool InCrossServer() { return LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer(); }

}  // namespace

FuhuoCtrl::FuhuoCtrl()
    : Singleton(this, "[FuhuoCtrl] Attemp to create a singleton twice !"),
      view_(std::make_unique<FuhuoView>()),
      data_(std::make_unique<FuhuoData>()) {
  // Without RoleData the handle stays 0, which the destructor reads as nothing to unregister.
  if (RoleData::Instance)
    attr_handle_ = RoleData::Instance->NotifyAttrChange(
        [this](OBJ_ATTR key, int64_t value, int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleRealive(); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnLoadingComplete(); });
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&FuhuoCtrl::OnFuhuoAck);
    RegisterProtocol(&FuhuoCtrl::OnSCPlaceReliveConsumeDouble);
    RegisterProtocol<CSFuhuoReq>();
  }
}

// The attribute callback captures this, so it is unregistered before the members it uses are
// destroyed.
FuhuoCtrl::~FuhuoCtrl() {
  if (RoleData::Instance && attr_handle_) RoleData::Instance->UnNotifyAttrChange(attr_handle_);
  if (view_) view_->DeleteMe();
  place_relive_consume_double = 0;
}

void FuhuoCtrl::SendFuhuoReq(int fuhuo_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFuhuoReq>();
  req.fuhuo_type = fuhuo_type;
  req.EncodeAndSend();
}

// During the camp battle activity its own countdown takes over and the dialog stays closed.
// Otherwise the "all" key is needed, because without it the view's flush updates only the price
// line.
void FuhuoCtrl::Open() {
  if (ActivityData::Instance && ActivityData::Instance->IsOnActivity(DAILY_ACTIVITY_TYPE::ZHEN_YING)) {
    ActivityData::ShowZhenyingFuhuoCountdown();
    return;
  }
  view_->Open();
  view_->Flush(0, "all");
}

void FuhuoCtrl::SetKillerName(const std::string& killer_name) { view_->SetKillerName(killer_name); }

const std::vector<ReliveCountRow>* FuhuoCtrl::GetFuHuoNumConfig() const {
  return ReliveConfig ? &ReliveConfig->placeReliveCount : nullptr;
}

int FuhuoCtrl::GetPlaceReliveNum() const {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 1;
  if (const auto* rows = GetFuHuoNumConfig()) {
    for (const ReliveCountRow& row : *rows) {
      // The first and last entries of openDay are an inclusive range, and the first matching row
      // wins: with openDay {1, 7}, day 5 returns that row's count.
      if (!row.openDay || row.openDay->empty()) continue;
      if (row.openDay->front() <= day && row.openDay->back() >= day) return row.count;
    }
  }
  return 100;
}

// The setters run before the flush because the redraw picks its layout and tip from the values
// they store. The cross boss check comes last and overrides a kind chosen by scene id.
void FuhuoCtrl::OnFuhuoAck(const SCFuhuoAck& msg) {
  view_->SetKillerName(msg.killer_name);
  view_->SetAutoFuhuoTime(msg.auto_fuhuo_time);
  FuhuoViewType type = FuhuoViewType::NormalFuhuo;
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (WarfareFieldCfg && scene_id == WarfareFieldCfg->sceneId) {
    type = FuhuoViewType::WarfareFuhuo;
  } else if (CampWarConfig && scene_id == CampWarConfig->sceneId) {
    type = FuhuoViewType::CampWarFuhuo;
  }
  if (CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->IsCrossKillBossFuBen()) type = FuhuoViewType::Kftm;
  view_->SetFuhuoType(type);
  view_->Flush(0, "all");
}

void FuhuoCtrl::OnSCPlaceReliveConsumeDouble(const SCPlaceReliveConsumeDouble& msg) {
  place_relive_consume_double = msg.place_relive_consume_double;
  // A count of 0 leaves one free revive; a count of 2 leaves none, so the dialog shows a price.
  view_->SetFreeFuhuoCount(place_relive_consume_double == 0 ? 1 : 0);
}

void FuhuoCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t new_value, int64_t old_value) {
  if (key != OBJ_ATTR::CREATURE_HP) return;
  // Any fall from a living value counts, a fall from exactly 1 HP included: otherwise the role
  // would lie dead without a choice until the server's own revive.
  if (old_value > 0 && new_value <= 0) {
    if (InCrossServer() && CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInKingBattleScene()) return;
    // A pending match is cancelled before the dialog opens.
    if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsMatching())
      CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME);
    Open();
  } else if (old_value == 0 && new_value > 0) {
    if (view_->IsOpen()) view_->Close();
    if (Scene::Instance)
      if (SceneObj* role = Scene::Instance->GetMainRole()) role->SetAttr("pet_obj_id", 0);
  }
}

void FuhuoCtrl::OnMainRoleRealive() {
  if (view_->IsOpen()) view_->Close();
}

void FuhuoCtrl::OnLoadingComplete() {
  // Covers a role that is already dead when its info arrives, where no HP fall would open the
  // dialog. The request goes through the view's click handler, so the kind stored there can still
  // replace the back-home choice.
  if (RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_HP) <= 0)
    view_->OnClickFuhuoBtn(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
}
