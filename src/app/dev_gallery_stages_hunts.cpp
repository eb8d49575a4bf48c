// The gallery's stages of the merged-server celebration, the hundred-server activity and the
// treasure hunts.
//
// The treasure hunt window needs the role at the hunt's level; the devserver's default hunt
// state gives library 1, and one draw, sent once the level is there and awaited to its result,
// fills both record lists, the count and the warehouse, which the warehouse tab asks for when it
// is shown (its slots are built a few a frame: the picture waits for them).
//
// The rune hunt window is pictured on a weekday the hunt is open (the servers' clock moved on by
// whole days when today is not one), with the role at the hunts' level and one kind-1 draw made
// and answered: the draw tab with its costs, records, eleven prizes and target reward, the
// warehouse tab with the drawn rune. Its result tip is opened with a draw's items.
// The heaven-treasure draw is opened by a state message three days ahead; one five-item draw,
// asked once the state is in and awaited to its data, gives the count, a claimable first row and
// the drawn items the storage window (reached by the draw window's store button) shows.
//
// Each library hunt is opened by its state three days ahead and an information record of
// counts, flags and record lines (one with "|" in its name, one with markup), sent through the
// development controls; its window is pictured on both tabs. The warehouse window is pictured
// after one draw of the first hunt (its result tip closed), reached by the hunt window's
// warehouse button; the chest view with the first cumulative award's rewards.
//
// The hundred-server window is opened by the state message the devserver sends (open for three
// days) with every record of its development state (the login gift claimable, two surprise
// gifts, a ranking of three, the fashion rows' counts and every bundle at its first step), so
// each of its nine tabs is pictured with its records and the countdown; the state closes the
// activity again afterwards.
#include <ctime>
#include <string>
#include <vector>

#include "app/dev_gallery_stages_shared.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/explore/explore_view.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/explore_rune/explore_rune_tip.h"
#include "game/explore_rune/explore_rune_view.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_view.h"
#include "game/ling_long_explore/ling_long_explore_bao_xiang_view.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_store_view.h"
#include "game/ling_long_explore/ling_long_explore_view.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/view/view_manager.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/lucky_turntable/lucky_turntable_ctrl.h"
#include "game/lucky_turntable/lucky_turntable_view.h"
#include "game/help/help_window.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "game/holy_awaken/holy_awaken_view.h"
#include "game/jifenequipment/ji_fen_equipment_ctrl.h"
#include "game/jifenequipment/ji_fen_equipment_view.h"
#include "runtime/ui/list_view.h"
#include "protocol/offer_state_msg.h"

namespace dev_gallery_stages {

namespace {

HundRedActivityData* Hundred() { return HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr; }

// Three days ahead in the message time unit of the devserver's default clock (Unix seconds).
std::string ThreeDaysAhead() { return std::to_string(static_cast<long long>(std::time(nullptr)) + 3 * 86400); }

// Every record of the development state, as one info of type 0.
std::string HundredRecords() {
  return R"({"actType":0,"charge_count":300,"data_list":{)"
         R"("LoginGiftType":{"canGet":1},"SurprisedGiftType":{"today_charge_count":250},)"
         R"("ConRechargeType":[[1,0,0,0,0,0,0],[0,0,0,0,0,0,0],[0,0,0,0,0,0,0]],)"
         R"("ConsumeRankType":{"flat_list":[{"name":"天下无双","totalCount":60000},)"
         R"({"name":"{wordcolor;ff0000;红名}","totalCount":25000},{"name":"路人甲","totalCount":3500}],)"
         R"("canGet":1,"countNum":1200},)"
         R"("FashionShopType":{"fashionList":[1,2,5]},"GiftShopType":[1,1,1,1,1]}})";
}

constexpr long long kDaySeconds = 86400;

// The function row opens the treasure hunt from level 70.
constexpr int64_t kHuntLevel = 80;

int64_t RoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

// Once the role is at the hunt's level: one draw (once), then true when its result and records
// are in and the result tip is closed again.
bool HuntDrawn() {
  static bool sent = false;
  ExploreCtrl* ctrl = ExploreCtrl::Instance;
  if (!ctrl || RoleLevel() != kHuntLevel || !ViewManager::Instance || !ViewManager::Instance->CanShowUi(ViewName::Explore).allowed)
    return false;
  if (!sent) {
    sent = true;
    ctrl->SendXunbaoReq(1);
    return false;
  }
  const ExploreData& m = *ctrl->data;
  if (m.GetXunBaoRecord().my_record_list.empty() || m.GetXunBaoRecord().world_record_list.empty()) return false;
  if (ctrl->explore_tip->IsOpen()) ctrl->explore_tip->Close();
  return !ctrl->explore_tip->IsOpen();
}

// The devserver's clock moved on by whole days to the first open weekday of the shipped rune
// table from today on, in the devserver's default zone (eight hours east).
std::string RuneOpenDayControl() {
  constexpr long long kZone = 8 * 3600;
  const bool open[7] = {false, true, true, false, true, true, true};  // Sunday first
  const long long today = (static_cast<long long>(std::time(nullptr)) + kZone) / kDaySeconds;  // 1970-01-01: Thursday
  long long days = 0;
  while (!open[(today + days + 4) % 7]) ++days;
  return "time?offset=" + std::to_string(days * kDaySeconds);
}

// Once the role is at the hunts' level and today is open: one kind-1 draw (once), then true when
// its rune is in the warehouse and the result tip is closed again.
bool RuneDrawn() {
  static bool sent = false;
  ExploreRuneCtrl* ctrl = ExploreRuneCtrl::Instance;
  if (!ctrl || RoleLevel() != kHuntLevel || !ctrl->data->GetExploreRuneCanShow() || !ViewManager::Instance ||
      !ViewManager::Instance->CanShowUi(ViewName::ExploreRune).allowed)
    return false;
  if (!sent) {
    sent = true;
    if (ctrl->SendRuneXunbaoReq(1)) ctrl->SendRuneStoreDataReq();
    return false;
  }
  if (ctrl->data->GetRuneStoreData().empty() || ctrl->data->GetRuneTotalTimes() == 0) return false;
  if (ctrl->tip->IsOpen()) ctrl->tip->Close();
  return !ctrl->tip->IsOpen();
}

// Shipped prizes of the rune show for its result tip.
constexpr int kRuneTipItems[] = {703, 610, 634};

// Once the draw is open: one five-item draw (once), then true when its data and storage are in.
bool HeavenDrawn() {
  static bool sent = false;
  HeavenTreasureCtrl* ctrl = HeavenTreasureCtrl::Instance;
  if (!ctrl || !ctrl->data->GetIsOpen()) return false;
  if (!sent) {
    sent = true;
    ctrl->data->SetCurIndex(2);
    ctrl->CSTreasureReq(1, 2);
    return false;
  }
  return ctrl->data->GetActorTotalCount() > 0 && TreasureEvaluationCtrl::Instance &&
         !TreasureEvaluationCtrl::Instance->data->GetStorageList().empty();
}

std::string HeavenState(bool open) {
  return SendControl("SCTreasureState", std::string(R"({"endTime":)") + (open ? ThreeDaysAhead() : "0") + "}");
}

MergeServerData* Merge() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// The server's time message with the merge a day back, so the server is on merged day 2; the
// opening time is the devserver's own default (three days before now).
std::string MergedYesterday() {
  const long long now = static_cast<long long>(std::time(nullptr));
  return SendControl("SCServerTime", "{\"server_time\":" + std::to_string(now) + ",\"server_time_ms\":" +
                                         std::to_string(now * 1000) + ",\"open_server_time\":" +
                                         std::to_string(now - 3 * kDaySeconds) + ",\"combind_server_time\":" +
                                         std::to_string(now - kDaySeconds) + "}");
}

// A library hunt's state three days ahead (open) or closed; `two` the second hunt.
std::string LingLongState(bool two, bool open) {
  return SendControl(two ? "SCLingLongExploreTwoState" : "SCLingLongExploreState",
                     std::string(R"({"nState":)") + (open ? "1" : "0") + R"(,"nEndTime":)" + (open ? ThreeDaysAhead() : "0") + "}");
}

// The record the gallery pictures a hunt with: twelve counts, the first award claimed and the
// next reached, 120 of the server's draws, four record lines.
std::string LingLongInfo(bool two) {
  return SendControl(two ? "SCLingLongExploreTwoInfo" : "SCLingLongExploreInfo",
                     R"({"data_list":{"treasure_count_list":[1,2,3,5,0,4,0,6,2,1,0,3],"my_has_count":30,)"
                     R"("flag_list":[1,0,0,0,0],"cur_find_count":120,"lib_index":1,)"
                     R"("server_record":["逍遥子|703","a|b|610","{wordcolor;ff0000;<a>点我</a>}|713","路人甲|634"]}})");
}

LingLongExploreHunt* LingLongHunt(bool two) {
  return two ? static_cast<LingLongExploreHunt*>(LingLongExploreTwoCtrl::Instance) : LingLongExploreCtrl::Instance;
}

bool LingLongReady(bool two) {
  const LingLongExploreHunt* h = LingLongHunt(two);
  return h && h->Model().IsActivityOpen() && h->Model().HasRecord();
}

bool LingLongClosed(bool two) {
  const LingLongExploreHunt* h = LingLongHunt(two);
  return h && !h->Model().IsActivityOpen();
}

// Once the first hunt runs: one draw of button 1 (once), then true when the warehouse holds its
// items and the result tip is closed again.
bool LingLongDrawn() {
  static bool sent = false;
  if (!LingLongReady(false) || !ExploreCtrl::Instance) return false;
  if (!sent) {
    sent = true;
    LingLongExploreCtrl::Instance->SendDraw(1);
    return false;
  }
  ExploreCtrl* explore = ExploreCtrl::Instance;
  if (explore->data->GetWearHouseAllData().empty()) return false;
  if (explore->explore_tip->IsOpen()) explore->explore_tip->Close();
  return !explore->explore_tip->IsOpen();
}

GalleryStage LingLongHuntStage(bool two) {
  GalleryStage st;
  st.controls = {LingLongState(two, true), LingLongInfo(two)};
  st.restore = {LingLongState(two, false)};
  st.ready = [two] { return LingLongReady(two); };
  st.restored = [two] { return LingLongClosed(two); };
  st.pages = {{.tab = 0, .name = "records", .show = [two] {
                 if (LingLongExploreHunt* h = LingLongHunt(two))
                   if (LingLongExploreHuntView* v = h->GetHuntView()) v->SelectTab(2);
               }}};
  // The countdown writes its text at its first tick, a second after the load.
  st.settled = [two] {
    const LingLongExploreHunt* h = LingLongHunt(two);
    const LingLongExploreHuntView* v = h ? h->GetHuntView() : nullptr;
    const auto* remain = v ? dynamic_cast<const RichText*>(v->XuiBaseView::GetWidget("rich_remain_time")) : nullptr;
    return BaseRender::StepPoolCount() == 0 && remain && !remain->getElements().empty();
  };
  return st;
}

}  // namespace

namespace {

LuckyTurntableData* Lucky() { return LuckyTurntableCtrl::Instance ? LuckyTurntableCtrl::Instance->data.get() : nullptr; }

// The lucky turntable open on term 1 with cells 1 and 3 taken, 500 score and a recharge amount;
// the devserver's default opening (three days back) leaves days of the term to count down. The
// record window is opened by a personal-record message of three items handed to the controller.
void AddLuckyTurntableStages(GalleryStages& stages) {
  stages[ViewName::LuckyTurntableView] = {
      .controls = {SendControl("SCLuckyTurntableInfo",
                               R"({"openFlag":1,"msgType":1,"randIdx":0,"resetCount":0,"score":500,"awardFlag":5,"charge":328,"nTerm":1})")},
      .restore = {SendControl("SCLuckyTurntableInfo", R"({"openFlag":0,"msgType":1,"randIdx":0})")},
      .ready = [] { return Lucky() && Lucky()->GetActOpenState() && Lucky()->awardFlag == 5; },
      .restored = [] { return Lucky() && !Lucky()->GetActOpenState(); }};
  stages["LuckyTurntableRecordView"] = {
      .open = GalleryStage::Open::ByCall,
      .call =
          [] {
            if (!LuckyTurntableCtrl::Instance) return false;
            SCLuckyTurntableInfo m;
            m.openFlag = Lucky()->openFlag;
            m.msgType = 3;
            m.personalRecord = {{703, ""}, {610, ""}, {634, ""}};
            LuckyTurntableCtrl::Instance->OnSCLuckyTurntableInfo(m);
            return true;
          },
      .window = []() -> XuiBaseView* {
        return LuckyTurntableCtrl::Instance ? LuckyTurntableCtrl::Instance->GetRecordView() : nullptr;
      }};
}

// The help window's row whose title reads `title`, once it shows.
Node* HelpRowButton(const std::string& title) {
  auto* help = dynamic_cast<HelpWindow*>(ViewManager::Instance ? ViewManager::Instance->GetView(ViewName::Help) : nullptr);
  if (!help || !help->IsOpen() || !help->IsLoaded()) return nullptr;
  for (Node* row : help->rows()) {
    auto* t = dynamic_cast<RichText*>(row->getChildByName("rich_title"));
    std::string words;
    if (t)
      for (const auto& e : t->getElements()) words += e.text;
    if (words.find(title) != std::string::npos) return row->getChildByName("btn_go");
  }
  return nullptr;
}

// The points exchange, reached as a player reaches it: the HUD's help icon, the treasure topic,
// its "积分兑换" entry. The devserver's development announcements hold a link and a crafted name.
void AddJiFenEquipmentStage(GalleryStages& stages) {
  stages[ViewName::JiFenEquipment] = {
      .way = {{.hud = ViewName::Help},
              {.node = []() -> Node* {
                 auto* help = dynamic_cast<HelpWindow*>(ViewManager::Instance ? ViewManager::Instance->GetView(ViewName::Help) : nullptr);
                 return help && help->IsOpen() && help->IsLoaded() && help->tab_buttons().size() >= 4 ? help->tab_buttons()[3].get()
                                                                                                        : nullptr;
               }},
              {.node = [] { return HelpRowButton("积分兑换"); }}},
      .settled = [] {
        const JiFenEquipmentView* v = JiFenEquipmentCtrl::Instance ? JiFenEquipmentCtrl::Instance->GetView() : nullptr;
        return v && v->GetAnnouncementList() && v->GetAnnouncementList()->GetCount() > 0 && BaseRender::StepPoolCount() == 0;
      }};
}

HolyAwakenData* Holy() { return HolyAwakenCtrl::Instance ? HolyAwakenCtrl::Instance->data.get() : nullptr; }

// The holy awakening's development state (three ranks with one vacant, step 100 taken, 250 own
// contribution, 12000000 of the server-wide target) on a role at circle 1, level 100, which the
// event row asks for. The task window is pictured as the event window's task button opens it,
// on both its lists.
std::string HolyState(bool open) {
  return SendControl("SCHolyAwakenInfo", open ? R"({"isOpen":1,"login_open":0,"taskList":[1,3,1,0,2,0,1,0,5,0,2,0,0,1,0,0],)"
                                                R"("rankList":["天下无双","","路人甲"],"mineGx":250,"getFlagValue":1,"totalGx":12000000})"
                                              : R"({"isOpen":0})");
}

void AddHolyAwakenStages(GalleryStages& stages) {
  auto press_task = [](bool steps) {
    HolyAwakenView* v = HolyAwakenCtrl::Instance ? HolyAwakenCtrl::Instance->GetView() : nullptr;
    if (!v) return;
    v->OnClickTask();
    if (steps && v->GetTaskView()) v->GetTaskView()->SelectPage(HolyAwakenTaskView::kPersonPage);
  };
  stages[ViewName::HolyAwakenView] = {
      .controls = {CircleLevelControl(1, 100), HolyState(true)},
      .restore = {HolyState(false), CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
      .ready = [] { return Holy() && Holy()->IsOpen() && Holy()->GetHolyAwakenData()->msg.mineGx == 250; },
      .restored = [] { return Holy() && !Holy()->IsOpen() && RoleLevel() == kNewRoleLevel; },
      .pages = {{0, "task", [press_task] { press_task(false); }, ViewName::HolyAwakenTaskView},
                {0, "steps", [press_task] { press_task(true); }, ViewName::HolyAwakenTaskView}},
      .settled = [] { return BaseRender::StepPoolCount() == 0; }};
}

}  // namespace

void AddHuntStages(GalleryStages& stages) {
  stages[ViewName::Explore] = {.controls = {LevelControl(kHuntLevel)},
                               .restore = {LevelControl(kNewRoleLevel)},
                               .ready = &HuntDrawn,
                               .restored = [] { return RoleLevel() == kNewRoleLevel; },
                               .settled = [] {
                                 const ExploreCtrl* ctrl = ExploreCtrl::Instance;
                                 if (!ctrl || BaseRender::StepPoolCount() > 0) return false;
                                 return ctrl->view->GetShowIndex() != TabIndex::explore_store || !ctrl->data->GetChangeData();
                               }};
  stages[ViewName::ExploreRune] = {.controls = {LevelControl(kHuntLevel), RuneOpenDayControl()},
                                   .restore = {LevelControl(kNewRoleLevel), "time"},
                                   .ready = &RuneDrawn,
                                   .restored = [] { return RoleLevel() == kNewRoleLevel; },
                                   .settled = [] { return BaseRender::StepPoolCount() == 0; }};
  stages["ExploreRuneTip"] = {.open = GalleryStage::Open::ByCall,
                              .call =
                                  [] {
                                    if (!ExploreRuneCtrl::Instance) return false;
                                    std::vector<ExploreRewardItem> items;
                                    for (int id : kRuneTipItems) items.push_back({.item_id = id});
                                    ExploreRuneCtrl::Instance->OpenTips(std::move(items));
                                    return true;
                                  },
                              .window = [] { return ExploreRuneCtrl::Instance ? ExploreRuneCtrl::Instance->tip.get() : nullptr; }};
  stages[ViewName::HeavenTreasureView] = {.controls = {HeavenState(true)},
                                           .restore = {HeavenState(false)},
                                           .ready = &HeavenDrawn,
                                           .restored = [] {
                                             return HeavenTreasureCtrl::Instance && !HeavenTreasureCtrl::Instance->data->GetIsOpen();
                                           }};
  stages[ViewName::HeavenTreasureStoreView] = {
      .controls = {HeavenState(true)},
      .restore = {HeavenState(false)},
      .ready = &HeavenDrawn,
      .restored = [] { return HeavenTreasureCtrl::Instance && !HeavenTreasureCtrl::Instance->data->GetIsOpen(); },
      .way = {{.hud = ViewName::HeavenTreasureView}, {.node = []() -> Node* {
                 const HeavenTreasureView* v = HeavenTreasureCtrl::Instance ? HeavenTreasureCtrl::Instance->view.get() : nullptr;
                 return v && v->IsOpen() && v->IsLoaded() ? v->GetWidget("btn_store") : nullptr;
               }}},
      .settled = [] { return BaseRender::StepPoolCount() == 0; }};
  stages[ViewName::LingLongExplore] = LingLongHuntStage(false);
  stages[ViewName::LingLongExploreTwo] = LingLongHuntStage(true);
  stages[ViewName::LingLongExploreStore] = {
      .controls = {LingLongState(false, true), LingLongInfo(false)},
      .restore = {LingLongState(false, false)},
      .ready = &LingLongDrawn,
      .restored = [] { return LingLongClosed(false); },
      .way = {{.hud = ViewName::LingLongExplore}, {.node = []() -> Node* {
                 LingLongExploreHuntView* v = LingLongExploreCtrl::Instance ? LingLongExploreCtrl::Instance->GetHuntView() : nullptr;
                 return v && v->IsOpen() && v->IsLoaded() ? v->GetWidget() : nullptr;
               }}},
      .settled = [] { return BaseRender::StepPoolCount() == 0; }};
  stages["LingLongExploreBaoXiangView"] = {
      .open = GalleryStage::Open::ByCall,
      .call =
          [] {
            LingLongExploreCtrl* ctrl = LingLongExploreCtrl::Instance;
            const LingLongAwardRow* row = ctrl ? ctrl->data->GetAwardRow(1) : nullptr;
            if (!row) return false;
            ctrl->OpenXunBaoView(row->awards, "奖励展示", true, [] { return true; });
            return true;
          },
      .window = []() -> XuiBaseView* {
        return LingLongExploreCtrl::Instance ? LingLongExploreCtrl::Instance->bao_xiang_view.get() : nullptr;
      }};
  stages[ViewName::HundRedActivityView] = {
      .controls = {SendControl("SCHunRedActState", R"({"endTime":)" + ThreeDaysAhead() + R"(,"state":1})"),
                   SendControl("SCHunRedActInfo", HundredRecords())},
      .restore = {SendControl("SCHunRedActState", R"({"endTime":0,"state":0})")},
      .ready = [] {
        const HundRedActivityData* m = Hundred();
        return m && m->GetIsOpen() && m->GetRemainTime() > 0 && m->GetTime() == 2;
      },
      .restored = [] { return Hundred() && !Hundred()->GetIsOpen(); }};
  // Every section of the devserver's default celebration, on merged day 2; the bare time
  // control sends the devserver's own time message again (never merged).
  stages[ViewName::MergeServerView] = {
      .controls = {MergedYesterday()},
      .restore = {"time"},
      .ready = [] {
        const MergeServerData* m = Merge();
        return m && m->GetMergeServerDay() == 2 && !m->GetLimitShopList().empty() && m->GetServerCount() == 2;
      },
      .restored = [] { return Merge() && Merge()->GetMergeServerDay() == 0; }};
  AddLuckyTurntableStages(stages);
  AddJiFenEquipmentStage(stages);
  AddHolyAwakenStages(stages);
}

}  // namespace dev_gallery_stages
