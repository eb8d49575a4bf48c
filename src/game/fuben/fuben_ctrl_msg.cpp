// FubenCtrl's message table, its generic requests and handlers, the full-screen countdown line
// and the tower-defence finish timer.
#include <algorithm>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/fuben/fuben_view/material_fb_view.h"
#include "game/fuben/fuben_view/tafang_opt_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

MainuiView* Hud() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; }

template <class CS>
ProtocolRequest<CS>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

NodeRef& CountLineRef() {
  static NodeRef line;
  return line;
}

}  // namespace

// The table's order; the handlers that only log are filled by the dungeon stories.
void FubenCtrl::RegisterAllProtocols() {
  RegisterProtocol(&FubenCtrl::OnEnterFubenInit);
  RegisterProtocol(&FubenCtrl::OnFubenMonsterNum);
  RegisterProtocol(&FubenCtrl::OnFuBenEnterTimers);
  RegisterProtocol(&FubenCtrl::OnFastCompleteFuBenRet);
  RegisterProtocol(&FubenCtrl::OnForceCloseCommonLeftViewRet);
  RegisterProtocol(&FubenCtrl::OnFuBenEnterInfo);
  RegisterProtocol(&FubenCtrl::OnFuBenExit);
  RegisterProtocol(&FubenCtrl::OnIntoMaterialFBDataInfo);
  RegisterProtocol(&FubenCtrl::OnFuBenKillMonsterInfo);
  RegisterProtocol(&FubenCtrl::OnKillMonsterNum);
  RegisterProtocol(&FubenCtrl::OnSCCommonLeftViewInfo);
  RegisterProtocol(&FubenCtrl::OnWorldBossHurtInfo);
  RegisterProtocol(&FubenCtrl::OnFactionBattleList);
  RegisterProtocol(&FubenCtrl::OnXLHJRankList);
  RegisterProtocol(&FubenCtrl::OnShengYuRanking);
  RegisterProtocol(&FubenCtrl::OnSCAutomaticFighting);
  RegisterProtocol(&FubenCtrl::OnWityWarPlotInfo);
  RegisterProtocol(&FubenCtrl::OnSendTreasureLand);
  RegisterProtocol(&FubenCtrl::OnGetFengMoTaInfo);
  RegisterProtocol(&FubenCtrl::OnTreasureFbInfo);
  RegisterProtocol(&FubenCtrl::OnSCShowMarsStory);
  RegisterProtocol(&FubenCtrl::OnGuildSpeedRankInfo);
  RegisterProtocol(&FubenCtrl::OnGuildtreasureInfo);
  RegisterProtocol(&FubenCtrl::OnGuildDefenseInfo);
  RegisterProtocol(&FubenCtrl::OnGuardFuBenInfo);
  RegisterProtocol(&FubenCtrl::OnRideFuBenInfo);
  RegisterProtocol(&FubenCtrl::OnWingGodInfo);
  RegisterProtocol(&FubenCtrl::OnCreatorBattleRankInfo);
  RegisterProtocol(&FubenCtrl::OnBattleBossInfo);
  RegisterProtocol(&FubenCtrl::OnCreatorBattleHuiChengType);
  RegisterProtocol(&FubenCtrl::OnSCStoryIndexInfo);
  RegisterProtocol(&FubenCtrl::OnFkcRankInfo);
  RegisterProtocol(&FubenCtrl::OnFubenCountTime);
  RegisterProtocol(&FubenCtrl::OnTianYuLordsRankInfo);
  RegisterProtocol(&FubenCtrl::OnSCMergeAttackGuide);
  RegisterProtocol(&FubenCtrl::OnMountEquipFbDiceInfo);
  RegisterProtocol(&FubenCtrl::OnYuanshuBattleInfo);
  RegisterProtocol(&FubenCtrl::OnBabyHomeInfo);
}

// ---- requests ----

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
  if (timer_quest_ != 0 || !GlobalTimerQuest::Instance) return;
  const auto cfg = FubenData::FubenCfg();
  auto rows = cfg.find(FubenType::Tafang);
  if (rows == cfg.end() || rows->second.empty() || rows->second.front().finishTime <= 0) return;
  timer_quest_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        timer_quest_ = 0;
        if (!Instance) return;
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

// ---- the HUD's task tracker ----

void FubenCtrl::SetTaskFollow() {
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "task_other_data", ViewValue::Map({{"data", data->GetTaskData()}}));
}

void FubenCtrl::CloseTaskFollow() {
  data->InitFubenInfo();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
}

void FubenCtrl::TellTaskTracker() {
  if (MainuiView* hud = Hud())
    if (MainuiTask* task = hud->GetTask()) task->OnTaskChange();
}

// ---- handlers ----

void FubenCtrl::OnEnterFubenInit(const SCEnterFubenInit& msg) {
  // A finish timer left from another dungeon must not mark this one finished; the server's
  // updates of the running dungeon (the tower defence's experience) keep it.
  if (msg.fuben_id != data->GetFubenId()) CancelTafangTimer();
  data->SetFubenInfo(msg);
  SetTaskFollow();
  if (data->GetFubenType() == FubenType::Tafang) {
    // The dungeon starts: its scene's teaching and placing lists begin afresh.
    if (!tf_opt_view || !tf_opt_view->IsOpen()) {
      data->StartTafangScene();
      OpenTfOptView();
    }
    tf_opt_view->Flush();
  }
  fuben_left_view->Flush();
}

void FubenCtrl::OnFubenMonsterNum(const SCFubenMonsterNum& msg) {
  if (!data->IsInFuben()) return;
  data->SetFubenMonsterNum(msg);
  SetTaskFollow();
}

void FubenCtrl::OnKillMonsterNum(const SCKillMonsterNum& msg) {
  if (!data->IsInFuben()) return;
  data->SetKillMonsterNum(msg.kill_num);
  SetTaskFollow();
}

void FubenCtrl::OnFuBenKillMonsterInfo(const SCFuBenKillMonsterInfo& msg) {
  if (!fuben_left_view->IsOpen()) return;
  // The panel keeps the count it is handed and judges the pass from it.
  fuben_left_view->SetKillFubenMonsterNum(msg.kill_count);
  fuben_left_view->Flush(0, "JudgeFuBenIsPass");
}

void FubenCtrl::OnFuBenEnterInfo(const SCFuBenEnterInfo& msg) {
  data->SetFubenEnterInfo(msg.fuben_list);
  TellTaskTracker();
  fuben_left_view->Flush();
}

void FubenCtrl::OnFuBenEnterTimers(const SCFuBenEnterTimers& msg) {
  data->ChanegFubenrestTimesById(msg.fuben_id, msg.rest_times);
  TellTaskTracker();
}

void FubenCtrl::OnFastCompleteFuBenRet(const SCFastCompleteFuBenRet& msg) {
  data->ChanegFubenrestTimesById(msg.fuben_id, msg.rest_times);
  if (material_fb_view->IsOpen()) material_fb_view->UpdateFastCompleteView(msg.isFastCompleteFuBen);
}

void FubenCtrl::OnIntoMaterialFBDataInfo(const SCIntoMaterialFBDataInfo& msg) {
  if (MainuiView* hud = Hud()) {
    hud->ShowMainuiNormalView();
    hud->SetHideChatBtn();
  }
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (vm->IsOpen(ViewName::MaterialFbView)) vm->Close(ViewName::MaterialFbView);
  if (vm->IsOpen(ViewName::FuBenLeftView) || msg.fuben_id == kNoProgressPanelFubenId) return;
  if (GuildCtrl::Instance && GuildCtrl::Instance->data->IsActivityBossFubenId(msg.fuben_id)) return;
  if (BossCtrl::Instance && BossCtrl::Instance->data->IsZhuanShengBossMainTaskFuBen(msg.fuben_id)) return;
  std::shared_ptr<CommonLeftViewData> record = data->GetCommonLeftViewData();
  if (!record) return;
  record->viewType = msg.fuben_type;
  record->remainTime = msg.restTime;
  record->scTime = TimeService::DeviceWholeSeconds();
  vm->Open(ViewName::FuBenLeftView);
  vm->FlushView(ViewName::FuBenLeftView);
}

void FubenCtrl::OnFuBenExit(const SCFuBenExit&) {
  CancelTafangTimer();
  if (fuben_left_view->IsOpen()) fuben_left_view->CloseFubenVisible();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::FubenYuanshuBattle);
  CloseTfOptView();
  if (SdkManager::Instance) SdkManager::Instance->Log(sdkLog::QuitFuben);
  if (MainuiView* hud = Hud())
    if (MainuiSkillBar* bar = hud->GetSkillbar()) bar->SetHuaShenLv(0);
  CloseTaskFollow();
}

void FubenCtrl::OnBagChange(std::optional<int> item_id) {
  if (!item_id || *item_id != kSummonMageItemId || !ItemData::Instance) return;
  const int count = static_cast<int>(ItemData::Instance->GetItemNumInBagById(kSummonMageItemId));
  if (MainuiView* hud = Hud())
    if (MainUiIconbar* bar = hud->GetIconbar()) bar->SetExpFbSummonMageCount(count);
}

// ---- the full-screen countdown line ----

void FubenCtrl::OnFubenCountTime(const SCFubenCountTime& msg) {
  if (msg.count_time <= 0) {
    EndCountdown();
    return;
  }
  // A new count replaces the running one; the one tick keeps going.
  count_left_ = msg.count_time;
  if (count_tick_ == 0 && GlobalTimerQuest::Instance) count_tick_ = GlobalTimerQuest::AddRunQuest(&CountdownStep, 1);
  CountdownStep();
}

Node* FubenCtrl::CountdownLine() { return CountLineRef().get(); }

void FubenCtrl::CountdownStep() {
  if (count_left_ <= 0) {
    EndCountdown();
    return;
  }
  NodeRef& line = CountLineRef();
  if (!line && HandleRenderUnit) {
    auto rich = XUI::CreateRichText(HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() - 150, 500, 40);
    rich->setAnchorPoint({0.5f, 0.5f});
    line = NodeRef(HandleRenderUnit->AddUi(std::move(rich), 999, 999));
  }
  if (auto* rich = line.as<RichText>()) {
    const std::string text = Language::Instance ? Language::Instance->Format("Fuben", "fkcCountDownTime", count_left_)
                                                : std::to_string(count_left_);
    const C3b c = COLOR3B.ORANGE;
    RichTextUtil::ParseRichText(rich, text, 40, Color3B{c.r, c.g, c.b});
  }
  --count_left_;
}

void FubenCtrl::EndCountdown() {
  GlobalTimerQuest::CancelQuest(count_tick_);
  count_tick_ = 0;
  count_left_ = 0;
  NodeRef& line = CountLineRef();
  if (Node* n = line.get()) n->removeFromParent();
  line.reset();
}
