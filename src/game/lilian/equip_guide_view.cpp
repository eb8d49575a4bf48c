/*
 * Draws the equipment grade a feature asked for. Each opening requests a flush, and the flush
 * reads the grade from EquipPointGuideData, so a caller has to set it there before opening the
 * window.
 */
#include "game/lilian/equip_guide_view.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/lilian/lilian_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

EquipGuideView::EquipGuideView() : XuiBaseView(ViewName::EquipGuide) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 6;
  config_tab = {{LiLianView::kLayout, 4, {0}}};
}

EquipGuideView::~EquipGuideView() { DeleteMe(); }

void EquipGuideView::OpenCallBack() { Flush(); }

void EquipGuideView::OnFlush(const XuiFlushParam&, int) {
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_equip_guide"));
  if (!rich) return;
  const C3b c = COLOR3B.COLOR_FFE9B9;
  // Without the language table the text is empty and the window stays open with a blank line.
  RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Format("EquipGuide", "NeedPoint", EquipPointGuideData::GetNeedEquipPoint()) : "", 20,
                              Color3B{c.r, c.g, c.b});
  XUI::RichTextSetCenter(rich);
}
