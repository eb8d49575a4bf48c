#pragma once
// ChangeProfressionPreview: the preview popup of one profession (its view parameter, 1 to 3),
// opened only by the controller. It shows the attributes the profession adds, its title
// picture and its skills (name and big icon); the selected skill (position 1 at each opening)
// lists what it does at each level and plays its effect, looping at a faster pace and holding
// its last frame when stopped.
#include "game/common/xui_base_view.h"

class ChangeProfressionPreview : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "change_prof_ui_cfg";
  static constexpr int kLayoutIndex = 3;
  static constexpr int kSkillItemIndex = 5;
  static constexpr int kAttrFontSize = 16;
  static constexpr float kAttrLineHeight = 30;
  static constexpr float kSkillItemHeight = 70;
  static constexpr int kLevelFontSize = 16;
  static constexpr float kLevelLineHeight = 30;
  static constexpr double kEffectSpeedUp = 1.7;

  ChangeProfressionPreview();
  ~ChangeProfressionPreview() override;

  int GetProfession() const;
  // Selects the skill at the position (1-based) and plays its effect.
  void SelectSkill(int position);
  int GetSelectedPosition() const { return position_; }
  Node* GetSkillItem(int position) const;
  Node* GetAttrList() const { return attr_list_.get(); }
  Node* GetEffect() const { return effect_.get(); }
  Node* GetLevelList() const { return level_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void DrawAttrs(Node* panel);
  void DrawSkills(Node* panel);
  void DrawLevels(Node* panel, int skill_id);

  int position_ = 1;
  NodeRef attr_list_;
  NodeRef skill_list_;
  NodeRef effect_;
  NodeRef level_list_;
};
