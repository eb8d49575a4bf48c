/*
 * Shows one activity's icon and tips text and can send the player to it. The id handed in through
 * SetData drives the whole popup: ShowIndexCallBack and outside callers go through ShowActivity,
 * which draws from it, and OnClickJoin looks up the activity's delivery command with it. Closing
 * sets it back to 0, so a new id has to be set before the next showing.
 */
#include "game/activity/acitivity_tips_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

AcitivityTipsView::AcitivityTipsView() : XuiBaseView(ViewName::AcitivityTipsView) {
  config_tab = {{kLayoutName, 1, {0}}};
  zorder = -1;
}

AcitivityTipsView::~AcitivityTipsView() { DeleteMe(); }

void AcitivityTipsView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  if (Node* cancel = GetWidget("btn_act_cancel")) XUI::AddClickEventListener(cancel, [this] { Close(); });
  if (Node* join = GetWidget("btn_act_join")) XUI::AddClickEventListener(join, [this] { OnClickJoin(); });
}

void AcitivityTipsView::ShowIndexCallBack(int /*index*/) { ShowActivity(); }

void AcitivityTipsView::ShowActivity() {
  if (act_id_ < 0) {
    Close();
    return;
  }
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_act_icon")))
    icon->loadTexture(ResPath::GetFMainui("icon_" + ActivityCtrl::GetActivityIcon(act_id_)));
  if (auto* text = dynamic_cast<RichText*>(GetWidget("rich_act_tips"))) {
    const std::string tips = Language::Instance ? Language::Instance->TextAt({"Activity", "ActivityTips", act_id_}) : "";
    const C3b& c = COLOR3B.COLOR_FFBE5C;
    RichTextUtil::ParseRichText(text, tips, kTipsFontSize, Color3B{c.r, c.g, c.b});
  }
}

void AcitivityTipsView::OnClickJoin() {
  const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(act_id_);
  if (!cfg || !ActivityData::Instance) return;
  // The jump and the row lookup come before Close, because CloseCallBack resets act_id_ and the
  // activity could no longer be found.
  ActivityData::Instance->TipsJoinJump(cfg->Delivery);
  Close();
}

void AcitivityTipsView::CloseCallBack() { act_id_ = 0; }
