// CommonOTActivityView: flushes to the shown page, the tabs' red dots and visibility, the
// one-second countdown and the top bar.
#include <optional>
#include <string>

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {
// Keeps the window current while it lives. OnFlush passes arriving data to the shown page,
// RemindChange brings the tab bar in line with the red dots and day windows, and UpdateTime, run
// at load and on each tick, redraws the countdown and then updates the page. The shown tab and
// page are read at each call, so these methods follow a tab switch by themselves.
constexpr float kRemTimeFontSize = 16;
}  // namespace

void CommonOTActivityView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  if (!cur_page_) return;
  // One delivery may carry several keys: the record first, then the spin and its awards.
  if (param_t.count("all")) {
    // The record is fetched for the tab shown now, not for the index the flush carried. Without
    // the model the page is given null.
    cur_page_->SetData(CommonOTActivityData::Instance
                           ? CommonOTActivityData::Instance->GetActivityInfo(view_name, GetShowIndex())
                           : nullptr);
  }
  // A spin reaches the page only if its activity type is among the view's spin types; otherwise
  // the key is ignored.
  if (auto it = param_t.find("trunTable"); it != param_t.end() && TakesSpins(*cur_page_))
    cur_page_->PlayTurnTable(static_cast<int>(it->second["nIndex"].AsInt()));
  if (auto it = param_t.find("openTurnTable"); it != param_t.end() && TakesSpins(*cur_page_))
    cur_page_->OpenTrunTableView(it->second["nOpenAwards"]);
}

void CommonOTActivityView::RemindChange() {
  if (!tabbar_ || !CommonOTActivityData::Instance) return;
  const auto states = CommonOTActivityData::Instance->ActTabbarState(view_name);
  const OtViewCfg* cfg = Cfg();
  const size_t rows = cfg ? cfg->ui_cfg.size() : 0;
  for (size_t i = 0; i < rows; ++i) {
    const int tab = static_cast<int>(i) + 1;
    const int count = RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindNameOfTab(tab)) : 0;
    tabbar_->SetRemindByIndex(tab, count > 0);
    // The state list may be shorter than the rows, and a state may be unset; in both cases the tab
    // keeps its present visibility.
    if (i < states.size() && states[i]) tabbar_->SetToggleVisible(tab, *states[i]);
  }
}

void CommonOTActivityView::UpdateTime() {
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_common_remTime"))) {
    const int64_t left =
        CommonOTActivityData::Instance ? CommonOTActivityData::Instance->GetCountdown(view_name, GetShowIndex()) : 0;
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
    const std::string text =
        Language::Instance ? Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "";
    RichTextUtil::ParseRichText(rich, text, kRemTimeFontSize);
  }
  // Outside the widget test, so the page still gets its update when the layout has no countdown
  // line.
  if (cur_page_) cur_page_->Update();
}

void CommonOTActivityView::SetTopBar(int top_bg, int tab_index) {
  Node* top = GetWidget("layout_common_top");
  if (!top) return;
  // Zero or less hides the whole bar and skips the rest; 2 shows it with "img_act_title_bg_2".
  top->setVisible(top_bg > 0);
  if (top_bg <= 0) return;
  if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_title_bg")))
    bg->loadTexture(ResPath::GetOTActivity("img_act_title_bg_" + std::to_string(top_bg)));
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lab_common_tips"))) {
    tips->setString(Language::Instance ? Language::Instance->TextAt({"OTActivity", "act_des", view_name, tab_index})
                                       : std::string());
    const C3b& c = COLOR3B.COLOR_1CF21C;
    // The colour table entry has three channels, so full opacity is added here.
    tips->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
}
