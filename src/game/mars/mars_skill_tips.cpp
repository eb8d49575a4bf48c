/*
 * Fills the tips window from the companion skill entry that MarsData keeps for the chosen type.
 * SetSkillTips only stores the type, so it has to come before opening or be followed by
 * UpdateTips. Loading and opening both lead to UpdateTips, which reads the entry, asks MarsData
 * for the next step and writes the name, current and next texts. Without an entry it blanks the
 * same texts instead.
 */
#include "game/mars/mars_skill_tips.h"

#include "base/log.h"
#include "config/server/companion_tables.h"
#include "config/text/text_tables.h"
#include "game/common/common_struct.h"
#include "game/mars/mars_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

MarsSkillTips::MarsSkillTips() : XuiBaseView(std::string()) {
  texture_path_list = {"res/xui/f_mars.png"};
  config_tab = {{"mars_ui_cfg", 4, {0}}};
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
  is_any_click_close = true;
}

MarsSkillTips::~MarsSkillTips() { DeleteMe(); }

void MarsSkillTips::LoadCallBack(int /*index*/, int /*loaded_times*/) { UpdateTips(); }

void MarsSkillTips::OpenCallBack() { UpdateTips(); }

void MarsSkillTips::UpdateTips() {
  // The type may be set before the layout exists; the draw is then left to LoadCallBack.
  if (!GetWidget("layout_mars_skill_tips")) return;
  MarsData* m = MarsData::Instance;
  const int max_type = PetSkillConfig ? PetSkillConfig->SkillMaxType : 0;
  // Without the model or the skill table (max_type is then 0) this stays null and the blanking
  // branch runs.
  const MarsSkillEntry* skill = m && skill_type_ >= 1 && skill_type_ <= max_type ? m->GetPetSkillList(skill_type_) : nullptr;
  auto rich = [this](const char* name, const std::string& s) {
    if (auto* r = dynamic_cast<RichText*>(GetWidget(name))) RichTextUtil::ParseRichText(r, s, kFontSize);
  };
  if (!skill) {
    if (skill_type_ != 0 && logged_type_ != skill_type_) {
      logged_type_ = skill_type_;
      DebugLog("[MarsSkillTips] no companion skill of type ", skill_type_);
    }
    // The layout outlives a closing: what an earlier skill drew must not stand for this one.
    if (auto* name = dynamic_cast<Label*>(GetWidget("skill_name"))) name->setString("");
    for (const char* n : {"curr_level", "rich_curr_text", "next_level", "rich_next_text"}) rich(n, "");
    return;
  }
  const MarsSkillEntry e = *skill;  // the next step may rebuild the list
  const std::optional<MarsSkillStep> next = m->GetPetSkillNextCfg(skill_type_);
  const bool active = e.isActive.value_or(false);
  auto text = [](const char* key) { return Language::Instance ? Language::Instance->Text("Mars", key) : std::string(); };
  auto format = [](const char* key, int n) {
    return Language::Instance ? Language::Instance->Format("Mars", key, n) : std::string();
  };
  if (auto* name = dynamic_cast<Label*>(GetWidget("skill_name"))) name->setString(e.skillName);
  // A locked skill's entry carries the level it would unlock at, so level 0 is shown instead of
  // e.skillLv.
  rich("curr_level", format("MarsSkillTips01", active ? e.skillLv : 0));
  rich("rich_curr_text",
       text("MarsSkillTips03") + (active ? MarsData::GetPetSkillTips(MarsSkillStep::Of(e)) : text("Cond_Wei")));
  // For a locked skill this step is its own first level, so the window shows what unlocks it. No
  // step means no further level, and the effect text is cleared.
  if (next) {
    rich("next_level", format("MarsSkillTips02", next->needPetLv));
    rich("rich_next_text", text("MarsSkillTips04") + MarsData::GetPetSkillTips(next));
  } else {
    rich("next_level", text("MarsSkillTips05"));
    rich("rich_next_text", "");
  }
}
