/*
 * Draws the siege's side panel from the expedition model's left-view record, once when the layout
 * loads, then on a one-second timer and on demand. Loading and opening both go through StartTick,
 * which keeps a single timer running; closing, releasing and destroying the panel all stop it.
 * Each draw reads the record afresh and works the remaining time out from the server clock, so a
 * missed tick causes no drift.
 */
#include "game/cross_expedition/cross_stormcity_left_view.h"

#include <algorithm>
#include <cmath>

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_activity_pop_up_view.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr float kFontSize = 18;

// Without a language table the bare argument is returned, so the value still shows, only without
// its wording.
std::string Fmt(const char* key, const std::string& a) {
  return Language::Instance ? Language::Instance->Format("CrossExpedition", key, a) : a;
}

// A missing widget or one of another type is skipped quietly, since the cast then yields null.
void SetRich(Node* node, const std::string& markup) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, markup, kFontSize);
}

}  // namespace

CrossStormcityLeftView::CrossStormcityLeftView() : XuiBaseView(ViewName::CrossStormcityLeftView) {
  texture_path_list = {cross_expedition_view::kAtlas};
  config_tab = {{cross_expedition_view::kLayout, 8, {0}}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CrossStormcityLeftView::~CrossStormcityLeftView() {
  // The timer's callback draws through this object, so it is stopped before the view is torn down.
  tick_.Reset();
  DeleteMe();
}

void CrossStormcityLeftView::OpenView() {
  if (IsOpen()) {
    OnFlushData();
    return;
  }
  Open();
}

void CrossStormcityLeftView::CloseAndSetVisible() {
  // Stopped even when the panel is not open; only the closing depends on IsOpen.
  tick_.Reset();
  if (IsOpen()) Close();
}

void CrossStormcityLeftView::OnFlushData() { Flush(0, "all"); }

void CrossStormcityLeftView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  SetAdaptation();
  StartTick();
  // Drawn at once, as the timer's first tick comes only a second later.
  Draw();
}

void CrossStormcityLeftView::OpenCallBack() {
  // Closing through CloseAndSetVisible stops the timer, so a panel reopened with its layout still
  // loaded needs it started again. Without a root node there is nothing to draw on yet, and
  // LoadCallBack starts it instead.
  if (GetRootNode()) StartTick();
}

void CrossStormcityLeftView::StartTick() {
  // The pending check lets both callbacks call this in either order without restarting a running
  // count.
  if (!tick_.pending()) tick_ = GlobalTimerQuest::AddRunQuest([this] { Draw(); }, 1);
}

void CrossStormcityLeftView::Draw() {
  const CrossExpeditionData* data = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr;
  const SCCrossGuildHcWarLeftViewInfo* info = data ? data->GetCrossGuildHcWarLeftViewInfo() : nullptr;
  // The guild's name comes from another server: it is drawn as plain text inside the markup.
  std::string holder = Language::Instance ? Language::Instance->Text("CrossExpedition", "StormcityNoOccupy") : "";
  // Server 12 and guild Wolf give "s12 Wolf". With no record or an empty name the no-occupier text
  // stays.
  if (info && !info->guildName.empty())
    holder = RichTextUtil::EscapeRichText("s" + std::to_string(info->serverId) + " " + info->guildName);
  SetRich(GetWidget("rich_holder"), Fmt("StormcityLeftHolder", holder));
  SetRich(GetWidget("rich_point"), Fmt("StormcityLeftPoint", std::to_string(info ? info->point : 0)));
  // Rounded down to whole seconds, then held at zero: an end time of 100 at server time 97.4
  // leaves 2, and at 103 it leaves 0 instead of a negative time.
  const int64_t left = info ? std::max<int64_t>(0, static_cast<int64_t>(std::floor(static_cast<double>(info->endTime) -
                                                                                   TimeCtrl::GetServerMiniTime())))
                            : 0;
  SetRich(GetWidget("rich_time"), Fmt("StormcityLeftTime", TimeUtil::FormatSecond(left, 2)));
}

void CrossStormcityLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x_); }

void CrossStormcityLeftView::ReleaseCallBack() { tick_.Reset(); }
