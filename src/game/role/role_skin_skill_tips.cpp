/*
 * Fills the tips window from the skill text that MarsData gives for the stored type and level.
 * Loading, opening and SetSkillTips on a loaded window all end in UpdateTips, which rewrites each
 * text, so they may come in any order.
 */
#include "game/role/role_skin_skill_tips.h"

#include "config/text/text_tables.h"
#include "game/common/common_struct.h"
#include "game/mars/mars_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

RoleSkinSkillTips::RoleSkinSkillTips() : XuiBaseView(ViewName::RoleSkinSkillTips) {
  texture_path_list = {"res/xui/f_mars.png"};
  config_tab = {{"mars_ui_cfg", 4, {0}}};
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_any_click_close = true;
}

RoleSkinSkillTips::~RoleSkinSkillTips() { DeleteMe(); }

void RoleSkinSkillTips::LoadCallBack(int /*index*/, int /*loaded_times*/) { UpdateTips(); }

void RoleSkinSkillTips::OpenCallBack() { UpdateTips(); }

void RoleSkinSkillTips::UpdateTips() {
  auto rich = [this](const char* name, const std::string& s) {
    if (auto* r = dynamic_cast<RichText*>(GetWidget(name))) RichTextUtil::ParseRichText(r, s, kFontSize);
  };
  auto title = [this](const std::string& s) {
    if (auto* l = dynamic_cast<Label*>(GetWidget("skill_name"))) l->setString(s);
  };
  const std::optional<ZhanlingSkillText> now = MarsData::GetZhanlingSkillDesc(skill_type_, level_);
  if (!now) {
    // The layout outlives a closing: what an earlier skill drew must not stand for this one.
    title("");
    for (const char* n : {"curr_level", "rich_curr_text", "next_level", "rich_next_text"}) rich(n, "");
    return;
  }
  title(now->title);
  rich("curr_level", now->need);
  rich("rich_curr_text", now->desc);
  std::optional<ZhanlingSkillText> next;
  // A next level is asked for when a level is stored and the current text is not past the top:
  // level 3 asks for level 4. That answer can itself be past the top, hence the second check; the
  // two fields are then blanked, or an earlier skill's next level would stay on show.
  if (!now->past_top && level_) next = MarsData::GetZhanlingSkillDesc(skill_type_, *level_ + 1, true);
  if (next && !next->past_top) {
    rich("next_level", next->need);
    rich("rich_next_text", next->desc);
  } else {
    rich("next_level", "");
    rich("rich_next_text", "");
  }
}
