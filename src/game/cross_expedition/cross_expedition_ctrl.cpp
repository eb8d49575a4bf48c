/*
 * Owns the expedition's data and its five windows, sends the requests and routes the server's
 * messages. A handler that brings new state writes it to the data first and only then asks for
 * reminders or flushes a window, since those read the data back. Scene events and role movement
 * drive the siege side window and the totem window, and some message handlers rerun the same scene
 * hook, so that hook must bear repeated calls. The reminder callbacks point back at this object
 * and are withdrawn before it goes.
 */
#include "game/cross_expedition/cross_expedition_ctrl.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "game/cross_expedition/cross_totem_tips_view.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/cross_expedition/cross_stormcity_left_view.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "game/fuben/fuben_data.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

int HubSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// One table serves registering and unregistering, but the group in the constructor lists its
// entries by index, so a new name has to be added there too.
constexpr const char* kReminds[] = {RemindName::CrossStormCity, RemindName::CrossVillage, RemindName::CrossActivityBoss};

}  // namespace

CrossExpeditionCtrl::CrossExpeditionCtrl()
    : Singleton(this, "[CrossExpeditionCtrl]:Attempt to create singleton twice!") {
  view_ = std::make_unique<CrossExpeditionView>();
  popup_view_ = std::make_unique<CrossActivityPopUpView>();
  popup_view_ex_ = std::make_unique<CrossActivityPopUpViewEx>();
  totem_tips_view_ = std::make_unique<CrossTotemTipsView>();
  stormcity_left_view_ = std::make_unique<CrossStormcityLeftView>();
  // Without the pool or the network object no handler is registered, and the windows then work on
  // whatever the data already holds.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&CrossExpeditionCtrl::OnSCDemonBossMatchInfoResp);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCDemonBossHandleResp);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossTotemInfo);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossGuildHcWarViewInfo);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossGuildHcWarState);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossGuildHcWarInfo);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossGuildHcWarLeftViewInfo);
    RegisterProtocol(&CrossExpeditionCtrl::OnSCCrossVillageState);
  }
  if (RemindManager* rm = RemindManager::Instance) {
    // The callbacks capture this, so the destructor must unregister every name before the object
    // is gone.
    for (const char* name : kReminds) rm->RegisterCheckRemind([this](const std::string& n) { return GetRemind(n); }, name);
    rm->SetRemindGroup(RemindGroupName::CrossExpeditionGroup, {kReminds[0], kReminds[1], kReminds[2]});
  }
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { OnSceneLoadingQuite(); });
  // Entering the loading state settles the siege side window, while the totem window waits for the
  // scene change to complete.
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnLoadingSceneEnter(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) { CheckTotemRange(); });
}

CrossExpeditionCtrl::~CrossExpeditionCtrl() {
  // Reminders go first, as a check made later would call GetRemind on an object being torn down.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kReminds) rm->UnRegisterCheckRemind(name);
  // Every window is shut down before any of them is freed, and the data goes last, because the
  // popups reach it through the controller while they exist.
  for (XuiBaseView* v : std::initializer_list<XuiBaseView*>{view_.get(), popup_view_.get(), popup_view_ex_.get(),
                                                             totem_tips_view_.get(), stormcity_left_view_.get()})
    if (v) v->DeleteMe();
  view_.reset();
  popup_view_.reset();
  popup_view_ex_.reset();
  totem_tips_view_.reset();
  stormcity_left_view_.reset();
  data.reset();
}

// ---------------------------------------------------------------------------- requests

void CrossExpeditionCtrl::ReqDemonBossMatchInfo() {
  // With no pool the request is dropped without a message, here and in the requests below.
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSDemonBossMatchInfoReq>().EncodeAndSend();
}

void CrossExpeditionCtrl::ReqDemonBossHandle(int op_type, int param1) {
  if (!ProtocolPool::Instance) return;
  // The request is a reference to an object the pool holds, so each field is written on every send
  // and nothing from an earlier one can remain.
  auto& req = ProtocolPool::Instance->GetProtocol<CSDemonBossHandleReq>();
  req.opType = op_type;
  req.param1 = param1;
  req.EncodeAndSend();
}

void CrossExpeditionCtrl::ReqTransmitScene(int scene_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTransmitSceneReq>();
  req.sceneId = scene_id;
  req.EncodeAndSend();
}

void CrossExpeditionCtrl::ReqCrossTotem(int op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCrossTotemReq>();
  req.nType = op_type;
  req.EncodeAndSend();
}

void CrossExpeditionCtrl::ReqCrossGuildHcWar(int n_type, int n_param1) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCrossGuildHcWarReq>();
  req.nType = n_type;
  req.nParam1 = n_param1;
  req.EncodeAndSend();
}

void CrossExpeditionCtrl::ReqEnterCrossVillage(int op_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEnterCrossVillageReq>();
  req.opType = op_type;
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------- operations

void CrossExpeditionCtrl::OpenPopUpView(int award_type, int activity_type) {
  if (!popup_view_) return;
  // The activity type must be set before opening, because the popup draws with it as soon as it is
  // shown. The award type travels as the index to open.
  popup_view_->SetRankType(activity_type);
  popup_view_->Open(award_type);
}

void CrossExpeditionCtrl::SetTotemLoadBarVisible(bool visible) {
  if (totem_tips_view_) totem_tips_view_->Flush(0, "loadbar_visible", ViewValue::Map({{"vis", visible}}));
}

bool CrossExpeditionCtrl::IsCrossStormcityLeftView(const std::string& view_name) {
  return view_name == ViewName::CrossStormcityLeftView;
}

int CrossExpeditionCtrl::GetRemind(const std::string& remind_name) const {
  if (!data) return 0;
  if (remind_name == RemindName::CrossStormCity) return data->GetStormcityRemindNum();
  if (remind_name == RemindName::CrossVillage) return data->GetCrossVillageRemindNum();
  if (remind_name == RemindName::CrossActivityBoss) return data->GetCrossBossRemindNum();
  // A name that is not one of the three counts as nothing to remind of.
  return 0;
}

// Call it after the data has changed: the check registered for the name reads its count from
// there.
void CrossExpeditionCtrl::DoRemind(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// ---------------------------------------------------------------------------- scene hooks

void CrossExpeditionCtrl::OnLoadingSceneEnter() {
  if (!stormcity_left_view_) return;
  // Also called when the siege state or side window data arrives, so the window can open or close
  // while the player stays in the scene. Closing is asked for only when it is open.
  if (CrossExpeditionData::IsGcWarSceneId() && data->IsStormcityOpen()) stormcity_left_view_->OpenView();
  else if (stormcity_left_view_->IsOpen()) stormcity_left_view_->CloseAndSetVisible();
}

void CrossExpeditionCtrl::OnSceneLoadingQuite() {
  if (!totem_tips_view_) return;
  // Emptied so that the first range check in the new scene always sends its result, even if it
  // equals the last one from the old scene.
  in_totem_range_.reset();
  if (CrossExpeditionData::IsCrossTotemFuBen(HubSceneId())) {
    if (!totem_tips_view_->IsOpen()) totem_tips_view_->Open();
  } else if (totem_tips_view_->IsOpen()) {
    totem_tips_view_->Close();
  }
}

void CrossExpeditionCtrl::CheckTotemRange(bool force) {
  // This runs on every step of the main role, so it leaves early outside the totem scene.
  if (!Scene::Instance || !CrossExpeditionData::IsCrossTotemFuBen(HubSceneId())) return;
  SceneObj* role = Scene::Instance->GetMainRole();
  bool inside = false;
  if (role) {
    const auto [rx, ry] = role->GetLogicPos();
    for (SceneObj* m : Scene::Instance->GetMonsterList()) {
      if (!m || !CrossExpeditionData::IsTotem(m->GetMonsterId())) continue;
      const auto [mx, my] = m->GetLogicPos();
      // Tiles: the larger of the two axis distances, as the scene measures ranges.
      const int distance = std::max(std::abs(mx - rx), std::abs(my - ry));
      // The edge counts as inside. A role at 10, 10 and a totem at 13, 8 are 3 tiles apart, which
      // is in range when the totem's range is 3 or more. One totem in reach is enough to end the
      // search.
      if (distance <= CrossExpeditionData::GetTotemRange(m->GetMonsterId())) {
        inside = true;
        break;
      }
    }
  }
  // An empty in_totem_range_ equals neither true nor false, so the first check after a scene
  // change passes. Later ones flush the window only when the role crosses the edge, unless the
  // caller forces it.
  if (!force && in_totem_range_ == inside) return;
  in_totem_range_ = inside;
  SetTotemLoadBarVisible(inside);
}

// ---------------------------------------------------------------------------- handlers

void CrossExpeditionCtrl::OnSCDemonBossMatchInfoResp(const SCDemonBossMatchInfoResp& msg) {
  // The window's labels keep the list they took when it loaded.
  data->SetMatchInfoData(msg.mathInfoList);
}

void CrossExpeditionCtrl::OnSCDemonBossHandleResp(const SCDemonBossHandleResp& msg) {
  // Stands in for a missing record so the cases below can read it without a test. It is static
  // because info is a reference that must outlive the line that binds it.
  static const MsgDemonBossLeftInfo kEmpty;
  const MsgDemonBossLeftInfo& info = msg.infoList ? *msg.infoList : kEmpty;
  switch (msg.op_type) {
    case DemonBossHandleReqType::EnterScene:
      break;
    case DemonBossHandleReqType::Inspire:
      if (CrossKillBossCtrl::Instance) CrossKillBossCtrl::Instance->UpdateComeOnInfo(info.count1.value_or(0), info.count2.value_or(0));
      break;
    case DemonBossHandleReqType::ActorRank:
    case DemonBossHandleReqType::ServerRank:
      // Player rows are stored as list 1 and server rows as list 2. An answer without rows stores
      // an empty list over the old ranking.
      data->SetRankInfoData(msg.op_type == DemonBossHandleReqType::ActorRank ? 1 : 2, info.rankList.value_or(std::vector<MsgDemonBossRankRow>{}));
      // This is the flush the rank popup waits for after ApplySelection has sent its request.
      if (popup_view_) popup_view_->Flush();
      break;
    case DemonBossHandleReqType::LeftView:
      if (msg.infoList && CrossKillBossCtrl::Instance) CrossKillBossCtrl::Instance->UpdateLeftViewInfo(*msg.infoList);
      break;
    case DemonBossHandleReqType::Result:
      if (CrossKillBossCtrl::Instance) CrossKillBossCtrl::Instance->OpenResultView(info);
      break;
    default:
      DebugLog("[CrossExpeditionCtrl] SCDemonBossHandleResp op_type ", msg.op_type, " not read");
  }
}

void CrossExpeditionCtrl::OnSCCrossTotemInfo(const SCCrossTotemInfo& msg) {
  // The message type says which of the optional parts is meant, and only that part is copied; the
  // rest of the stored totem information stays.
  switch (msg.msgType) {
    case 1:
      data->crossTotemInfo.actEndStamp = msg.actEndStamp;
      break;
    case 2:
      data->crossTotemInfo.serverRankInfo = msg.serverRankInfo;
      data->crossTotemInfo.personalRankInfo = msg.personalRankInfo;
      // Tells a ranking that has arrived empty from one that has not arrived at all.
      data->crossTotemInfo.hasRankInfo = true;
      if (popup_view_) popup_view_->Flush();
      if (FubenCtrl::Instance) FubenCtrl::Instance->FlushCrossTotemLeftView();
      break;
    case 3: {
      // A record without its area reads attacker 0: no one attacks, the window closes.
      const MsgTotemAreaInfo area = msg.totemAreaInfo.value_or(MsgTotemAreaInfo{});
      // Stored before the window is looked at, so the data is current even when there is no window
      // to open.
      data->crossTotemInfo.holdPercentInfo = area;
      if (!totem_tips_view_) break;
      if (area.attacker == 0) {
        if (totem_tips_view_->IsOpen()) totem_tips_view_->Close();
      } else if (!totem_tips_view_->IsOpen()) {
        totem_tips_view_->Open();
      }
      // Flushes are delivered once a frame, however many records came in it.
      totem_tips_view_->Flush(0, "flush_loadbar");
      break;
    }
    case 4: {
      // A message without its record falls back to default values, and both lines are still
      // announced: the first with the server, the second with the count.
      const MsgHoldTotemInfo hold = msg.holdTotemInfo.value_or(MsgHoldTotemInfo{});
      if (SystemHint::Instance && Language::Instance) {
        SystemHint::Instance->BroadCastText(Language::Instance->FormatAt({"CrossExpedition", "HoldTotem", int64_t{1}}, hold.server));
        SystemHint::Instance->BroadCastText(Language::Instance->FormatAt({"CrossExpedition", "HoldTotem", int64_t{2}}, hold.count));
      }
      break;
    }
    default:
      DebugLog("[CrossExpeditionCtrl] SCCrossTotemInfo msgType ", msg.msgType, " not read");
  }
}

void CrossExpeditionCtrl::OnSCCrossGuildHcWarViewInfo(const SCCrossGuildHcWarViewInfo& msg) {
  data->SetCrossGuildHcWarViewInfo(msg);
  DoRemind(RemindName::CrossStormCity);
  // Only the siege tab of the main window is flushed, since this message changes nothing on the
  // others.
  if (view_) view_->Flush(TabIndex::crossexpedition_stormcity);
}

void CrossExpeditionCtrl::OnSCCrossGuildHcWarState(const SCCrossGuildHcWarState& msg) {
  data->SetCrossGuildHcWarState(msg);
  DoRemind(RemindName::CrossStormCity);
  // The siege may start or end while the player is already in its scene, with no loading to
  // trigger the hook, so it is run here.
  OnLoadingSceneEnter();
}

void CrossExpeditionCtrl::OnSCCrossGuildHcWarInfo(const SCCrossGuildHcWarInfo& msg) {
  data->SetCrossGuildHcWarInfo(msg);
  DoRemind(RemindName::CrossStormCity);
  if (popup_view_ex_) popup_view_ex_->Flush();
}

void CrossExpeditionCtrl::OnSCCrossGuildHcWarLeftViewInfo(const SCCrossGuildHcWarLeftViewInfo& msg) {
  data->SetCrossGuildHcWarLeftViewInfo(msg);
  // The hook runs first because it may open the window, and the new figures are delivered only to
  // an open one.
  OnLoadingSceneEnter();
  if (stormcity_left_view_ && stormcity_left_view_->IsOpen()) stormcity_left_view_->OnFlushData();
  // Without the instance controller or its data this reads as not in the war, so the main
  // interface is told to show the icon; inside the war map is_show is false.
  const bool in_war = FubenCtrl::Instance && FubenCtrl::Instance->GetData() && FubenCtrl::Instance->GetData()->IsInCrossCityWarMap();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "hide_head_icon", ViewValue::Map({{"is_show", !in_war}}));
}

void CrossExpeditionCtrl::OnSCCrossVillageState(const SCCrossVillageState& msg) {
  data->SetCrossVillageState(msg.state);
  DoRemind(RemindName::CrossVillage);
  // The village state is followed by a fresh check of the boss reminder as well as the village
  // one.
  DoRemind(RemindName::CrossActivityBoss);
}
