/*
 * Draws and carries out the companion summon. The count shown at load and on a flush, and the
 * companion sent on a click, are read anew from the front entry of MarsData's list, so the view
 * itself keeps no state.
 */
#include "game/fuben/fuben_view/fuben_call_view.h"

#include <algorithm>
#include <string>

#include "game/common/view_def.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

FuBenCallView::FuBenCallView() : XuiBaseView(ViewName::FubenCallView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 5, {0}}};
  zorder = -3;
  can_penetrate = true;
}

FuBenCallView::~FuBenCallView() { DeleteMe(); }

// A missing config row counts as 0 fights, and the clamp keeps a surplus from going negative:
// fightTimes 3 gives 2 after 1 recorded fight and 0 after 5.
int FuBenCallView::CountLeft() {
  if (!MarsData::Instance) return 0;
  const std::vector<MarsInfo> shown = MarsData::Instance->GetPetData();
  if (shown.empty()) return 0;
  const PetConfigRow* row = MarsData::GetPetConfigRow(shown.front().id);
  const int fights = row ? row->fightTimes : 0;
  return std::max(0, fights - shown.front().fight_times);
}

bool FuBenCallView::FirstCompanionFights() {
  if (!MarsData::Instance) return false;
  const std::vector<MarsInfo> shown = MarsData::Instance->GetPetData();
  return !shown.empty() && shown.front().state == Mars_state::FIGHT;
}

void FuBenCallView::LoadCallBack(int, int) {
  if (Node* call = GetWidget("btn_call")) XUI::AddClickEventListener(call, [this] { OnClickCall(); }, false);
  DrawCount();
}

void FuBenCallView::OnFlush(const XuiFlushParam&, int) { DrawCount(); }

void FuBenCallView::DrawCount() {
  if (auto* count = dynamic_cast<Label*>(GetWidget("lbl_count"))) count->setString(std::to_string(CountLeft()));
}

void FuBenCallView::OnClickCall() {
  if (!MarsData::Instance) return;
  const std::vector<MarsInfo> shown = MarsData::Instance->GetPetData();
  // The list may have emptied since the count was drawn, and front() on an empty vector is
  // undefined.
  if (shown.empty()) return;
  MarsCtrl::SetMarsState(shown.front().id, Mars_state::FIGHT);
  Close();
}
