// CommonOTActivityData's core: the host views' open state, countdowns, open days, tab day
// windows, the festival turntable's records, the page state kept for the run, the boss jump and
// the 180-second recount.
#include "game/common_ot_activity/common_ot_activity_data.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/server/backstage_act_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/login_reward/login_reward_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

// Looks up without inserting, which operator[] would do, so const methods can use it and asking
// about an unknown view leaves no entry behind.
template <class Map, class Key>
auto ValueOr(const Map& m, const Key& key, typename Map::mapped_type fallback) {
  auto it = m.find(key);
  return it == m.end() ? fallback : it->second;
}

// Whole seconds from now (server time) to a time in the message time unit, through the time
// service's one conversion.
int64_t SecondsUntilMini(int64_t mini_time) {
  // Rounds down, so 90.7 seconds left gives 90 and a time 0.3 seconds ago gives -1. The result is
  // negative for past times, and callers clamp it.
  const double seconds = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(mini_time)) -
                         TimeCtrl::GetTimeStampByMiniTime(TimeCtrl::GetServerMiniTime());
  return static_cast<int64_t>(std::floor(seconds));
}

}  // namespace

CommonOTActivityData::CommonOTActivityData()
    : Singleton(this, "error:[CommonOTActivityData] Attemp to create a singleton twice !") {
  for (const OtHostView& host : OtHostViews()) {
    // Each check asks IsOpen when it is run, so it follows later State messages without being
    // registered again.
    fun_open_checks_.emplace_back(host.view_name, std::vector<std::string>{},
                                  [this](const std::string& name, std::optional<int>) {
                                    return CanShowResult{IsOpen(name), ""};
                                  });
  }
  // The fireworks window is the spring festival's (window 34) and always says when it opens.
  fun_open_checks_.emplace_back(ViewName::BrightFireworkView, std::vector<std::string>{},
                                [this](const std::string&, std::optional<int>) {
                                  return CanShowResult{IsOpen(ViewName::CommonNewActivityView34),
                                                       "春节期间开启活动，敬请期待!"};
                                });
  // Without the timer service no quest is added, and clock-dependent dots are then not recounted
  // by UpdateFunc.
  if (GlobalTimerQuest::Instance)
    data_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateFunc(); }, kDataTimerSeconds));
}

CommonOTActivityData::~CommonOTActivityData() {
  // The counters registered for the run call into this model: they go with it.
  if (RemindManager::Instance)
    for (const std::string& name : registered_names_) RemindManager::Instance->UnRegisterCheckRemind(name);
}

const OtPageConfig* CommonOTActivityData::page_config() const {
  if (!page_cfg_read_) {
    // Set before loading, so a failed load is not tried again: later calls return the same null
    // pointer, which callers have to test.
    page_cfg_read_ = true;
    page_cfg_ = OtPageConfig::LoadShipped();
  }
  return page_cfg_.get();
}

const OtViewCfg* CommonOTActivityData::ViewCfg(const std::string& view_name) const {
  const OtPageConfig* cfg = page_config();
  return cfg ? cfg->View(view_name) : nullptr;
}

// ---- open state

void CommonOTActivityData::SetActivityState(const std::string& view_name, const OtState& state) {
  // Just the value 1 means open; any other state closes the view.
  IsOpenList[view_name] = state.nState == 1;
  countdownArt[view_name] = state.nEndTime;
  // A message without a rank type leaves the earlier one in place. The main UI is flushed last,
  // once all the new values are stored.
  if (state.rankType) actTypeAry[view_name] = *state.rankType;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// Changes the open flag alone: unlike SetActivityState it leaves the end time and rank type as
// they are and does not flush the main UI.
void CommonOTActivityData::SetIsOpen(const std::string& view_name, int32_t nState) {
  IsOpenList[view_name] = nState == 1;
}

// The server's flag comes first, and a view never reported counts as closed. The level gate
// applies only if the table has a row for the view: with trigger_param 40, level 39 is closed and
// level 40 open. Without role data the level counts as 0.
bool CommonOTActivityData::OpenByState(const std::string& view_name) const {
  if (!ValueOr(IsOpenList, view_name, false)) return false;
  if (!ConfigManager::Instance) return true;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return true;
  auto row = table->funopen_list.find(view_name);
  if (row == table->funopen_list.end()) return true;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  return row->second.trigger_param <= level;
}

bool CommonOTActivityData::IsSpActOpen() const {
  // Open by the server (and the level gate), or while a reward of the carnival is left to take:
  // a seven-day login reward (the login-reward model has not counted them all taken), a gift
  // gear, a first-kill reward.
  for (const OtHostView& host : OtHostViews()) {
    if (!host.carnival) continue;
    // Calls OpenByState and not IsOpen, which would lead back here for a carnival view and never
    // end.
    if (OpenByState(host.view_name)) return true;
    const LoginRewardData* login = LoginRewardCtrl::Instance ? LoginRewardCtrl::Instance->data.get() : nullptr;
    if (login && !login->is_receive_all) return true;
    // Returns inside the loop, so the first carnival host in the table decides the answer. The
    // reward checks run only when neither the server state nor an untaken login reward keeps it
    // open.
    return !IsCelGiftAllClear(CelGiftType::BuyCelGift) || !IsCelGiftAllClear(CelGiftType::BossFirstKillInfo);
  }
  return false;
}

bool CommonOTActivityData::IsOpen(const std::string& view_name) const {
  const OtHostView* host = FindOtHostView(view_name);
  if (host && host->carnival) return IsSpActOpen();
  return OpenByState(view_name);
}

// ---- countdowns and open days

void CommonOTActivityData::SetCountdown(const std::string& view_name, int64_t end_time) {
  countdownArt[view_name] = end_time;
}

// Seconds left for the view, or for one of its tabs when a positive tab index is given. A view
// that is closed or has no stored end gives 0. Where no narrower limit can be found for a tab, the
// view's own time is returned.
int64_t CommonOTActivityData::GetCountdown(const std::string& view_name, std::optional<int32_t> tab_index) const {
  if (!IsOpen(view_name)) return 0;
  auto end = countdownArt.find(view_name);
  if (end == countdownArt.end()) return 0;
  // Never below 0, which matters for a carnival that stays open for untaken rewards after its end
  // time. It also keeps the bounds of the clamp further down in order.
  const int64_t base = std::max<int64_t>(0, SecondsUntilMini(end->second));
  const OtViewCfg* view = ViewCfg(view_name);
  // Tabs count from 1, so an absent index, 0 or a negative one asks for the view as a whole. The
  // later cast to an unsigned size relies on this test.
  if (!view || !tab_index || *tab_index <= 0) return base;
  const int32_t tab = *tab_index;
  // A day-long sub-activity counts down to its own entry's end.
  if (view->day_consume_type && tab == *view->day_consume_type) {
    OtActivityInfoPtr record = GetActivityInfo(view_name, tab);
    if (!record) return 0;
    const OtKindRow* kind = KindOf(*record);
    const int64_t entry_end = kind && kind->end_time_of ? kind->end_time_of(record->act_data).value_or(0) : 0;
    // The entry cannot outlast the view: with 300 seconds left for the view, an entry with 500
    // left shows 300, and one already past shows 0.
    return std::clamp<int64_t>(SecondsUntilMini(entry_end), 0, base);
  }
  if (!view->HasSubActOpenDay() || static_cast<size_t>(tab) > view->ui_cfg.size()) return base;
  const OtTabRow& row = view->ui_cfg[static_cast<size_t>(tab) - 1];
  if (!row.actType) return base;
  const int32_t k = *row.actType;
  const std::vector<int32_t>* pairs = nullptr;
  // The day windows come from the gear of the tab's own record. Without a known gear no windows
  // are chosen, and the tab falls back to the view's time.
  if (view->host->countdown_rule == OtCountdownRule::OwnRecordGear) {
    auto gear = GearOf(GetActivityInfoByActType(view_name, k));
    if (gear) pairs = view->PairsOfGear(*gear);
  } else if (view->SubActOpenDay) {
    pairs = &*view->SubActOpenDay;
  }
  if (!pairs || !SubActDays(*pairs, k)) return base;
  // Before the server time is known, both clock values are passed as 0 rather than read from an
  // unsynchronised clock.
  const bool synced = TimeService::Instance && TimeService::Instance->HasServerTime();
  const int64_t now = synced ? static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime())) : 0;
  const int64_t today_end = synced ? CommonFunc::GetNowDayTimeEnd(TimeCtrl::GetServerTime()) : 0;
  // A tab never outlasts its view: an activity that has ended shows 0 on every tab.
  return std::min(base, SubActCountdown(*pairs, k, GetOpenDay(view_name), now, today_end, now + base));
}

void CommonOTActivityData::SetOpenDay(const std::string& view_name, int32_t day) { actOpenDayAry[view_name] = day; }

// A view without a stored day gives 0, so in ActTabbarState a window that starts on day 1 is not
// yet reached.
int32_t CommonOTActivityData::GetOpenDay(const std::string& view_name) const {
  return ValueOr(actOpenDayAry, view_name, 0);
}

void CommonOTActivityData::SetActTypeAry(const std::string& view_name, int32_t rank_type) {
  actTypeAry[view_name] = rank_type;
}

std::optional<int32_t> CommonOTActivityData::GetActTypeAry(const std::string& view_name) const {
  auto it = actTypeAry.find(view_name);
  return it == actTypeAry.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

// Empty when the record, its data, its kind or the kind's gear reader is missing. The fallback is
// left to callers: the tab rules use gear 1, the countdown uses the view's time.
std::optional<int32_t> CommonOTActivityData::GearOf(const OtActivityInfoPtr& record) const {
  if (!record || !record->act_data) return std::nullopt;
  const OtKindRow* kind = KindOf(*record);
  if (!kind || !kind->gear_of) return std::nullopt;
  return kind->gear_of(record->act_data);
}

// ---- tab day windows

std::vector<std::optional<bool>> CommonOTActivityData::ActTabbarState(const std::string& view_name) const {
  // One state per tab row: true or false for in or out of its days, absent when no window is
  // defined for it. The list itself is empty when the view has no day windows at all.
  std::vector<std::optional<bool>> states;
  const OtViewCfg* view = ViewCfg(view_name);
  if (!view || !view->HasSubActOpenDay()) return states;
  const int32_t day = GetOpenDay(view_name);
  const auto& rows = view->ui_cfg;
  states.resize(rows.size());
  auto in_window = [&](const std::vector<int32_t>& pairs, int32_t k) -> std::optional<bool> {
    auto days = SubActDays(pairs, k);
    if (!days) return std::nullopt;
    // Both ends are included: for a window of days 2 to 4, day 4 is in and day 5 is out.
    return days->first <= day && day <= days->second;
  };
  switch (view->host->tab_rule) {
    case OtTabRule::AllShown:
      std::fill(states.begin(), states.end(), true);
      break;
    case OtTabRule::Plain:
    case OtTabRule::FirstRowGear: {
      const std::vector<int32_t>* pairs = nullptr;
      if (view->host->tab_rule == OtTabRule::Plain) {
        if (view->SubActOpenDay) pairs = &*view->SubActOpenDay;
      } else {
        OtActivityInfoPtr first =
            !rows.empty() && rows[0].actType ? GetActivityInfoByActType(view_name, *rows[0].actType) : nullptr;
        // Gear 1 stands in while the first row's record has not arrived or has no gear, so the
        // tabs have windows to use from the start.
        pairs = view->PairsOfGear(GearOf(first).value_or(1));
      }
      if (!pairs) break;  // every state stays absent
      // Here the window is looked up by the row's position counted from 1, whereas the
      // SecondRowGear rule looks it up by the row's act type.
      for (size_t i = 0; i < rows.size(); ++i) states[i] = in_window(*pairs, static_cast<int32_t>(i + 1));
      break;
    }
    case OtTabRule::SecondRowGear: {
      // Stays 0 until the second row's record exists, which leaves no windows and turns the tabs
      // off. A record that exists but has no gear counts as gear 1.
      int32_t gear = 0;
      if (rows.size() >= 2 && rows[1].actType) {
        OtActivityInfoPtr second = GetActivityInfoByActType(view_name, *rows[1].actType);
        if (second) gear = GearOf(second).value_or(1);
      }
      const std::vector<int32_t>* pairs = gear > 0 ? view->PairsOfGear(gear) : nullptr;
      for (size_t i = 0; i < rows.size(); ++i) {
        // A row's own open function overrides the day windows, even when there are none. A row
        // with neither a function nor an act type keeps an absent state if windows exist.
        if (rows[i].isOpenFunc) states[i] = rows[i].isOpenFunc();
        else if (!pairs) states[i] = false;
        else if (rows[i].actType) states[i] = in_window(*pairs, *rows[i].actType);
      }
      break;
    }
  }
  return states;
}

// ---- page state

void CommonOTActivityData::SetFestitalRecord(const SCFestitalTurnTableInfo& msg) {
  // Both parts are replaced together, so whatever the new message leaves out does not survive from
  // the previous one.
  festital_info = msg.info;
  festital_record = msg.record;
}

// Absent means nothing was stored under this name, which callers can tell apart from a stored
// false.
std::optional<bool> CommonOTActivityData::GetLoginRemind(const std::string& red_name) const {
  auto it = loginRemind.find(red_name);
  return it == loginRemind.end() ? std::nullopt : std::optional<bool>(it->second);
}

// ---- the boss jump and the clock's recount

void CommonOTActivityData::JudgeBossToJump() {
  const OtPageConfig* cfg = page_config();
  std::optional<std::pair<std::string, int32_t>> jump;
  // Without a configuration the loop runs over an empty list, and the player gets the hint at the
  // end.
  for (const OtViewCfg& view : cfg ? cfg->views() : std::vector<OtViewCfg>{}) {
    const std::string name = view.host->view_name;
    if (!IsOpen(name)) continue;
    // Only the first boss-jump row of a view is considered. Its position becomes a tab index from
    // 1, so the row at index 2 opens tab 3.
    auto row = std::find_if(view.ui_cfg.begin(), view.ui_cfg.end(),
                            [](const OtTabRow& r) { return r.kind && r.kind->boss_jump; });
    if (row == view.ui_cfg.end()) continue;
    const int32_t tab = static_cast<int32_t>(row - view.ui_cfg.begin()) + 1;
    OtActivityInfoPtr record = GetActivityInfo(name, tab);
    if (!record || !record->act_data || !row->kind->monster_flag_of) continue;
    // The search goes on after a match, so if several open views qualify, the last one in
    // configuration order is opened.
    if (row->kind->monster_flag_of(record->act_data) == 1) jump = {name, tab};
  }
  if (jump) {
    if (ViewManager::Instance) ViewManager::Instance->Open(jump->first, jump->second);
    return;
  }
  if (SystemHint::Instance)
    SystemHint::Instance->FloatingLayoutText(Language::Instance ? Language::Instance->TextAt({"SysGift", "Tips"}) : "");
}

// Run by the timer the constructor sets up, for dots whose count can change as time passes without
// a message arriving.
void CommonOTActivityData::UpdateFunc() {
  if (!RemindManager::Instance) return;
  for (const auto& [view_name, records] : all_activity_info) {
    // Tests the server's flag alone, not IsOpen, so neither the level gate nor a carnival kept
    // open by untaken rewards affects which records are recounted.
    if (!ValueOr(IsOpenList, view_name, false)) continue;
    for (const auto& [act_type, record] : records) {
      const OtKindRow* kind = KindOf(*record);
      // Just the kinds marked for it are recounted, so the timer does not recompute the dots of
      // other records.
      if (kind && kind->clock_recount)
        RemindManager::Instance->DoRemind(RemindName(view_name, record->view_type, act_type));
    }
  }
}
