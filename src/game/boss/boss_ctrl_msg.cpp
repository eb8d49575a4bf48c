// BossCtrl's message table, its requests and its handlers of the boss scenes' messages.
#include "game/boss/boss_ctrl.h"

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/boss_bounty/boss_bounty_data.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/scene/main_role.h"
#include "game/time/time_ctrl.h"
#include "protocol/boss_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace {

// Takes the reusable request of its class, lets `fill` set it and sends it.
template <class Req, class Fill>
void Send(Fill fill) {
  // Without a pool the request is dropped silently.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<Req>();
  // Filling comes before encoding, so what the callback writes is what goes out.
  fill(req);
  req.EncodeAndSend();
}

// Gives a popup its parameter, opening it first when it is closed, and redraws it.
// The parameter is in place before the opening, so a layout built during it reads this result.
void OpenWith(XuiBaseView& popup, const ViewValue& param, bool flush = true) {
  popup.SetViewParam(param);
  if (!popup.IsOpen()) popup.Open();
  // The kill record callers pass false, so for them the parameter and, on a closed popup, the
  // opening are all that happens here.
  if (flush) popup.Flush();
}

// One parameter form for the shen shou, shan hai, treasure and history records, which all share
// bossKillRecordView.
ViewValue KillRecord(const std::vector<MsgBossKillRecord>& records) { return ViewValue::Object(records); }

bool MainRoleGuildHelping() {
  if (!Scene::Instance) return false;
  // A missing role, or one that is not a MainRole, gives a null pointer and counts as not helping.
  const auto* role = dynamic_cast<const MainRole*>(Scene::Instance->GetMainRole());
  return role && role->IsGuildHelping();
}

}  // namespace

// The requests first, then the handled messages.
void BossCtrl::RegisterAllProtocols() {
  // This form names a request class and has no handler. A new request needs its line here as well
  // as a Req function below.
  RegisterProtocol<CSWildBossReq>();
  RegisterProtocol<CSPersonalBossReq>();
  RegisterProtocol<CSShanHaiBossReq>();
  RegisterProtocol<CSWorldBossReq>();
  RegisterProtocol<CSShenShouBossReq>();
  RegisterProtocol<CSWorldBossBackReq>();
  RegisterProtocol<CSTreasureBossReq>();
  RegisterProtocol<CSCrossBossReq>();
  RegisterProtocol<CSHistoryBossReq>();
  RegisterProtocol<CSZhuanShengBossReq>();
  // This form takes the handler alone; its parameter type tells which message it belongs to.
  RegisterProtocol(&BossCtrl::OnSCPersonalBossInfo);
  RegisterProtocol(&BossCtrl::OnSCWildBossBossCountInfo);
  RegisterProtocol(&BossCtrl::OnSCPersonalBossRefreshInfo);
  RegisterProtocol(&BossCtrl::OnSCShanHaiBossCountInfo);
  RegisterProtocol(&BossCtrl::OnSCShanHaiBossInfo);
  RegisterProtocol(&BossCtrl::OnSCWorldBossInfo);
  RegisterProtocol(&BossCtrl::OnSCPersonalBossFirstEnterInfo);
  RegisterProtocol(&BossCtrl::OnSCShenShouBossInfo);
  RegisterProtocol(&BossCtrl::OnSCShanHaiBossKillRecord);
  RegisterProtocol(&BossCtrl::OnSCTreasureBossInfo);
  RegisterProtocol(&BossCtrl::OnSCTreasureBossKillRecord);
  RegisterProtocol(&BossCtrl::OnSCFuBenBossReward);
  RegisterProtocol(&BossCtrl::OnSCQunXiongBossInfo);
  RegisterProtocol(&BossCtrl::OnSCCrossBossInfo);
  RegisterProtocol(&BossCtrl::OnSCHistoryBossInfo);
  RegisterProtocol(&BossCtrl::OnSCZhuanShengBossInfo);
}

// ---------------------------------------------------------------------------------- requests

void BossCtrl::ReqWildBossInfo(int op_type, int param1, int param2) {
  // Every parameter is written on each send, defaults included. The request object is reused, so a
  // value left out here could carry over from an earlier call.
  Send<CSWildBossReq>([&](CSWildBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqPersonalBossInfo(int op_type, int param1) {
  Send<CSPersonalBossReq>([&](CSPersonalBossReq& r) { r.opType = op_type, r.param1 = param1; });
}
void BossCtrl::ReqShanHaiBossInfo(int op_type, int param1, int param2) {
  Send<CSShanHaiBossReq>([&](CSShanHaiBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqWorldBossInfo(int op_type, int param1, int param2) {
  Send<CSWorldBossReq>([&](CSWorldBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqShenShouBossInfo(int op_type, int param1, int param2) {
  Send<CSShenShouBossReq>([&](CSShenShouBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
// The request has no fields to set, so the callback is empty.
void BossCtrl::ReqWorldBossBack() { Send<CSWorldBossBackReq>([](CSWorldBossBackReq&) {}); }
void BossCtrl::ReqTreasureBossInfo(int op_type, int param) {
  // A caller that gives only the operation, such as the role's arrival, sends param 1 and not 0.
  Send<CSTreasureBossReq>([&](CSTreasureBossReq& r) { r.opType = op_type, r.param = param; });
}
void BossCtrl::ReqCrossBossInfo(int op_type, int param, int param2) {
  Send<CSCrossBossReq>([&](CSCrossBossReq& r) { r.opType = op_type, r.param = param, r.param2 = param2; });
}
void BossCtrl::ReqHistoryBossInfo(int op_type, int param, int param2) {
  // The first parameter goes into param1 here, while the cross-boss request calls that field
  // param.
  Send<CSHistoryBossReq>([&](CSHistoryBossReq& r) { r.opType = op_type, r.param1 = param, r.param2 = param2; });
}
void BossCtrl::ReqZhuanShengBossEnter(int op_type, int param1) {
  Send<CSZhuanShengBossReq>([&](CSZhuanShengBossReq& r) { r.opType = op_type, r.param1 = param1; });
}

// ---------------------------------------------------------------------------------- handlers

void BossCtrl::OnSCPersonalBossInfo(const SCPersonalBossInfo& msg) {
  // As in the handlers below, the model is written before the flush and the recount, since both
  // read it.
  data->personalBossEnterCount = msg.enterCount;
  data->personalBossBuyCount = msg.buyCount;
  data->todayKillWingBoss = msg.todayKillWingBoss;
  data->todayKillYueLingBoss = msg.todayKillYueLingBoss;
  FlushTab(TabIndex::boss_personal);
  Recount();
}

void BossCtrl::OnSCWildBossBossCountInfo(const SCWildBossBossCountInfo& msg) {
  data->wildBossCountList = msg.bossCountList;
  // Only the tab is redrawn; wild boss counts do not start a recount here.
  FlushTab(TabIndex::boss_wild);
}

void BossCtrl::OnSCPersonalBossRefreshInfo(const SCPersonalBossRefreshInfo& msg) {
  // The whole list is replaced, so times missing from the message do not survive.
  data->personalBossRefreshTimeList = msg.refreshTimestamp;
  FlushTab(TabIndex::boss_personal);
}

// Only stored: this message neither redraws the tab nor recounts, unlike type 1 of the next
// handler.
void BossCtrl::OnSCShanHaiBossCountInfo(const SCShanHaiBossCountInfo& msg) { data->shanHaiBossCountList = msg.bossCountList; }

void BossCtrl::OnSCShanHaiBossInfo(const SCShanHaiBossInfo& msg) {
  // Type 1 is the player's own state and replaces all three values at once; type 2 leaves the
  // model alone and only feeds the countdown popup.
  if (msg.msgType == 1) {
    data->shanHaiBossInfo = ShanHaiBossInfo{msg.killCount, msg.recoverTime, msg.recoverCount};
    FlushTab(TabIndex::boss_shanhai);
    Recount();
  } else if (msg.msgType == 2) {
    // The rewards and the total time come from the model by boss index, and only the current time
    // comes from the message.
    OpenWith(*bossCountdownView, ViewValue::Map({{"reward", ViewValue::Object(data->GetShanHaiBossRewardNormal(msg.bossIndex))},
                                                {"totalTime", data->GetShanHaiBossKillTime()},
                                                {"curTime", msg.time}}));
  } else {
    DebugLog("[BossCtrl] SCShanHaiBossInfo of an unknown msgType ", msg.msgType);
  }
}

void BossCtrl::OnSCWorldBossInfo(const SCWorldBossInfo& msg) {
  // Checked before the model is touched, so an unknown type neither changes stored data nor
  // reaches the reincarnation controller.
  if (msg.msgType < 1 || msg.msgType > 4) {
    DebugLog("[BossCtrl] SCWorldBossInfo of an unknown msgType ", msg.msgType);
    return;
  }
  // Stored ahead of the switch because type 3 reads its numbers back from the model.
  data->SetWorldBossInfo(msg);
  switch (msg.msgType) {
    case 1: FlushTab(TabIndex::boss_world); break;
    // Type 2 changes the reminder only, without a flush of the world tab from here.
    case 2: Recount(); break;
    case 3:
      // A player who is helping the guild gets no result popup. If the scene or the role is
      // missing, the popup does open.
      if (!MainRoleGuildHelping()) {
        const auto [kill, take] = data->GetWorldBossTakeNum();
        OpenWith(*worldBossResultView, ViewValue::Map({{"killNum", kill}, {"takeNum", take}}));
      }
      break;
    case 4:
      // Type 4 belongs to the panel inside the dungeon, which FubenCtrl owns.
      if (FubenCtrl::Instance) FubenCtrl::Instance->FlushWorldBossLeftView();
      break;
    default: break;
  }
  // All four known types are passed on, after this controller has stored and shown them.
  if (ReincarnationCtrl::Instance) ReincarnationCtrl::Instance->OnSCZSBossInfo(msg);
}

void BossCtrl::OnSCPersonalBossFirstEnterInfo(const SCPersonalBossFirstEnterInfo& msg) {
  // Kept for later readers; nothing is redrawn.
  data->personalFirstEnterInfo = msg.flagList;
}

void BossCtrl::OnSCShenShouBossInfo(const SCShenShouBossInfo& msg) {
  // Types 1 to 7 are known; the check comes first so that others leave the model unchanged.
  if (msg.msgType < 1 || msg.msgType > 7) {
    DebugLog("[BossCtrl] SCShenShouBossInfo of an unknown msgType ", msg.msgType);
    return;
  }
  data->SetShenShouBossInfo(msg);
  switch (msg.msgType) {
    // These three types share one tab, so they end in the same redraw.
    case 1:
    case 2:
    case 5: FlushTab(TabIndex::boss_shenshou); break;
    // Types 3 and 4 hand the popup its data straight from the message instead of having it read
    // the model.
    case 3: OpenWith(*shenShouBossTipsView, ViewValue::Object(msg.popupInfo)); break;
    case 4: OpenWith(*shenShouBossResultView, ViewValue::Object(msg.rewardIndex)); break;
    case 6:
      if (FubenCtrl::Instance) FubenCtrl::Instance->FlushShenShouBossLeftView();
      break;
    // The record list is the popup's parameter, so no extra flush is asked for.
    case 7: OpenWith(*bossKillRecordView, KillRecord(msg.killBossRecord), false); break;
    default: break;
  }
  // Reached by each of the seven types, including those that only open a popup.
  Recount();
}

void BossCtrl::OnSCShanHaiBossKillRecord(const SCShanHaiBossKillRecord& msg) {
  // Not stored in the model: the list lives only as the popup's parameter.
  OpenWith(*bossKillRecordView, KillRecord(msg.killBossRecord), false);
}

void BossCtrl::OnSCTreasureBossInfo(const SCTreasureBossInfo& msg) {
  // Replaces the whole list, then redraws the tab and recounts, as the reminder depends on it.
  data->treasureBossInfo = msg.bossList;
  FlushTab(TabIndex::boss_treasure);
  Recount();
}

void BossCtrl::OnSCTreasureBossKillRecord(const SCTreasureBossKillRecord& msg) {
  OpenWith(*bossKillRecordView, KillRecord(msg.killBossRecord), false);
}

void BossCtrl::OnSCFuBenBossReward(const SCFuBenBossReward& msg) {
  // Rewards of other dungeons also arrive in this message; only personal, qun xiong and zhuan
  // sheng main-task dungeons go on.
  if (!data->IsPersonalBossFuBen(msg.fubenId) && !data->IsInQunXiongBossFuBen(msg.fubenId) &&
      !data->IsZhuanShengBossMainTaskFuBen(msg.fubenId))
    return;
  PersonalBossResult result;
  result.rewardList = msg.rewardList;
  // Taken from the device clock at the moment the message is handled, not from the server.
  result.killTime = TimeService::DeviceWholeSeconds();
  // The id is that of the scene the player is in, not the message's. Without a scene it is 0,
  // which OpenPersonalBossResultView refuses to open.
  result.fubenId = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  // The window is not opened here. The result waits as its parameter until
  // OpenPersonalBossResultView is called, or until a finished scene change clears it.
  personalBossResultView->SetViewParam(ViewValue::Object(std::move(result)));
}

void BossCtrl::OnSCQunXiongBossInfo(const SCQunXiongBossInfo& msg) {
  data->qunXiongBossInfo = msg.bossInfo;
  // Both tabs are redrawn from the same boss list.
  FlushTab(TabIndex::boss_qunxiong);
  FlushTab(TabIndex::boss_xianyu);
  Recount();
}

void BossCtrl::OnSCCrossBossInfo(const SCCrossBossInfo& msg) {
  // The check relies on DaQian and ShenXiaoBoss being the lowest and highest type values; a new
  // type beyond them would be dropped until the bound is moved.
  if (msg.crossBossType < BossData::CrossBossType::DaQian || msg.crossBossType > BossData::CrossBossType::ShenXiaoBoss) {
    DebugLog("[BossCtrl] SCCrossBossInfo of an unknown crossBossType ", msg.crossBossType, " dropped");
    return;
  }
  // Bosses of all accepted types go through this one call, and the type only decides which tab is
  // redrawn.
  data->SetCrossBossInfo(msg.bossList);
  switch (msg.crossBossType) {
    case BossData::CrossBossType::DaQian: FlushTab(TabIndex::boss_daqian); break;
    case BossData::CrossBossType::YueLingBoss: FlushTab(TabIndex::boss_yueling); break;
    case BossData::CrossBossType::MythBoss:
      // The myth bosses are shown in the myth window, so the flush goes through the view manager
      // and not through FlushTab.
      if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MythView, TabIndex::myth_boss);
      break;
    case BossData::CrossBossType::ShenXiaoBoss: FlushTab(TabIndex::boss_shenxiao); break;
    case BossData::CrossBossType::XianJin: FlushTab(TabIndex::boss_xianjin); break;
    case BossData::CrossBossType::MoHua: FlushTab(TabIndex::boss_mohua); break;
    // A type inside the range without a tab here is still stored and recounted.
    default: break;
  }
  Recount();
}

void BossCtrl::OnSCHistoryBossInfo(const SCHistoryBossInfo& msg) {
  // Each case returns on its own, and none of them recounts.
  switch (msg.msgType) {
    case 1: data->historyBossRefreshTimeList = msg.bossRefreshTimeList; return;
    case 2: data->historyBossRemindList = msg.remindList; return;
    case 3:
      // The server itself reports this boss, so no alive flag is compared. The "history" entry
      // tells the popup apart from the timer's call, which sends scene, page and country instead.
      OpenCrossRefreshTips(ViewValue::Map(
          {{"bossId", msg.tipInfo.bossId}, {"crossBossType", BossData::CrossBossType::History}, {"history", true}}));
      return;
    case 4: OpenWith(*bossKillRecordView, KillRecord(msg.killBossRecord), false); return;
    case 5: {
      const HistoryBossRow* row = data->GetHistoryBossInfo(msg.needFindBossIndex);
      // An index without a row ends here, and a walk that was already pending stays as it is.
      if (!row) {
        DebugLog("[BossCtrl] no history boss at ", msg.needFindBossIndex, " to walk to");
        return;
      }
      // The target is set before the map is asked, so the answer finds it in OnMapBossInfoChange.
      // A second order before that answer replaces the first.
      findBossInfo_ = FindBossInfo{row->bossId, row->sceneId};
      MapCtrl::ReqMapBossInfo();
      return;
    }
    default: DebugLog("[BossCtrl] SCHistoryBossInfo of an unknown msgType ", msg.msgType); return;
  }
}

void BossCtrl::OnSCZhuanShengBossInfo(const SCZhuanShengBossInfo& msg) {
  // The kind is stored even when it is 0, but 0 then ends the handler without any redraw.
  data->kind = msg.kind;
  if (msg.kind == 0) return;
  // Kind 1 brings the kill and buy counts and kind 2 the boss list, each leaving the other's data
  // alone. Any other kind stores nothing more but still redraws.
  if (msg.kind == 1) {
    data->SetZhuanShengKillCount(msg.killCount);
    data->SetZhuanShengBuyCount(msg.buyCount);
  } else if (msg.kind == 2) {
    data->StoreFuBenBossList(msg.boss_info);
  }
  FlushTab(TabIndex::boss_zhuansheng);
  // The panel inside the dungeon shows the same data as the tab, so both are refreshed together.
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushZhuanShengBossLeftView();
}

// ---------------------------------------------------------------------------------- popups

void BossCtrl::OpenCrossRefreshTips(const ViewValue& param) { OpenWith(*bossCrossRefreshTipsView, param); }
