#pragma once
// ChopXingGongSkillView: the star palace skill window (view name ChopXingGongSkillView), made
// once by ChopKillCtrl. The four skills stand on the left; the chosen one shows its name and
// level, its description, its attributes now and at the next level in pairs, the items the next
// level costs and the upgrade button, which sends the skill's level-up whatever the condition
// (the server decides). It redraws on every flush: the controller flushes it on each star
// palace info. The chosen skill is kept until the window releases.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

class ChopXingGongSkillView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "chop_kill_ui_cfg";
  static constexpr float kFontSize = 18;
  static constexpr float kListInterval = 2;
  static constexpr int kListZ = 99;

  ChopXingGongSkillView();
  ~ChopXingGongSkillView() override;

  // Opens the window on that skill (1 to 4) and redraws it.
  void ShowSkillList(int index);
  void OnClickUpgrade();
  void OnClickSkill(int index);

  int GetSkillIndex() const { return skill_index.value_or(1); }
  std::optional<int> GetChooseSkillLevel() const { return choose_skill_level; }
  ListView* GetCurList() const { return cur_list_.get(); }
  ListView* GetNextList() const { return next_list_.get(); }
  Node* SkillWidget(const std::string& name) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushSkill();

  std::optional<int> skill_index;
  std::optional<int> choose_skill_level;
  std::unique_ptr<ListView> cur_list_, next_list_;
};

// One row of the skill window's attribute lists: a pair of display rows (the second may be
// missing), each name and value in its own text.
class XingGongSkillRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
