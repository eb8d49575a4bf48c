/*
 * Fits the shared contribution task window to an event by naming its widgets, supplying its rows
 * and sending its claims. Which event it serves depends only on the view name parameter, read
 * afresh on each call.
 */
#include "game/god_domain_temporal/god_domain_temporal_task_view.h"

#include <string>

#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_view.h"

namespace {

const ContributionTaskLook kLook{.layout = GodDomainTemporalView::kLayoutName,
                                 .layout_index = GodDomainTemporalTaskView::kLayoutIndex,
                                 .panel = "layout_god_domain_task",
                                 .mine_label = "lbl_mine_gx",
                                 .text_group = "GodDomainTemporal",
                                 .remind = RemindName::GodDomainTemporal,
                                 .task_desc = "lbl_task_desc",
                                 .step_label = "lbl_gx_point",
                                 .claim_button = "btn_get",
                                 .claimed_mark = "img_had_get"};

}  // namespace

GodDomainTemporalTaskView::GodDomainTemporalTaskView(const std::string& view_name) : ContributionTaskView(view_name, kLook) {
  texture_path_list = {"res/xui/god_domain_temporal.png", "res/xui/holy_awaken.png"};
}

ContributionTaskPage GodDomainTemporalTaskView::EventPage() const {
  const GodDomainTemporalData* data = GodDomainTemporalCtrl::Instance ? GodDomainTemporalCtrl::Instance->data.get() : nullptr;
  const GodInfoData* record = data ? data->GetGodInfoDataByViewName(GetEventViewName()) : nullptr;
  // An empty page covers three cases: no controller or model, no message yet, and a closed event.
  if (!record || record->msg.isOpen != 1) return {};
  // The page points at the model's own lists and copies nothing, so it should be fetched again
  // after a new state message.
  return {.tasks = &record->taskList, .steps = &record->gxAwardList, .mine_gx = record->msg.mineGx};
}

// Operation 2 is the claim; a view name without an event row sends nothing.
void GodDomainTemporalTaskView::ClaimStep(int32_t index) const { GodDomainTemporalCtrl::GodFieldActReq(2, index, GetEventViewName()); }
