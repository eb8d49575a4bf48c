// MainuiTask: the party list (it can take the task list's place) and the shortcut icon column
// beside the tracker, which shows while the tracker is expanded. The column holds one icon, the
// time-limited gift offer with its countdown; the other hooks features call for icons of the
// column find none and do nothing.
#include <algorithm>

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_team_item_render.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kColumnX = 310;
constexpr float kColumnTop = 140;
constexpr float kColumnStep = 80;
constexpr int kColumnRows = 3;
constexpr float kGiftIconSize = 60;

// The result is null both before the controller exists and while it holds no data, so callers test
// one pointer. Callers ask again on each use and do not keep it.
HeavenGoodGiftData* GiftData() {
  return HeavenGoodGiftCtrl::Instance ? HeavenGoodGiftCtrl::Instance->data.get() : nullptr;
}

// A view without a configured order counts as 0, and so does each view while no config is loaded.
// In the descending sort of BuildShortcutIcons such entries come after those with a positive
// order.
int IconOrder(const std::string& view_name) {
  const MainuiData* data = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetData() : nullptr;
  const MainuiIconConfig* cfg = data ? data->IconConfig() : nullptr;
  if (!cfg) return 0;
  auto it = cfg->MainUiIconOrder.find(view_name);
  return it == cfg->MainUiIconOrder.end() ? 0 : it->second;
}

}  // namespace

// ---- party list ----

void MainuiTask::OnTeamChange() {
  if (!team_list_) return;
  std::vector<ViewValue> rows;
  if (TeamData::Instance) {
    const auto& members = TeamData::Instance->GetMemberList();
    const int64_t leader = TeamData::Instance->GetLeaderId();
    std::vector<TeamRowData> ordered;
    for (const TeamMemberVo& m : members) {
      TeamRowData row{"role", m};
      // The leader goes in front and the others keep their order: members A, B, C with B leading
      // give B, A, C. The row item marks the captain by first position alone, so this order must
      // hold.
      if (m.role_id == leader)
        ordered.insert(ordered.begin(), std::move(row));
      else
        ordered.push_back(std::move(row));
    }
    for (auto& r : ordered) rows.push_back(ViewValue::Object(std::move(r)));
    // An empty member list offers the two ways into a party. A partly filled party gets an invite
    // row after its members, and a full one shows members only.
    if (members.empty()) {
      rows.push_back(ViewValue::Object(TeamRowData{"near_team", {}}));
      rows.push_back(ViewValue::Object(TeamRowData{"create", {}}));
    } else if (static_cast<int>(members.size()) < TeamData::MaxMemberCount) {
      rows.push_back(ViewValue::Object(TeamRowData{"invite", {}}));
    }
  } else {
    rows.push_back(ViewValue::Object(TeamRowData{"near_team", {}}));
    rows.push_back(ViewValue::Object(TeamRowData{"create", {}}));
  }
  team_list_->SetDataList(std::move(rows));
}

// The first tap only swaps the task list for the party list. A tap while the party list already
// shows opens the party window on its info tab.
void MainuiTask::OnClickTeam() {
  showing_type = RIGHT;
  SetOtherViewVis(false);
  if (IsTeamListVisible()) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Team, TabIndex::Find("team_info"));
    return;
  }
  SetTaskListVisible(false);
  SetTeamListVisible(true);
}

// ---- shortcut column ----

void MainuiTask::BuildShortcutIcons() {
  if (!sy_layout_) return;
  ShortcutEntry gift;
  gift.icon = std::make_unique<MainUiIcon>(kGiftIconSize, kGiftIconSize);
  gift.icon->Create(*sy_layout_);
  gift.icon->SetIconPath(ResPath::GetMainui("icon_261"));
  gift.icon->SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
  gift.icon->AddClickEventListener([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::HeavenGoodGift);
  });
  // The icon starts hidden, since whether the offer is open is asked only later, by OnRefreshIcon
  // or SetHeavenGoodGift.
  gift.icon->SetVisible(false);
  gift.viewName = ViewName::HeavenGoodGift;
  gift.open_func = [] {
    const HeavenGoodGiftData* d = GiftData();
    return d && d->IsOpen();
  };
  shortcut_icons_.push_back(std::move(gift));
  std::stable_sort(shortcut_icons_.begin(), shortcut_icons_.end(), [](const ShortcutEntry& a, const ShortcutEntry& b) {
    return IconOrder(a.viewName) > IconOrder(b.viewName);
  });
}

MainUiIcon* MainuiTask::GetGiftIcon() const {
  for (const auto& e : shortcut_icons_)
    if (e.viewName == ViewName::HeavenGoodGift) return e.icon.get();
  return nullptr;
}

// Visibility is settled for the whole column before placing, because PlaceShortcutIcons skips
// hidden icons and closes the gaps they leave. An entry without an open_func stays hidden.
void MainuiTask::OnRefreshIcon() {
  const bool expanded = !IsCollapsed();
  for (auto& e : shortcut_icons_) e.icon->SetVisible(expanded && e.open_func && e.open_func());
  PlaceShortcutIcons();
}

void MainuiTask::PlaceShortcutIcons() {
  const float o = NotchLeft();
  int i = 0;
  for (auto& e : shortcut_icons_) {
    if (!e.icon->IsVisible()) continue;
    // Icons fill a column downwards, three to a column, and then continue to the right. With o =
    // 0, i = 2 lands at (310, -20) and i = 3 at (390, 140). The cast stays outside i /
    // kColumnRows, because the integer division picks the column.
    e.icon->SetPosition(kColumnX + o + static_cast<float>(i / kColumnRows) * kColumnStep,
                        kColumnTop - static_cast<float>(i % kColumnRows) * kColumnStep);
    ++i;
  }
}

void MainuiTask::SetHeavenGoodGift() {
  MainUiIcon* icon = GetGiftIcon();
  const HeavenGoodGiftData* d = GiftData();
  if (!icon) return;
  // Missing gift data gives 0 here, which takes the hiding branch below just as an expired offer
  // does.
  const double remaining = d ? static_cast<double>(d->GetExpireTime()) - TimeCtrl::GetServerMiniTime() : 0;
  if (d && d->IsOpen() && remaining > 0) {
    // A repeated flush leaves a running countdown alone. The direct call fills in the label at
    // once, so it does not wait for the first tick.
    if (!gift_timer_.pending()) {
      UpdateHeavenGoodGift();
      gift_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateHeavenGoodGift(); }, 1));
    }
    icon->SetVisible(true);
    PlaceShortcutIcons();
  } else {
    gift_timer_.Reset();
    icon->SetVisible(false);
  }
}

void MainuiTask::UpdateHeavenGoodGift() {
  MainUiIcon* icon = GetGiftIcon();
  const HeavenGoodGiftData* d = GiftData();
  if (!icon || !d) return;
  const double remaining = static_cast<double>(d->GetExpireTime()) - TimeCtrl::GetServerMiniTime();
  // The timer is stopped before the request, so one countdown asks for fresh gift data once.
  // Control then falls through to the label, where max keeps a late tick from formatting a
  // negative time.
  if (remaining <= 0) {
    gift_timer_.Reset();
    icon->SetVisible(false);
    if (HeavenGoodGiftCtrl::Instance) HeavenGoodGiftCtrl::Instance->ReqFresh(d->GetGiftSub(), d->GetGiftGear());
  }
  icon->SetBottomContent(TimeUtil::FormatSecond(static_cast<int64_t>(std::max(remaining, 0.0)), 3));
}

void MainuiTask::RemindGroupChange(const std::string& group_name, int num) {
  // The holy-awaken and must-buy icons would carry these tags; the column holds neither.
  const char* tag = group_name == "HolyAwakenGroup" ? "holy_icon" : group_name == "KFMustBuyGroup" ? "kfbm_icon" : nullptr;
  if (!tag) return;
  for (auto& e : shortcut_icons_) {
    if (e.tag != tag) continue;
    if (num > 0) {
      if (group_name == "HolyAwakenGroup") e.icon->PlayIconEffect(73, std::nullopt, std::nullopt, 99);
      e.icon->PlayIconEffect2(36, Vec2(50, 50), std::nullopt, 99);
    } else {
      if (group_name == "HolyAwakenGroup") e.icon->RemoveIconEffect();
      e.icon->OnlyRemoveIconEffect2();
    }
  }
}

// An empty tag is refused because BuildShortcutIcons gives the gift entry no tag, and an empty one
// could match it.
void MainuiTask::SetFirstOpenEffect(const std::string& tag) {
  for (auto& e : shortcut_icons_)
    if (!tag.empty() && e.tag == tag) {
      e.icon->RemoveIconEffect();
      e.icon->OnlyRemoveIconEffect2();
    }
}
