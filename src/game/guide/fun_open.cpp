/*
 * Decides whether a window or tab may open, and updates the interface when the role's progress
 * changes that answer. Config rows are indexed by window on first need, and CheckFunOpen,
 * registered with the view manager, tests them against a snapshot of the role and server state
 * before it asks the checks kept in code. Refusal texts are cached by template and by row, and
 * both caches last as long as the language tree. Attribute changes take the other path: they show
 * tabs, recount reminders and flush the main window's icons.
 */
#include "game/guide/fun_open.h"

#include <iterator>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace {

// The windows whose reminder counts nothing while the gate refuses them: at their first unlock in
// a run the gate recounts the reminder once.
struct FirstUnlockRemind {
  const char* view_name;
  const char* remind_name;
};
constexpr FirstUnlockRemind kFirstUnlockReminds[] = {
    {ViewName::LoginReward, "LoginReward"},
    {ViewName::ActiveDegree, "ActiveDegree"},
    {ViewName::Hallow, "BambooHat"},
};

}  // namespace

// Gathers what the rows are tested against. A source that does not exist yet leaves its fields at
// their defaults instead of failing.
FunOpenState CurrentFunOpenState() {
  FunOpenState s;
  if (RoleData::Instance) {
    s.level = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
    s.circle = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE));
  }
  if (OtherData::Instance) {
    s.open_day = OtherData::Instance->GetOpenServerDays();
    s.merge_day = OtherData::Instance->GetCombindDays(true);
  }
  s.total_charge = fun_open_checks::TotalCharge();
  // The weekday of the server's calendar, not the device's: a player abroad sees the server's day.
  if (TimeService::Instance) s.weekday = TimeService::Instance->ServerWeekday(TimeService::Instance->GetServerTime());
  return s;
}

namespace {

std::string FillRefusal(std::string_view tmpl, const FunOpenRefusal& refusal) {
  // Up to four arguments are filled in and further ones are dropped. Only the n really given are
  // passed on, so the zeros are mere initial values.
  FmtArg args[4] = {FmtArg(0), FmtArg(0), FmtArg(0), FmtArg(0)};
  size_t n = 0;
  for (int32_t a : refusal.args)
    if (n < std::size(args)) args[n++] = FmtArg(a);
  return FormatTextArgs(tmpl, args, n);
}

}  // namespace

// The uncached form for callers without a FunOpen object: it reads the template from the language
// tree at each call.
std::string FunOpenRefusalText(const FunOpenRefusal& refusal) {
  if (!Language::Instance || refusal.key.empty()) return {};
  return FillRefusal(Language::Instance->Text(refusal.group, refusal.key), refusal);
}

// Caches the unfilled template by group and key, so one entry serves refusals that differ only in
// their arguments.
std::string FunOpen::RefusalText(const FunOpenRefusal& refusal) const {
  if (!Language::Instance || refusal.key.empty()) return {};
  // A new root means the language texts were replaced. The templates and the finished texts on the
  // rows both stem from the old tree, so they are cleared together.
  if (TextNode::Ptr root = Language::Instance->root(); root != template_root_) {
    template_root_ = std::move(root);
    templates_.clear();
    for (auto& [view, rows] : rows_by_view_)
      for (const IndexedRow& r : rows) r.texts.clear();
  }
  for (const CachedTemplate& t : templates_)
    if (t.key == refusal.key && t.group == refusal.group) return FillRefusal(t.text, refusal);
  templates_.push_back({refusal.group, refusal.key, Language::Instance->Text(refusal.group, refusal.key)});
  return FillRefusal(templates_.back().text, refusal);
}

FunOpen::FunOpen() {
  remind_once_.clear();
  if (ViewManager::Instance) {
    // The callbacks registered here capture this, so the destructor has to remove them; otherwise
    // the managers would call into a dead object.
    ViewManager::Instance->RegisterCheckFunOpen(
        [this](const std::string& view_name, std::optional<int> tab_index, bool is_open) {
          return CheckFunOpen(view_name, tab_index, is_open);
        });
  }
  if (RoleData::Instance) {
    attr_handle_ = RoleData::Instance->NotifyAttrChange(
        [this](OBJ_ATTR key, int64_t value, int64_t old_value) { OnRoleAttrChange(key, value, old_value); });
    other_handle_ = RoleData::Instance->NotifyOtherAttrChange(
        [this](OTHER_OBJ_ATTR key, int64_t value, int64_t old_value) { OnOtherAttrChange(key, value, old_value); });
  }
  npc_dialog_check_ = FunOpenCheck(ViewName::NpcDialog, [] { return true; });
  open_server_gift_check_ = FunOpenCheck(ViewName::OpenServerGiftView, [] { return false; });
  main_role_event_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { FlushIconPos(); }));
}

FunOpen::~FunOpen() {
  remind_once_.clear();
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(attr_handle_);
    RoleData::Instance->UnNotifyOtherAttrChange(other_handle_);
  }
  // Passing null takes the gate away, since the registered lambda would point to this destroyed
  // object.
  if (ViewManager::Instance) ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

// Indexes the usable rows by window name. Without a config manager it returns with rows_pending_
// still set, so the load stays due. Once the manager exists the flag is cleared even if the table
// is missing, so that error is not logged again at each check.
void FunOpen::LoadRows() const {
  if (!ConfigManager::Instance) return;
  rows_pending_ = false;
  table_ = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table_) {
    ErrorLog("[FunOpen] no funopen_auto: every window is decided by its own table entry");
    return;
  }
  for (const auto& [key, row] : table_->funopen_list) {
    // The index points into the table's own rows, so table_ must stay alive as long as
    // rows_by_view_ is in use.
    IndexedRow r{&row, std::nullopt};
    if (row.ui_type == static_cast<int32_t>(FunOpenUiType::Tab)) {
      r.tab = TabIndex::Find(row.index);
      // Such a row can match no tab: it governs nothing until the tab exists.
      if (!r.tab) ErrorLog("[FunOpen] ", key, ": no tab named \"", row.index, "\"; the row matches no tab");
    } else if (row.ui_type != static_cast<int32_t>(FunOpenUiType::Modular)) {
      ErrorLog("[FunOpen] ", key, ": ui_type ", row.ui_type, " is neither a window nor a tab row");
      continue;
    }
    // A day outside 0 to 6 is only reported; the row is still indexed with its other rules.
    if (row.open_week)
      for (int32_t day : *row.open_week)
        if (day < 0 || day > 6) ErrorLog("[FunOpen] ", key, ": open_week day ", day, " is no weekday and never matches");
    if (row.ui_type == static_cast<int32_t>(FunOpenUiType::Tab) && !r.tab) continue;
    rows_by_view_[row.view_name].push_back(r);
  }
}

// The first row that refuses decides the answer and its text. If no row objects, the checks in
// code are asked, and a window that neither source knows is open.
CanShowResult FunOpen::CheckFunOpen(const std::string& view_name, std::optional<int> tab_index, bool is_open) const {
  EnsureRows();
  auto it = rows_by_view_.find(view_name);
  if (it != rows_by_view_.end()) {
    const FunOpenState s = CurrentFunOpenState();
    for (const IndexedRow& r : it->second) {
      // A row without a tab applies to the window and to each of its tabs, while a tab row counts
      // only when that very tab is asked for. With no tab given, tab rows are skipped.
      if (r.tab && r.tab != tab_index) continue;
      if (std::optional<FunOpenRefusal> refusal = CheckFunOpenRow(*r.row, s, is_open))
        return CanShowResult{false, RowRefusalText(r, *refusal)};
    }
  }
  if (std::optional<CanShowResult> answer = fun_open_checks::Ask(view_name, tab_index)) return *answer;
  return CanShowResult{true, ""};
}

// Keeps finished texts on the row by key and arguments, so repeated checks of a closed window do
// not format again. The returned reference points into the row's cache, so use it before that
// cache changes.
const std::string& FunOpen::RowRefusalText(const IndexedRow& row, const FunOpenRefusal& refusal) const {
  static const std::string kNone;
  if (!Language::Instance || refusal.key.empty()) return kNone;
  if (Language::Instance->root() == template_root_)
    for (const IndexedRow::Text& t : row.texts)
      if (t.key == refusal.key && t.args == refusal.args) return t.text;
  // This has to come before the push: when the language tree has changed, it clears the row's
  // texts, and an entry added earlier would be lost.
  std::string text = RefusalText(refusal);  // (re)reads the templates when the tree changed
  row.texts.push_back({refusal.key, refusal.args, std::move(text)});
  return row.texts.back().text;
}

// An empty result means there is no table to judge by, which differs from a refusal.
std::optional<bool> FunOpen::CheckFunOpenByKey(std::string_view row_key) const {
  EnsureRows();
  if (!table_) return std::nullopt;
  return CheckFunOpenKey(*table_, row_key, CurrentFunOpenState());
}

void FunOpen::OnRoleAttrChange(OBJ_ATTR key, int64_t, int64_t) {
  switch (key) {
    case OBJ_ATTR::CREATURE_LEVEL:
    case OBJ_ATTR::ACTOR_CIRCLE:
      OnLevelOrCircle();
      break;
    case OBJ_ATTR::ACTOR_GOLD:
      FlushIconPos();
      break;
    case OBJ_ATTR::ACTOR_RIDE_LEVEL:
      SetMountTabVisible("mounts_qianghua_view");
      SetMountTabVisible("mounts_decompose_view");
      break;
    default:
      break;
  }
}

void FunOpen::OnOtherAttrChange(OTHER_OBJ_ATTR key, int64_t, int64_t) {
  if (key == OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG) FlushIconPos();
}

// Applies the rows that the new level or circle opens: tab rows show their tab at once, other rows
// need the main window's icons laid out again.
void FunOpen::OnLevelOrCircle() {
  EnsureRows();
  if (!table_) return;
  const FunOpenState s = CurrentFunOpenState();
  bool flush = false;
  // Rows whose level rule passes with the role's circle and level together, so a packed
  // threshold such as 2050 qualifies at circle 2 level 50 (a plain comparison never would).
  for (const FunOpenRow* row : FunOpenRowsOpenedAt(*table_, s.circle, s.level)) {
    if (row->ui_type == static_cast<int32_t>(FunOpenUiType::Tab)) {
      std::optional<int> tab = TabIndex::Find(row->index);
      if (tab && ViewManager::Instance) ViewManager::Instance->SetFunOpenTabVisible(row->view_name, *tab, row->tab_param);
    } else {
      flush = true;
    }
    for (const FirstUnlockRemind& f : kFirstUnlockReminds) {
      // A row can turn up again at a later level change, so the set of names already seen keeps
      // the recount to one for each window.
      if (row->view_name != f.view_name || remind_once_.count(row->view_name)) continue;
      remind_once_.insert(row->view_name);
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(f.remind_name);
    }
  }
  // The window base merges repeated flushes of one key into one delivery.
  if (flush) FlushIconPos();
}

// The same string is the row's key in the table and the tab's name, so both lookups must succeed
// before the tab is touched.
void FunOpen::SetMountTabVisible(const char* row_key) {
  EnsureRows();
  if (!table_ || !ViewManager::Instance) return;
  auto it = table_->funopen_list.find(row_key);
  std::optional<int> tab = TabIndex::Find(row_key);
  if (it == table_->funopen_list.end() || !tab) return;
  ViewManager::Instance->SetFunOpenTabVisible(ViewName::Mounts, *tab, it->second.tab_param);
}

void FunOpen::FlushIconPos() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
