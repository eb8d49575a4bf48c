/*
 * Shows a single trial layer: its yields, its pass awards and the condition for challenging it.
 * The layer is set from outside before the flush, which looks up the row and redraws each line and
 * icon from it. How the condition is worded depends on the number of layers passed in LilianData.
 */
#include "game/lilian/lilian_tips_view.h"

#include "config/server/lilian_tables.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/lilian/lilian_data.h"
#include "game/lilian/lilian_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr float kTipsFontSize = 16;

void Line(Node* node, const std::string& text) {
  // The cast also turns a missing node into null, so an absent widget is skipped.
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  const C3b c = COLOR3B.COLOR_FFE9B9;
  RichTextUtil::ParseRichText(rich, text, kTipsFontSize, Color3B{c.r, c.g, c.b});
}
}  // namespace

LilianTipsView::LilianTipsView() : XuiBaseView("") {
  is_modal = true;
  is_any_click_close = true;
  zorder = 5;
  texture_path_list = {"res/xui/lilian.png"};
  config_tab = {{LiLianView::kLayout, 2, {0}}};
}

LilianTipsView::~LilianTipsView() { DeleteMe(); }

void LilianTipsView::OnFlush(const XuiFlushParam&, int) {
  const ExperienceLayerRow* row = ExperienceConfig ? ExperienceConfig->Layer(layer_) : nullptr;
  for (size_t k = 0; k < 2; ++k) {
    const std::string si = std::to_string(k + 1);
    Node* yield_icon = GetWidget("img_cur_lilian_reward_" + si);
    if (row && k < row->hangupAward.size()) {
      const AwardEntry& a = row->hangupAward[k];
      Line(GetWidget("rich_cur_lilian_reward_" + si), LiLianView::YieldText(a));
      LiLianView::ShowItemIcon(yield_icon, a.id, a.type);
    } else {
      // The window is reused for different layers, so an entry this layer lacks has to clear the
      // text and icon of the one before.
      Line(GetWidget("rich_cur_lilian_reward_" + si), "");
      if (yield_icon) yield_icon->setVisible(false);
    }
    Node* pass_icon = GetWidget("img_pass_lilian_reward_" + si);
    if (row && k < row->awards.size()) {
      const AwardEntry& a = row->awards[k];
      Line(GetWidget("rich_pass_lilian_reward_" + si), LiLianView::AwardText(a.id, a.type, a.count));
      LiLianView::ShowItemIcon(pass_icon, a.id, a.type);
    } else {
      Line(GetWidget("rich_pass_lilian_reward_" + si), "");
      if (pass_icon) pass_icon->setVisible(false);
    }
  }
  std::string cond;
  if (row && row->challengeCond.size() >= 2) cond = LilianData::GetConditionStr(row->challengeCond[0], row->challengeCond[1]);
  const int passed = LilianData::Instance ? LilianData::Instance->GetCurCheckIndex() : 0;
  Language* lang = Language::Instance;
  // With 4 layers passed, layer 5 gets its condition inside one sentence. Other layers, passed or
  // further ahead, show a fixed text with the condition on the second line. Both branches write
  // both lines, so neither keeps old text.
  if (layer_ == passed + 1) {
    Line(GetWidget("rich_condition"), lang ? lang->Format("LiLian", "String10", cond) : cond);
    Line(GetWidget("rich_condition_2"), "");
  } else {
    Line(GetWidget("rich_condition"), lang ? lang->Text("LiLian", "String6") : "");
    Line(GetWidget("rich_condition_2"), cond);
  }
}
