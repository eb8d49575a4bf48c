// The expedition window's village tab: the rules, the go button that enters the cross-server
// village while it is open, the tips text and the village's reward list.
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kTipsFontSize = 18;

std::string CvText(const char* key) { return Language::Instance ? Language::Instance->Text("CrossExpedition", key) : ""; }

}  // namespace

// Sets up the buttons and the tips, then the reward list. The list comes last because its guard
// returns from the whole method; a step added after that guard would be skipped whenever the list
// exists or its place is missing.
void CrossExpeditionView::InitCrossVillage() {
  XUI::AddClickEventListener(GetWidget("btn_cv_rule"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(CvText("CrossVillageDesc"), CvText("CrossVillageTitle"));
  });
  XUI::AddClickEventListener(GetWidget("btn_cv_go"), [this] {
    const CrossExpeditionData* data = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr;
    // Checked at the click, not when the page is built, so the answer follows the model's current
    // state. A missing model is treated like a closed village: a hint, no request, and the window
    // stays open.
    if (!data || !data->GetIsCrossVillageOpen()) {
      if (SystemHint::Instance && Language::Instance)
        SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("WangChengZhengBa", "Desc12"));
      return;
    }
    CrossExpeditionCtrl::ReqEnterCrossVillage();
    Close();
  }, true);
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_cv_tips")))
    RichTextUtil::ParseRichText(tips, CvText("CrossVillageTips"), kTipsFontSize);
  Node* page = GetWidget("layout_cross_village");
  auto ph = ph_list.find("ph_cv_reward_list");
  // village_rewards_ also marks the list as built, so a repeated call neither creates a second
  // list nor fills the first again.
  if (village_rewards_ || !page || ph == ph_list.end()) return;
  village_rewards_ = AwardCellList::Create(page, ph->second);
  AwardList awards;
  // The configured rewards are copied one by one in table order, with the bind flag turned into
  // the 1 or 0 that AwardEntry takes.
  for (const config_other::ItemRecord& r : Config.CrossVillageReward) {
    AwardEntry e;
    e.id = r.id;
    e.count = r.count;
    e.bind = r.bind ? 1 : 0;
    awards.push_back(e);
  }
  if (village_rewards_) AwardCellList::Show(village_rewards_.get(), awards);
}
