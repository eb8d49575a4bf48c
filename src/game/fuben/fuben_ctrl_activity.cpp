// FubenCtrl's activity part: the messages of the activity rankings and the dungeons with rules of
// their own (stored in the model and routed to the panel or dialog that shows them), the requests
// those panels send and the window operations they call. The server decides every rule; this
// only routes.
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/ranking_list/common_rank2.h"
#include "game/tips/tips_ctrl.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

// Gives the pool's request object for CS, or null while the pool does not exist. Each request
// method here tests the pointer, so a request made that early is dropped without a word to the
// caller. The object stays the pool's: callers write their fields, send it and never delete it.
template <class CS>
ProtocolRequest<CS>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

// For requests without fields to fill in: the message type alone tells the server what is asked.
template <class CS>
void SendEmpty() {
  if (auto* req = Request<CS>()) req->EncodeAndSend();
}

// Walks from the HUD controller to its view and then its task tracker, and stops at the first one
// that is missing. A message that arrives before the HUD is built is therefore still stored by its
// handler, just not shown. OnTaskChange gets no data, so the model has to be written before this
// call.
void TellTracker() {
  if (MainuiCtrl::Instance)
    if (MainuiView* hud = MainuiCtrl::Instance->GetView())
      if (MainuiTask* task = hud->GetTask()) task->OnTaskChange();
}

// The frame clock at arrival, the stamp the activity panels count the ranking's time from.
double FrameClock() { return Status::NowTime; }

}  // namespace

// ---- handlers ----

void FubenCtrl::OnWorldBossHurtInfo(const SCWorldBossHurtInfo& msg) {
  // The message is const, so the arrival time goes into a copy. It has to be set before the copy
  // is stored, because the panel counts from the stored record.
  SCWorldBossHurtInfo stamped = msg;
  stamped.scTime = FrameClock();
  data->SetWorldBossHurtData(stamped);
  // The ranking brings up its own panel: an open one is refreshed, a closed one is opened. Neither
  // call carries the record, so it must already be in the model here.
  if (act_boss_left_view->IsOpen()) act_boss_left_view->OnFlushData();
  else act_boss_left_view->OpenView();
}

// The camp-war, xi-ling and holy-land rankings go to the common panel's class-level ranking
// window, open panel or not.
void FubenCtrl::OnFactionBattleList(const SCFactionBattleList& msg) { CommonLeftView::OnOpenRankingList(msg); }
void FubenCtrl::OnXLHJRankList(const SCXLHJRankList& msg) { CommonLeftView::OnOpenXLHJRankingList(msg); }
void FubenCtrl::OnShengYuRanking(const SCShengYuRanking& msg) { CommonLeftView::OnOpenShengYuRankingList(msg); }

// Stores the record and nothing more; no window is told from here.
void FubenCtrl::OnSendTreasureLand(const SCSendTreasureLand& msg) { data->SetTreasureLandInfo(msg); }

void FubenCtrl::OnGetFengMoTaInfo(const SCGetFengMoTaInfo& msg) {
  // A dice result for a closed tower panel has nobody to roll it.
  if (fuben_left_feng_mo_ta->IsOpen()) fuben_left_feng_mo_ta->StartZhuangDong(msg.count, msg.interlayer);
}

void FubenCtrl::OnTreasureFbInfo(const SCTreasureFbInfo& msg) {
  ViewManager* vm = ViewManager::Instance;
  // Any value other than 1 means close. The return comes before the store, so the model keeps the
  // last record that was shown, and the item window below is not touched.
  if (msg.is_open_view != 1) {
    if (vm) vm->Close(ViewName::MibaoFuBenLeftView);
    return;
  }
  // Stored ahead of the open or flush below, since neither is handed the message.
  data->SetMibaoFuBenInfo(msg);
  if (vm) {
    if (!vm->IsOpen(ViewName::MibaoFuBenLeftView)) vm->Open(ViewName::MibaoFuBenLeftView);
    else vm->FlushView(ViewName::MibaoFuBenLeftView);
  }
  // This window is reached through the controller's own pointer, so it redraws even when there is
  // no ViewManager.
  if (mibao_fuben_showitem_view->IsOpen()) mibao_fuben_showitem_view->Flush(0);
}

// Stamped and stored like the world boss ranking, but no panel is opened or flushed here. The
// guild treasure and guild defence handlers below work the same way.
void FubenCtrl::OnGuildSpeedRankInfo(const SCGuildSpeedRankInfo& msg) {
  SCGuildSpeedRankInfo stamped = msg;
  stamped.scTime = FrameClock();
  data->SetGuildSpeedRankData(stamped);
}

void FubenCtrl::OnGuildtreasureInfo(const SCGuildtreasureInfo& msg) {
  SCGuildtreasureInfo stamped = msg;
  stamped.scTime = FrameClock();
  data->SetGuildTreasureRankData(stamped);
}

void FubenCtrl::OnGuildDefenseInfo(const SCGuildDefenseInfo& msg) {
  SCGuildDefenseInfo stamped = msg;
  stamped.scTime = FrameClock();
  data->SetGuildDefenseRankData(stamped);
}

// The trial window and the HUD's tracker both show this record, and neither receives it as an
// argument, so the store comes first. OnRideFuBenInfo keeps the same order.
void FubenCtrl::OnGuardFuBenInfo(const SCGuardFuBenInfo& msg) {
  data->SetGuardFuBenInfo(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::TrialFbView);
  TellTracker();
}

void FubenCtrl::OnRideFuBenInfo(const SCRideFuBenInfo& msg) {
  data->SetRideFuBenInfo(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::TrialFbView);
  TellTracker();
}

void FubenCtrl::OnWingGodInfo(const SCWingGodInfo& msg) {
  // The same card record goes to the model and to the card dialog. Without a TipsCtrl the model
  // still gets it, but no dialog appears.
  data->SetWingGodFuBenData(msg.tInfo);
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenFropCardTips(msg.tInfo);
}

void FubenCtrl::OnCreatorBattleRankInfo(const SCCreatorBattleRankInfo& msg) {
  // Two windows draw on this list and can be open together, so each is checked separately after
  // the store.
  data->SetCreatorBattleRankInfo(msg.tRankList);
  if (common_award_rank_view->IsOpen()) common_award_rank_view->Flush(0);
  if (creator_menber_list_view->IsOpen()) creator_menber_list_view->Flush(0);
}

// Turns the ranking into the table CommonRank2 draws: one row for each entry, its awards looked up
// by place, all sent with one "rank_data" flush. The list itself is not written to the model. An
// empty ranking still sends an empty table.
void FubenCtrl::OnFkcRankInfo(const SCFkcRankInfo& msg) {
  const std::vector<RankUpToAward>* reward_rows = nullptr;
  // Without the config the pointer stays null and the rows go out with empty award lists, so names
  // and scores still show.
  if (CrossExpeditionConfig) reward_rows = &CrossExpeditionConfig->SkyCityCfg.rankAwardCfg;
  ViewValue::Table rows;
  for (size_t i = 0; i < msg.info.size(); ++i) {
    // The place is the entry's position in the message, counted from 1, so the server's order is
    // the ranking order.
    const int place = static_cast<int>(i) + 1;
    // The first config row whose max reaches the place wins, so the rows must be in rising order
    // of max. With max values 1, 3 and 10, place 2 passes over the first row and takes the second,
    // while place 11 matches none and keeps an empty list.
    AwardList awards;
    if (reward_rows)
      for (const RankUpToAward& r : *reward_rows)
        if (r.max >= place) {
          awards = r.awards;
          break;
        }
    // Place, name and score are stored by position, the awards under their own key beside them.
    ViewValue row = ViewValue::List({place, msg.info[i].name, msg.info[i].jf});
    row.Set(std::string("awards"), ViewValue::Object(std::move(awards)));
    rows.emplace_back(ViewValue::Key(int64_t{place}), std::move(row));
  }
  // The window takes the rows only once it exists (it is made with the controller, so a ranking
  // before it is dropped).
  auto* rank = ViewManager::Instance ? dynamic_cast<CommonRank2*>(ViewManager::Instance->GetView(ViewName::CommonRank2))
                                     : nullptr;
  // The cast also gives null if the view registered under this name is of another class.
  if (!rank) return;
  const int view_type = data->GetCommonLeftViewData()->viewType;
  // The panel's view type is first mapped to the ranking's own view type, the same mapping
  // OnOpenPanel uses. The player's own place and score are looked up in the model under the mapped
  // type, not taken from this message.
  const int rank_view = FubenData::CommonBossChangeViewType(view_type);
  rank->SetRankMyRankingTitle(data->GetFkcMyRankData(rank_view), CommonRank2::MyScore{data->GetFkcMyRankJfData(rank_view).myHurt});
  rank->Flush(0, "rank_data", ViewValue::Map({{"data", ViewValue(std::move(rows))}}));
}

void FubenCtrl::OnTianYuLordsRankInfo(const SCTianYuLordsRankInfo& msg) {
  data->SetTianYuLordsRankInfo(msg);
  if (common_award_rank_view->IsOpen()) common_award_rank_view->Flush(0);
}

// ---- requests ----

void FubenCtrl::OpenFactionBattleList() { SendEmpty<CSFactionBattleList>(); }
void FubenCtrl::GetXiLingHuanJingRankInfo() { SendEmpty<CSGetXLHJRankInfo>(); }
void FubenCtrl::SendCSSendTreasureLand() { SendEmpty<::CSSendTreasureLand>(); }
void FubenCtrl::SendCSSendShengYuRanking() { SendEmpty<CSShengYuRankingReq>(); }
// The method has the same name as the message, so inside the class the plain name would find the
// method. The leading :: picks the message type; CSWingGodFubenCardReq and CSTianYuLordsReq need
// it for the same reason.
void FubenCtrl::CSReqFkcRank() { SendEmpty<::CSReqFkcRank>(); }
void FubenCtrl::SendCSGuardFuBenBuyCount() { SendEmpty<CSGuardFuBenBuyCount>(); }

void FubenCtrl::SendFengMoTaOp(int viewType, int btnIndex) {
  if (auto* req = Request<CSReqFengmoTaOp>()) {
    req->nType = viewType;
    req->nIndex = btnIndex;
    req->EncodeAndSend();
  }
}

void FubenCtrl::BuyExepMonster(int type, int index) {
  if (auto* req = Request<CSBuyExepFuBenReq>()) {
    req->type = type;
    req->index = index;
    req->EncodeAndSend();
  }
}

void FubenCtrl::SendCSMountEquipFbRollingDice(int ntype, int index) {
  if (auto* req = Request<CSMountEquipFbRollingDice>()) {
    req->ntype = ntype;
    req->index = index;
    req->EncodeAndSend();
  }
}

void FubenCtrl::CSWingGodFubenCardReq(int nType, int nIndex) {
  if (auto* req = Request<::CSWingGodFubenCardReq>()) {
    req->nType = nType;
    req->nIndex = nIndex;
    req->EncodeAndSend();
  }
}

void FubenCtrl::CSTianYuLordsReq(int nOperType, int nParm1) {
  if (auto* req = Request<::CSTianYuLordsReq>()) {
    req->n_type = nOperType;
    req->n_parm_1 = nParm1;
    req->EncodeAndSend();
  }
}

// Parameters the caller leaves out go to the server as 0.
void FubenCtrl::SendReqBabyHomeOperate(int nType, int nParam1, int nParam2) {
  if (auto* req = Request<CSReqBabyHomeOperate>()) {
    req->nType = nType;
    req->nParam1 = nParam1;
    req->nParam2 = nParam2;
    req->EncodeAndSend();
  }
}

// ---- window operations ----

void FubenCtrl::OpenAwardRank(std::optional<int> view_type, std::optional<int> tab_index) {
  // The view type is kept at class level and is set before Open, so the window finds it when it
  // comes up. An empty value is passed on as it is, not replaced by the current panel's type.
  CommonAwardRankView::SetData(view_type);
  common_award_rank_view->Open(tab_index.value_or(TabIndex::common_rank_1));
}

void FubenCtrl::OnOpenPanel(int link_type, int) {
  // Other link types are ignored, so a caller may pass on any link without checking it first.
  if (link_type != 902) return;
  OpenAwardRank(FubenData::CommonBossChangeViewType(data->GetCurViewType()), TabIndex::common_rank_2);
}

void FubenCtrl::OpenGetRewardView(std::optional<int> index, std::optional<std::vector<AwardEntry>> awards, int price) {
  // The data goes in before the window opens. The awards are taken by value and moved on, so the
  // window's copy does not depend on the caller's list.
  fuben_get_times_reward_view->SetRewardData(index, std::move(awards), price);
  fuben_get_times_reward_view->Open();
}

void FubenCtrl::ShowYanshuRank() {
  yuanshuBattleRank->Open();
  // Flushed on each call, so a window that is already on screen is redrawn too.
  yuanshuBattleRank->Flush(0);
}

void FubenCtrl::OpenFubenTopCutdown(int nTime) {
  // A countdown that comes while the panel is closed is dropped, not kept for the next opening.
  if (common_left_view->IsOpen()) common_left_view->StartTopTimeLeft(nTime);
}

void FubenCtrl::OpenMountEquipView() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MountEquipFBView);
}

void FubenCtrl::OpenTrialFBView(int fuben_id) { trial_fb_view->SetFuBenId(fuben_id); }

void FubenCtrl::OpenMibaoFubenShowitemView() {
  if (!mibao_fuben_showitem_view->IsOpen()) mibao_fuben_showitem_view->Open();
}

void FubenCtrl::CloseMibaoFubenShowitemView() { mibao_fuben_showitem_view->Close(); }

void FubenCtrl::SetOpenShowItemViewVisible(bool is_visible) {
  // The setting is not remembered: while the panel is closed the call has no effect on a later
  // opening.
  if (mibao_fuben_left_view->IsOpen()) mibao_fuben_left_view->SetOpenShowItemViewVisible(is_visible);
}

void FubenCtrl::OpenBabyHomeShopView() {
  if (!baby_home_shop_view->IsOpen()) baby_home_shop_view->Open();
}

bool FubenCtrl::IsCampWarBoss(int monster_id) {
  // Before the config is loaded every id gets false, so false does not prove that the monster is
  // an ordinary one.
  if (!CampWarConfig) return false;
  for (const CampWarBoss& b : CampWarConfig->refreshBoss.bossList)
    if (b.entityId == monster_id) return true;
  return false;
}

void FubenCtrl::OnSendInterrupt() {
  if (data->GetHuiChengType() == 1) CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_INTERRUPT, 0);
}

// ---- the dice board, the Yuanshu battle and the baby-home field ----

void FubenCtrl::OnMountEquipFbDiceInfo(const SCMountEquipFbDiceInfo& msg) {
  // The whole message travels inside the flush under "data". It is not stored in the model, and
  // the flush is sent without checking whether the board is open.
  mount_equip_fb_view->Flush(0, "Point", ViewValue::Map({{"data", ViewValue::Object(msg)}}));
}

void FubenCtrl::OnYuanshuBattleInfo(const SCYuanshuBattleInfo& msg) {
  // The player's own values replace the whole map, so no key of an earlier message survives. They
  // and the ranking rows below are set before the panel opens or flushes, as neither call carries
  // them.
  data->ys_battle_info = LooseMap{{"my_rank", LooseValue(msg.my_rank)},
                                  {"my_jifen", LooseValue(msg.my_jifen)},
                                  {"sy_time", LooseValue(msg.sy_time)}};
  data->ys_battle_rank = msg.rank;
  if (fubenYuanshuBattle->IsOpen()) fubenYuanshuBattle->Flush(0);
  else fubenYuanshuBattle->Open();
}

// Converts the typed records into the model's loose maps, stores all three parts, then settles
// whether the feed strip shows, and redraws last. The visibility steps read the stored feed list,
// so they cannot move above the setters.
void FubenCtrl::OnBabyHomeInfo(const SCBabyHomeInfo& msg) {
  std::vector<LooseMap> feeds;
  feeds.reserve(msg.tBabyFeedList.size());
  for (const MsgBabyFeedRecord& r : msg.tBabyFeedList) {
    LooseMap rec{{"nMonsterId", LooseValue(r.nMonsterId)}};
    // Without a maturity the animal counts as mature (the model reads a missing time as 0).
    if (r.nMatureTime) rec["nMatureTime"] = LooseValue(*r.nMatureTime);
    feeds.push_back(std::move(rec));
  }
  std::vector<LooseMap> fodders;
  fodders.reserve(msg.tBabyFodderList.size());
  for (const MsgBabyFodderRecord& r : msg.tBabyFodderList)
    fodders.push_back(LooseMap{{"id", LooseValue(r.id)}, {"num", LooseValue(r.num)}});
  data->SetBabyFeedList(std::move(feeds));
  data->SetBabyFodderList(std::move(fodders));
  data->SetBabyPastureLevel(msg.nBabyPastureLevel);

  // The strip is turned on only in the two field view types. SetBabyHomeFeedViewVisible does
  // nothing while the feed list is empty, so it can't hide a strip whose last animal has gone; the
  // check after it does that, whatever the view type.
  const int vt = data->GetCurViewType();
  if (vt == ViewType::BabyHouseField || vt == ViewType::BabyHouseField1) SetBabyHomeFeedViewVisible(true);
  // The strip shows only while an animal is in it.
  if (data->GetBabyFeedList().empty() && baby_home_feed_view->IsOpen()) baby_home_feed_view->SetVisible(false);
  // The strip, the shop and the common panel can be open at the same time, so each has its own
  // check, and closed ones are left alone.
  if (baby_home_feed_view->IsOpen()) baby_home_feed_view->Flush(0);
  if (baby_home_shop_view->IsOpen()) baby_home_shop_view->Flush(0);
  if (common_left_view->IsOpen()) common_left_view->Flush(0);
}
