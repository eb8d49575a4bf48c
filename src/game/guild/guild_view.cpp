// The guild window's frame: settings and layout rows, the two method tables, the base's hooks in
// their order (first load, show step, opening, flushes, closing, hide step, release).
#include "game/guild/guild_view.h"

#include <cstdlib>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_donate_view.h"
#include "game/guild/guild_recruit_view.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "config/text/text_tables.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {

constexpr const char* kGuildCfg = "guild_ui_cfg";
constexpr const char* kGuild2Cfg = "guild_2_ui_cfg";

// One tab's rows of the guild layout set (`hidden` rows are built hidden).
struct TabRows {
  int tab;
  const char* cfg;
  std::vector<int> rows;
  std::vector<int> hidden;
};

// The same layout row may appear under several tabs, as row 3 does. The table is built once, on
// first use.
const std::vector<TabRows>& TabTable() {
  using namespace TabIndex;
  static const std::vector<TabRows> table = {
      {guild_join_list, kGuildCfg, {3, 16}, {19}},
      {guild_create, kGuildCfg, {15}, {19}},
      {guild_info, kGuildCfg, {2, 5}, {20}},
      {guild_member, kGuildCfg, {3, 6}, {}},
      {guild_build, kGuildCfg, {2, 7, 14}, {}},
      {guild_list, kGuildCfg, {8}, {}},
      {guild_storage, kGuildCfg, {3, 9}, {}},
      {guild_activity, kGuildCfg, {2, 10}, {}},
      {guild_events, kGuildCfg, {24}, {}},
      {guild_rob_red_envelope, kGuildCfg, {2, 12}, {}},
      {guild_join_req_list, kGuildCfg, {3, 13}, {}},
      {guild_add_member, kGuildCfg, {3, 18}, {}},
      {guild_array, kGuild2Cfg, {1}, {}},
      {guild_shop, kGuild2Cfg, {2}, {}},
  };
  return table;
}

// The rows in the order their first tab lists them; a row shared by tabs is one row of the
// window with all of its tabs.
std::vector<XuiLayoutRow> BuildConfigTab() {
  // The three frame rows belong to every tab from 1 to kTabCount, so they stay in place when the
  // tab changes.
  std::vector<int> every;
  for (int t = 1; t <= GuildView::kTabCount; ++t) every.push_back(t);
  std::vector<XuiLayoutRow> rows = {{"common_new_ui_cfg", 1, every}, {"common_new_ui_cfg", 2, every},
                                    {kGuildCfg, 1, every}};
  // If the row is already there, the tab is added to it. Its visibility is then settled by the
  // first listing; the hidden flag of a later one has no effect.
  auto add = [&rows](const char* cfg, int index, int tab, bool hidden) {
    for (XuiLayoutRow& r : rows)
      if (r.name == cfg && r.index == index) {
        r.tabs.push_back(tab);
        return;
      }
    if (hidden)
      rows.emplace_back(cfg, index, std::vector<int>{tab}, false);
    else
      rows.emplace_back(cfg, index, std::vector<int>{tab});
  };
  for (const TabRows& t : TabTable()) {
    for (int r : t.rows) add(t.cfg, r, t.tab, false);
    for (int r : t.hidden) add(t.cfg, r, t.tab, true);
  }
  return rows;
}

// A number from a value: a number, or a text that is a whole number; nothing otherwise.
std::optional<int64_t> NumberOf(const ViewValue& v) {
  if (v.IsNumber()) return v.AsInt();
  if (!v.IsString() || v.AsString().empty()) return std::nullopt;
  char* end = nullptr;
  const long long n = std::strtoll(v.AsString().c_str(), &end, 10);
  if (end == nullptr || *end != '\0') return std::nullopt;
  return static_cast<int64_t>(n);
}

}  // namespace

GuildView::GuildView() : XuiBaseView(ViewName::Guild) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/title.png", "res/xui/f_guild.png", "res/xui/f_team.png", "res/xui/guild.png"};
  titlePath = ResPath::GetFTitle("guild_title");
  // Applies to the first opening; from then on CloseCallBack chooses the default.
  def_index = TabIndex::guild_join_list;
  config_tab = BuildConfigTab();
  CreateFuncList();
  // Bound now, registered from the first load to the release.
  role_attr_event_ =
      std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataChangeCallback(key); });
  // The shared object is kept as a member because the release has to hand the same one back to
  // unregister it.
  bag_change_event_ = std::make_shared<ItemData::ChangeFn>(
      [this](int change_type, std::optional<int> item_id, std::optional<int> item_index, std::optional<int64_t> series,
             std::optional<int>) { OnBagChange(change_type, item_id, item_index, series); });
  item_config_event_ = [this] { OnItemConfigArrive(); };
}

GuildView::~GuildView() { DeleteMe(); }

// Ties each listed tab to its build and flush methods, which run in the order given. guild_create
// is in neither table, so InitTab and FlushTab do nothing for it. A new tab needs its rows in
// TabTable as well as its entries here.
void GuildView::CreateFuncList() {
  using namespace TabIndex;
  init_func_list = {
      {guild_join_list, {&GuildView::InitJoinListView, &GuildView::InitJoinGuildCommon}},
      {guild_info, {&GuildView::InitInfoView}},
      {guild_member, {&GuildView::InitMemberView}},
      {guild_build, {&GuildView::InitBuildView}},
      {guild_list, {&GuildView::InitListView}},
      {guild_storage, {&GuildView::InitStorageView}},
      {guild_activity, {&GuildView::InitActivityView}},
      {guild_events, {&GuildView::InitEventsView}},
      {guild_rob_red_envelope, {&GuildView::InitRobRedEnvelopeView}},
      {guild_join_req_list, {&GuildView::InitJoinReqListView}},
      {guild_add_member, {&GuildView::InitAddMemberView}},
      {guild_array, {&GuildView::InitArrayView}},
      {guild_shop, {&GuildView::InitShop}},
  };
  flush_func_list = {
      {guild_join_list, {&GuildView::OnFlushJoinListView}},
      {guild_info, {&GuildView::OnFlushInfoView}},
      {guild_member, {&GuildView::OnFlushMemberView}},
      {guild_build, {&GuildView::OnFlushBuildView}},
      {guild_list, {&GuildView::OnFlushListView}},
      {guild_storage, {&GuildView::OnFlushStorageView}},
      {guild_activity, {&GuildView::OnFlushActivityView}},
      {guild_events, {&GuildView::OnFlushEventsView}},
      {guild_rob_red_envelope, {&GuildView::OnFlushRobRedEnvelopeView}},
      {guild_join_req_list, {&GuildView::OnFlushJoinReqListView}},
      {guild_add_member, {&GuildView::OnFlushAddMemberView}},
      {guild_array, {&GuildView::OnFlushtArrayView}},
      {guild_shop, {&GuildView::FlushShop}},
  };
}

// ---------------------------------------------------------------------------------- hooks

void GuildView::LoadCallBack(int index, int loaded_times) {
  // This part belongs to the window as a whole and runs on the first load. The loads of further
  // tabs go straight to InitTab, so the callbacks are not registered twice.
  if (loaded_times <= 1) {
    InitTabbar();
    if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(role_attr_event_);
    if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_change_event_);
    ItemData::NotifyItemConfigCallBack(item_config_event_);
    // Lets ReleaseCallBack unregister exactly when this registration has happened.
    callbacks_registered_ = true;
    FlushTabRemind();
  }
  InitTab(index);
}

void GuildView::InitTab(int index) {
  // The insertion fails for a tab already built, so its widgets and listeners are not created
  // again. ReleaseCallBack empties the set.
  if (!built_tabs_.insert(index).second) return;
  auto it = init_func_list.find(index);
  if (it == init_func_list.end()) return;
  for (InitFn fn : it->second)
    if (fn) (this->*fn)();
}

void GuildView::ShowIndexCallBack(int index) {
  using namespace TabIndex;
  // Despite its name, a true result stops the step: no request is sent and the tab bar does not
  // move. OnFlush reads it the same way.
  if (JudgeIsCanOpenGuildView(index)) return;
  if (index == guild_info) {
    GuildCtrl::GetGuildDetailedInfo();
    ApplyViewParam(index);
  } else if (index == guild_events) {
    // 0 means that no event kind has been chosen yet, so the first one is requested.
    if (event_select_index == 0) event_select_index = 1;
    GuildCtrl::GetGuildEvents(event_select_index);
  } else if (index == guild_activity) {
    GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::TimeCountAsk, 0);
    ApplyViewParam(index);
  } else if (index == guild_array) {
    GuildCtrl::GetGuildArray(1);
  } else if (index == guild_member) {
    GuildCtrl::GetGuildMemberList();
  } else if (index == guild_join_req_list) {
    GuildCtrl::GetJoinGuildReqInfo();
  } else if (index == guild_rob_red_envelope) {
    GuildCtrl::GetGuildRedEnvelopeInfo();
  } else {
    // The tabs above ask the server for their data. The remaining ones send no request here and
    // are flushed at once, under the key that OnFlush passes on to the tab's own methods.
    Flush(index, "all");
  }
  if (tabbar_) tabbar_->ChangeToIndex(index);
  RefreshTableBarTitImg(index);
}

// A pending view parameter (present and not the empty text) is consumed by the info tab (its
// button) and the activity tab (its sub-tab), and only with a guild.
void GuildView::ApplyViewParam(int index) {
  const bool pending = !view_param.IsNil() && !(view_param.IsString() && view_param.AsString().empty());
  // Without a guild the parameter is left in place, so it can still be used by a later showing
  // after the player has joined.
  if (!pending || !GuildData::IsHaveGuild()) return;
  const ViewValue param = view_param;
  if (index == TabIndex::guild_info) {
    if (const std::optional<int64_t> n = NumberOf(param)) OnClickBtn(static_cast<int>(*n));
  } else if (activity_tabbar) {
    if (const std::optional<int64_t> n = NumberOf(param)) activity_tabbar->SelectIndex(static_cast<int>(*n));
  }
  // Cleared even if it was not a number; otherwise the next showing of the tab would press the
  // same button or pick the same sub-tab again.
  view_param = ViewValue("");
}

void GuildView::OpenCallBack() {
  GuildCtrl::GetAllGuildInfo();
  PlayOpenCloseSound();
  // On an opening that comes before the first load there is no tab bar yet to carry the reminders.
  if (tabbar_) FlushActivityRemind();
  const std::string first_link =
      Language::Instance ? Language::Instance->TextAt({"LinkOpenViewType", 1}) : std::string();
  // Enters the guild fuben directly when the window was opened through the first link type. It
  // needs the activity tab to be loaded and its handler to be set.
  if (IsLoadedIndex(TabIndex::guild_activity) && !first_link.empty() && RichTextUtil::openViewType == first_link &&
      OnClickIntoGuildFuBen)
    OnClickIntoGuildFuBen();
  // Emptied whether or not it matched, so an ordinary opening later on does not repeat the link's
  // action.
  RichTextUtil::openViewType.clear();
  GuildCtrl::GetGuildEvents(1);
}

void GuildView::OnFlush(const XuiFlushParam& param_t, int index) {
  // The reminders come before the guard, so they are refreshed even if the shown tab is refused.
  FlushActivityRemind();
  FlushTabRemind();
  if (JudgeIsCanOpenGuildView(index)) return;
  // One flush may carry several keys, and each known one is acted on; unknown keys are passed
  // over. For "all", the tab's methods receive the whole parameter set, so they can read the other
  // entries too.
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushTab(index, param_t);
    } else if (key == "storage_flush" || key == "baglist_change") {
      SetGuildStorageData();
    } else if (key == "red_envolope_suc") {
      PlayShowEffect(kRedEnvelopeEffect, kRedEnvelopeEffX, kRedEnvelopeEffY);
    } else if (key == "array_upgrade") {
      PlayShowEffect(kArrayUpgradeEffect, kArrayUpgradeEffX, kArrayUpgradeEffY);
    } else if (key == "param") {
      SelectActivityParam(value);
    }
  }
}

void GuildView::FlushTab(int index, const XuiFlushParam& param_t) {
  // A tab without an entry is not an error; the flush simply has nothing to draw.
  auto it = flush_func_list.find(index);
  if (it == flush_func_list.end()) return;
  for (FlushFn fn : it->second)
    if (fn) (this->*fn)(param_t);
}

void GuildView::SelectActivityParam(const ViewValue& value) {
  if (!activity_tabbar) return;
  // Accepts either a table, whose element 1 is used, or a plain value: a table holding 2 and the
  // text "2" both select sub-tab 2.
  const ViewValue first = value.IsTable() ? value[1] : value;
  // An empty table gives nil here and leaves the current sub-tab alone; a value that is present
  // but not a number is logged.
  if (first.IsNil()) return;
  const std::optional<int64_t> n = NumberOf(first);
  if (!n) {
    DebugLog("[GuildView] activity sub-tab parameter is not a number: ", first.AsString());
    return;
  }
  activity_tabbar->SelectIndex(static_cast<int>(*n));
}

// The base's hide step follows: it hides, cancels the pending delayed flush and forgets the shown
// tab, so that a reopening before the release runs the show step (the guard and the tab's
// request) again. The default tab is the membership's.
void GuildView::CloseCallBack() {
  PlayOpenCloseSound();
  // Decided from the membership at closing time, so the next opening starts on the info tab for a
  // member and on the join list otherwise.
  def_index = GuildData::IsHaveGuild() ? TabIndex::guild_info : TabIndex::guild_join_list;
  if (GuildCtrl::Instance) {
    GuildCtrl::Instance->CreateViewClose();
    // The recruit window is opened from this one and would otherwise stay on screen after it.
    if (GuildRecruitView* recruit = GuildCtrl::Instance->GetRecruitView()) recruit->Close();
  }
}

void GuildView::ReleaseCallBack() {
  check_box_list.clear();
  tabbar = nullptr;
  tabbar_.reset();
  if (alert_) {
    alert_->DeleteMe();
    alert_.reset();
  }
  // Must happen before the window goes away: the callbacks capture this object and would otherwise
  // be called on one that no longer exists.
  if (callbacks_registered_) {
    if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(role_attr_event_);
    if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_event_);
    ItemData::UnNotifyItemConfigCallBack(item_config_event_);
    callbacks_registered_ = false;
  }
  // Runs the clean-up of the tabs whether or not they were built, so these methods must cope with
  // widgets that were never created.
  DeleteInfoView();
  DeleteMemberView();
  DeleteBuildView();
  DeleteListView();
  DeleteStorageView();
  DeleteActivityView();
  DeleteEventsView();
  DeleteRobRedEnvelopeView();
  DeleteJoinReqListView();
  DeleteAddMemberView();
  DeleteJoinListView();
  DeletetArrayView();
  ReleaseShop();
  play_eff.reset();
  isOne = false;
  tabbar_img_list.clear();
  // Without this, InitTab would take the tabs for built after the next load and leave their new
  // widgets empty and without listeners.
  built_tabs_.clear();
  benefit_wired_ = false;
}
