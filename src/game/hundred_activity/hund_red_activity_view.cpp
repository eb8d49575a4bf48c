// HundRedActivityView: the host (construction, tab bar, page dispatch, countdown, tips line and
// tab dots). The pages live beside it, one file each.
#include "game/hundred_activity/hund_red_activity_view.h"

#include <string>
#include <vector>

#include "game/time/time_util.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

// Raises the bar above siblings in the common layout that have a lower z order.
constexpr int kHundRedTabbarZ = 200;
constexpr float kHundRedTabSpace = 4;

// The tab whose dot a reminder draws; 0 for none.
int TabOfRemind(const std::string& name) {
  // Must name the same reminders as the controller's kRemindNames; one missing here would be
  // recounted but never show a dot.
  if (name == RemindName::HundRedActLoginAward) return TabIndex::hundred_act_login_reward;
  if (name == RemindName::HundRedActSurpriseGift) return TabIndex::hundred_act_surprise_gift;
  if (name == RemindName::HundRedActContinueRecharge) return TabIndex::hundred_act_continue_charge;
  if (name == RemindName::HundRedActConsumerRank) return TabIndex::hundred_act_consume_rank;
  if (name == RemindName::HundRedActBossJiZi) return TabIndex::hundred_act_collect_boss;
  // Tabs are numbered from 1, so 0 is free to mean that the reminder belongs to no tab of this
  // window.
  return 0;
}

// The sub-activity whose records tab `tab` asks for when shown; 0 for the tabs that draw from
// the records held.
int InfoTypeOfTab(int tab) {
  // The ids are read from the table at each call, so they follow the table in force when the tab
  // is shown.
  const auto cfg = HundRedActivityData::GetHundRedActCfg();
  if (tab == TabIndex::hundred_act_login_reward) return cfg->LoginGiftType;
  if (tab == TabIndex::hundred_act_surprise_gift) return cfg->SurprisedGiftType;
  if (tab == TabIndex::hundred_act_continue_charge) return cfg->ConRechargeType;
  if (tab == TabIndex::hundred_act_consume_rank) return cfg->ConsumeRankType;
  return 0;
}

}  // namespace

HundRedActivityView::HundRedActivityView() : XuiBaseView(ViewName::HundRedActivityView) {
  is_modal = true;
  is_any_click_close = true;
  def_index = TabIndex::hundred_act_login_reward;
  texture_path_list = {"res/xui/common.png",        "res/xui/celebrate.png",       "res/xui/hundred_activity.png",
                       "res/xui/openserviceacitivity.png", "res/xui/server_revelry.png", "res/xui/operate_two.png",
                       "res/xui/mergeServer.png",   "res/xui/continu_recharge.png", "res/xui/limit_time_shop.png"};
  config_tab.emplace_back("common_new_ui_cfg", 1, std::vector<int>{0});
  config_tab.emplace_back(kLayout, 1, std::vector<int>{0});
  // Layout entry 1 is the common part bound to index 0, so each page sits one entry further on:
  // tab 1 uses entry 2 and tab 9 uses entry 10.
  for (int tab = 1; tab <= kTabs; ++tab) config_tab.emplace_back(kLayout, tab + 1, std::vector<int>{tab});
  titlePath = ResPath::GetHundRedAct("hundred_act_title");
  // For the window object's life: the dots are recorded while it is closed too.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
}

HundRedActivityView::~HundRedActivityView() {
  // The handler captures this, so it is unbound before the teardown starts; otherwise a reminder
  // raised during it could reach a window already partly taken apart.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

Node* HundRedActivityView::PageOf(int tab_index) const { return GetPageNode(tab_index); }

// ---- loading and tabs

void HundRedActivityView::LoadCallBack(int index, int /*loaded_times*/) {
  // The hook runs for each page that loads, but the tab bar and countdown are shared by all of
  // them. The bar's existence marks them as done, and ReleaseCallBack drops it so that the next
  // load builds them again.
  if (!tabbar_) {
    CreateTabbarList();
    InitActivityRemainTime();
  }
  // Each page builds its own widgets when its index loads. An index without a page, such as 0,
  // gets only the shared part above.
  if (index == TabIndex::hundred_act_login_reward) InitLogin();
  else if (index == TabIndex::hundred_act_surprise_gift) InitSurpriseGiftView();
  else if (index == TabIndex::hundred_act_treasure) InitTreasure();
  else if (index == TabIndex::hundred_act_gold_pig) InitMonster();
  else if (index == TabIndex::hundred_act_collect_boss) InitBossCollect();
  else if (index == TabIndex::hundred_act_fashion_mall) LoadFashionShop();
  else if (index == TabIndex::hundred_act_continue_charge) InitSuccessionRechargeStoneWindow();
  else if (index == TabIndex::hundred_act_consume_rank) InitConsumerRank();
  else if (index == TabIndex::hundred_act_color_gift) InitProfusionStoneWindow();
}

void HundRedActivityView::CreateTabbarList() {
  Node* host = GetWidget("layout_hundred_common");
  auto at = ph_list.find("ph_tabbar");
  // Without the common layout or its placeholder no bar is made and tabbar_ stays null, so the
  // next page load tries again. The other methods therefore test tabbar_ before using it.
  if (tabbar_ || !host || at == ph_list.end()) return;
  const Rect r = at->second;
  // The order of these names must match the tab numbers, since the bar reports a click by
  // position.
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("HundRedAct", "TabGroup") : std::vector<std::string>{};
  tabbar_ = std::make_unique<ScrollTabbar>();
  tabbar_->SetViewSize(r.size.width, r.size.height);
  tabbar_->SetSpaceInterval(kHundRedTabSpace);
  tabbar_->CreateWithNameList(host, r.origin.x, r.origin.y, [this](int i) { SelectTabCallback(i); }, names, true,
                              ResPath::GetCommon("01001"));
  if (Node* v = tabbar_->GetView()) v->setLocalZOrder(kHundRedTabbarZ);
  // The base class gets a plain pointer while tabbar_ keeps ownership, so this pointer has to be
  // cleared before the bar is destroyed.
  tabbar = tabbar_.get();
  // show_index is not above 0 when no tab has been chosen, and the login tab is then selected.
  tabbar_->ChangeToIndex(show_index > 0 ? show_index : def_index);
  // Reminders that arrived before the bar existed were only recorded, so they are drawn now.
  FlushTabRemind();
}

// A click goes through the window's own switch, so it takes the same path as a tab change made in
// code.
void HundRedActivityView::SelectTabCallback(int index) { ChangeToIndex(index); }

void HundRedActivityView::ShowIndexCallBack(int index) {
  // Keeps the highlighted tab in step when the page was chosen by other means than a click on the
  // bar.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // The page is first drawn from the records already held, so it does not wait for the server. The
  // request below then asks for newer ones, whose arrival leads to another flush.
  Flush(index, "all");
  // The test for 0 matters because a request with type 0 asks for the records of all
  // sub-activities, not for none.
  if (const int type = InfoTypeOfTab(index); type != 0 && HundRedActivityCtrl::Instance)
    HundRedActivityCtrl::Instance->CSReqHunRedActInfo(type);
}

void HundRedActivityView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A full flush also redraws the dots, so when both keys are present the "remind" branch has
  // nothing left to do.
  if (param_t.count("all")) {
    UpdateCommonLab(index);
    FlushTabRemind();
    if (index == TabIndex::hundred_act_login_reward) FlushLoginAward();
    else if (index == TabIndex::hundred_act_surprise_gift) UpdateSurpriseGiftView();
    else if (index == TabIndex::hundred_act_treasure) UpdateTreasureList();
    else if (index == TabIndex::hundred_act_gold_pig) FlushMonster();
    else if (index == TabIndex::hundred_act_collect_boss) UpdateBossCollect();
    else if (index == TabIndex::hundred_act_fashion_mall) FlushFashionShop();
    else if (index == TabIndex::hundred_act_continue_charge) FlushSuccessionRechargeStone();
    else if (index == TabIndex::hundred_act_consume_rank) FlushRechargeRank();
    else if (index == TabIndex::hundred_act_color_gift) FlushProfusionStone();
  } else if (param_t.count("remind")) {
    // A reminder change redraws the dots alone and leaves the page's lists and cells as they are.
    FlushTabRemind();
  }
}

void HundRedActivityView::UpdateCommonLab(int tab_index) {
  auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips"));
  if (!tips) return;
  const std::vector<std::string> all =
      Language::Instance ? Language::Instance->List("HundRedAct", "ActivTips") : std::vector<std::string>{};
  // Tab 1 reads the first text. A tab without a text of its own, for instance tab 8 when only 7
  // are given, clears the line so that the previous tab's tip does not stay.
  tips->setString(tab_index >= 1 && static_cast<size_t>(tab_index) <= all.size() ? all[tab_index - 1] : "");
}

// ---- tab dots

void HundRedActivityView::RemindChange(const std::string& remind_name, int num) {
  const int tab = TabOfRemind(remind_name);
  // The event carries the reminders of the whole game, so those that belong to other windows end
  // here.
  if (tab == 0) return;
  // The count is stored before the flush, because the flush carries no number and FlushTabRemind
  // reads it from this map. A count of 0 is stored too, as that is what switches a dot off.
  remind_temp[tab] = num;
  Flush(0, "remind");
}

void HundRedActivityView::FlushTabRemind() {
  if (!tabbar_) return;
  // Only tabs that have had a reminder are touched. A count of 3 and a count of 1 look the same,
  // since the dot is just on or off.
  for (const auto& [tab, num] : remind_temp) tabbar_->SetRemindByIndex(tab, num > 0, ResPath::GetFCommon("remind_bg_1"));
}

// ---- remaining time

void HundRedActivityView::InitActivityRemainTime() {
  // A running countdown is kept, so calling this again while the tab bar could not be made does
  // not start a second timer.
  if (remain_timer_.pending()) return;
  const HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  // Without a controller or model the count starts at 0, and the first tick then already asks the
  // HUD to lay out its icons.
  remain_time = m ? m->GetRemainTime() : 0;
  remain_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateActivityRemainTimeLab(); }, 1));
  // The line shows the count at once rather than empty until the first tick.
  if (auto* lab = dynamic_cast<RichText*>(GetWidget("rich_common_remTime"))) {
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time);
    RichTextUtil::ParseRichText(
        lab, Language::Instance ? Language::Instance->Format("Common", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "");
  }
}

void HundRedActivityView::UpdateActivityRemainTimeLab() {
  // The count is lowered locally once per tick, and the model is not asked again until the window
  // has been released and loaded anew.
  --remain_time;
  if (auto* lab = dynamic_cast<RichText*>(GetWidget("rich_common_remTime"))) {
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time);
    RichTextUtil::ParseRichText(
        lab, Language::Instance ? Language::Instance->Format("Common", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "");
  }
  // The countdown never closes the window; the HUD takes the icon away once the gate says so.
  if (remain_time <= 0 && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// ---- opening, closing, release

void HundRedActivityView::OpenCallBack() { PlayOpenCloseSound(); }

// Closing does not stop the countdown or drop any widget; that is left to ReleaseCallBack.
void HundRedActivityView::CloseCallBack() { PlayOpenCloseSound(); }

void HundRedActivityView::ReleaseCallBack() {
  // The base class's pointer goes first, so it never points at a destroyed bar.
  tabbar = nullptr;
  tabbar_.reset();
  // Stopping the timer ends the ticks into released widgets and lets InitActivityRemainTime start
  // a fresh count at the next load. The recorded dots and the reminder binding are left alone,
  // since they last as long as the window object.
  remain_timer_.Reset();
  // Every page is released, whichever tabs were opened, so each of these hooks must cope with a
  // page that was never loaded. A new page needs its call here as well as in LoadCallBack and
  // OnFlush.
  ReleaseLogin();
  ReleaseSurpriseGiftView();
  ReleaseTreasure();
  ReleaseMonster();
  DeleteBossCollect();
  DeleteFashionShop();
  ReleaseSuccessionRechargeCallBackStone();
  ReleaseConsumerRank();
  ReleaseProfusionCallBackStone();
}
