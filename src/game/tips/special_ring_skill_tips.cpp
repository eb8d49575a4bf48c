/*
 * Holds a title and a rich text and writes them into the window's widgets. SetSkillTips may come
 * before or after loading, since loading and opening both write the stored texts again.
 */
#include "game/tips/special_ring_skill_tips.h"

#include "core/core_consts.h"
#include "game/common/common_struct.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

SpecialRingSkillTips::SpecialRingSkillTips() : XuiBaseView(ViewName::SpecialRingSkillTips) {
  texture_path_list = {"res/xui/f_magic_weapon.png"};
  config_tab = {{kLayout, kLayoutRow, {0}}};
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_any_click_close = true;
}

SpecialRingSkillTips::~SpecialRingSkillTips() { DeleteMe(); }

void SpecialRingSkillTips::SetSkillTips(std::optional<int>, std::string title, std::string content) {
  title_ = std::move(title);
  content_ = std::move(content);
  // Without a root node there are no widgets to fill yet; the texts wait in the members until
  // LoadCallBack draws them.
  if (GetRootNode()) UpdateTips();
}

void SpecialRingSkillTips::LoadCallBack(int, int) { UpdateTips(); }

void SpecialRingSkillTips::OpenCallBack() { UpdateTips(); }

void SpecialRingSkillTips::UpdateTips() {
  // A widget that is missing or of another type is skipped, and the other is still filled.
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_skill_title"))) l->setString(title_);
  if (auto* r = dynamic_cast<RichText*>(GetWidget("rich_skill_content"))) RichTextUtil::ParseRichText(r, content_, kFontSize);
}
