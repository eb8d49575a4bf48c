// MainUiIconbar: the reminders on the icons (a red dot in the plain areas, animated effects in
// the top area and the mail corner) and the day's first-click marks.
#include "base/log.h"
#include "config/core/config_global.h"
#include "config/tables/client_tables.h"
#include "config/tables/mainui_icon_table.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/common_func.h"
#include "game/explore/explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/openservice_activity/openservice_activity_ctrl.h"
#include "runtime/remind/remind_manager.h"

namespace {
constexpr int kTop2SecondEffect = 36;
constexpr int kOtherEffect = 23;
constexpr int kRuneEffect = 90;
constexpr int kEffectZ = 99;
constexpr int kEntryDotZ = 999;
constexpr int kSevenChallengeEffect = 73;
// The bits the day's mask carries (the request sets 1 << index on a signed 64-bit value).
constexpr int kMaxDailyBit = 62;
}  // namespace

void MainUiIconbar::SetEntryDot(NodeRef& dot, Node* parent, float x, float y, bool shown) {
  // The dot is created when it is first needed, so an entry that has had no reminder carries no
  // node for it. Afterwards it is just shown or hidden, and the parent and position passed in no
  // longer matter.
  if (!dot) {
    if (!shown) return;
    dot = CommonFunc::CreateRemindEffect(parent, kEntryDotZ, x, y);
  }
  if (Node* d = dot.get()) d->setVisible(shown);
}

bool MainUiIconbar::Effect36Allowed(const std::string& group) const {
  // Decides whether a top-area icon gets the second effect on top of the first. Groups not named
  // here get it; a named group whose controller is missing does not.
  if (group == "ChargeFirstView") {
    if (!ChargeFirstCtrl::Instance) return false;
    ChargeFirstData& d = ChargeFirstCtrl::Instance->GetData();
    return d.GetIsFirstLogin() == 0 || d.GetFirstChargeRemindNum() > 0;
  }
  if (group == "BeGodClothGroup") {
    if (!BeGodClothCtrl::Instance) return false;
    const BeGodClothData& d = *BeGodClothCtrl::Instance->data;
    // Both conditions are needed for this group, while for the first-charge group above either one
    // is enough.
    return d.GetIsFirstLogin() == 0 && d.GetFirstChargeRemindNum() > 0;
  }
  if (group == "ChargeEveryDayView") {
    if (!ChargeEveryDayCtrl::Instance) return false;
    return ChargeEveryDayCtrl::Instance->data->GetIsFirstLogin() == 0 || ChargeEveryDayCtrl::Instance->GetRemindMaxNum() > 0;
  }
  if (group == "PrimordialGift" || group == "GMMustBuyOutSideGroup") return false;
  if (group == "OpenServiceAcitivityView") {
    if (!OpenserviceActivityCtrl::Instance) return false;
    const OpenserviceActivityData& d = *OpenserviceActivityCtrl::Instance->data;
    const int flag = d.GetIsFirstLogin(), count = d.GetOpenServerRemindNum();
    // With the flag at 1 a single reminder is not enough: a count of 1 gives the effect at flag 0
    // but not at flag 1, where it takes 2.
    return (flag == 1 && count > 1) || (flag == 0 && count > 0);
  }
  if (group == "Explore") {
    if (!ExploreCtrl::Instance) return false;
    return ExploreCtrl::Instance->data->GetIsFirstLogin() == 0 || ExploreCtrl::Instance->GetAllRemind() > 0;
  }
  if (group == "LingLongExploreGroup") {
    if (!LingLongExploreCtrl::Instance) return false;
    const LingLongExploreData& d = *LingLongExploreCtrl::Instance->data;
    return d.GetFirstLogin() == 0 || d.GetTreasureRemindNum() > 0;
  }
  if (group == "LingLongExploreTwoGroup") {
    if (!LingLongExploreTwoCtrl::Instance) return false;
    const LingLongExploreTwoData& d = *LingLongExploreTwoCtrl::Instance->data;
    return d.GetFirstLogin() == 0 || d.GetTreasureRemindNum() > 0;
  }
  return true;
}

void MainUiIconbar::IconbarRemindGroupChange(const std::string& group_name, int num) {
  // These groups also light something outside the icon lists: the task panel, the boss cell or the
  // legend-road entry.
  if (group_name == "SevenChallengeGroup") {
    if (MainuiTask* task = view_ ? view_->GetTask() : nullptr) task->SetSvenChallengeRedVisible(num > 0 ? kSevenChallengeEffect : 0);
  } else if (group_name == "BossView") {
    SetEntryDot(boss_red_, boss_cell_.get(), 150, 150, num > 0);
  } else if (group_name == "LegendRoadGroup") {
    SetEntryDot(legend_red_, legend_layout_.get(), 70, 105, num > 0);
  }
  // Runs for the groups handled above too, so one reminder can light both an entry and an icon.
  MainUiIcon* icon = GetRemindIcon(group_name);
  if (icon) ApplyRemind(*icon, group_name, num);
}

void MainUiIconbar::ApplyRemind(MainUiIcon& icon, const std::string& group, int num) {
  const FunIconCfg* row = icon.GetRow();
  if (!row) return;
  if (row->remind_group == group) {
    // first_num is 1 while the day's click is still missing, so an icon with no reminder gets 0 +
    // 1 = 1 and lights up anyway.
    num += icon.first_num;
    // Counts down to 0 in the animated areas below, so an icon there shows its effect and not a
    // red dot as well.
    int dot = num;
    const std::string& area = row->area;
    const bool animated = area == "top3" || area == "top2" || area == "other";
    if (num > 0) {
      if (area == "top3") {
        icon.PlayIconEffect(kTop3RemindEffect, std::nullopt, std::nullopt, kTop3EffectZ);
        dot = 0;
      } else if (area == "top2") {
        icon.PlayIconEffect(MainuiActIconEffect(), std::nullopt, std::nullopt, kEffectZ, 0.8f);
        if (Effect36Allowed(group)) icon.PlayIconEffect2(kTop2SecondEffect, Vec2(50, 50), std::nullopt, kEffectZ);
        dot = 0;
      } else if (area == "other") {
        icon.PlayIconEffect(kOtherEffect, Vec2(58, 54), std::nullopt, kEffectZ, 1.5f);
        dot = 0;
      }
    } else if (animated) {
      // Done in the animated areas alone; elsewhere this branch plays no effect, so one started by
      // the second group is left running.
      icon.RemoveIconEffect();
    }
    icon.SetRemindNum(dot);
  }
  // The second group shows its reminder as an effect in whatever area the icon stands, and clears
  // the dot.
  if (row->remind_group2 == group) {
    if (num > 0) {
      icon.PlayIconEffect(MainuiActIconEffect(), std::nullopt, std::nullopt, kEffectZ, 1.0f);
      // The rune hunt's own effect takes the slot.
      if (group == "RuneView") icon.PlayIconEffect(kRuneEffect, Vec2(90, 50), std::nullopt, std::nullopt, 1.0f);
      icon.SetRemindNum(0);
    } else {
      icon.RemoveIconEffect();
    }
  }
}

void MainUiIconbar::SetIconEffects() {
  // Without the day's data the mask is 0, so each entry handled below counts as not yet clicked.
  const int64_t mask = MainuiData::Instance ? MainuiData::Instance->GetDailyData() : 0;
  for (const auto& [group, entry] : Config.DailyDayShowEffect) {
    if (entry.flag) continue;
    MainUiIcon* icon = GetRemindIcon(group);
    if (!icon) continue;
    // Checked before the shift, since shifting a 64-bit value by a negative amount or by 64 and
    // more is undefined.
    if (entry.index < 0 || entry.index > kMaxDailyBit) {
      ErrorLog("[MainUiIconbar] DailyDayShowEffect ", group, ": bit ", entry.index, " is outside the day's mask; ignored");
      continue;
    }
    // A set bit means the day's click is done. With a mask of 4, index 2 gives (4 >> 2) & 1 = 1
    // and so first_num 0, while index 1 gives first_num 1.
    icon->first_num = (mask >> entry.index) & 1 ? 0 : 1;
    // Applies the group's current count again, after first_num is set, because ApplyRemind adds it
    // to the count.
    MainUiIconbar::IconbarRemindGroupChange(group, RemindManager::Instance ? RemindManager::Instance->GetRemindGroup(group) : 0);
  }
}
