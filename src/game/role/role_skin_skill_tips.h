#pragma once
// RoleSkinSkillTips: the tips window of one skill given by type and level. It knows the war
// spirit's three skills (SkillType::ZhanlingBegin and the two after): it shows the skill's title,
// its requirement and description at that level and, below the top level, the next level's
// requirement and description. It stands at the top window layer and closes on any click. Its
// maker opens it after SetSkillTips.
#include <optional>

#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* RoleSkinSkillTips = "RoleSkinSkillTips";
}  // namespace ViewName

class RoleSkinSkillTips : public XuiBaseView {
 public:
  // The skill kinds the window describes.
  struct SkillType {
    enum : int {
      ZhanlingBegin = 301,  // the war spirit's skills 1 to 3: ZhanlingBegin + 0..2
    };
  };
  static constexpr float kFontSize = 16;

  RoleSkinSkillTips();
  ~RoleSkinSkillTips() override;
  void SetSkillTips(int skill_type, std::optional<int> level) {
    skill_type_ = skill_type;
    level_ = level;
    if (GetRootNode()) UpdateTips();
  }
  int GetSkillType() const { return skill_type_; }
  std::optional<int> GetLevel() const { return level_; }
  // Draws the texts; empty texts for a type it does not know.
  void UpdateTips();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;

 private:
  int skill_type_ = 0;
  std::optional<int> level_;
};
