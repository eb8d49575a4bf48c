#pragma once
// SpecialRingSkillTips: a small window of a skill's title and its text, standing above the
// windows and closing on any click. Its maker hands it the texts with SetSkillTips, then opens
// it; the magic-key treasure window keeps one for the tower's skill.
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* SpecialRingSkillTips = "SpecialRingSkillTips";
}  // namespace ViewName

class SpecialRingSkillTips : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "magic_weapon_ui_cfg";
  static constexpr int kLayoutRow = 3;
  static constexpr float kFontSize = 18;

  SpecialRingSkillTips();
  ~SpecialRingSkillTips() override;
  // The skill number is not read: the texts say it all.
  void SetSkillTips(std::optional<int> skill, std::string title, std::string content);
  const std::string& GetTitle() const { return title_; }
  const std::string& GetContent() const { return content_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;

 private:
  void UpdateTips();
  std::string title_;
  std::string content_;
};
