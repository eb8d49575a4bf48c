#pragma once
// MarsSkillTips: the tips window of one companion skill (its name, its level now and what it
// gives, the level it needs next and what that gives). It stands at the top window layer and
// closes on any click. The element avatar window makes one without a view name and opens it for
// its skill slots; the skill type is 0 (nothing drawn) until set.
#include "game/common/xui_base_view.h"

class MarsSkillTips : public XuiBaseView {
 public:
  static constexpr float kFontSize = 16;

  MarsSkillTips();
  ~MarsSkillTips() override;
  void SetSkillTips(int skill_type) { skill_type_ = skill_type; }
  int GetSkillType() const { return skill_type_; }
  // Draws the four texts; nothing without the layout, for a type outside 1..SkillMaxType or
  // for one the model has no skill of (logged once per type).
  void UpdateTips();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;

 private:
  int skill_type_ = 0;
  int logged_type_ = 0;
};
