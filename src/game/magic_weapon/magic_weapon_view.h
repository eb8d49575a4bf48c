#pragma once
// MagicWeaponView: the magic-key treasure window (view name MagicWeapon), made once by
// MagicWeaponCtrl and kept for the run. One tab per treasure (1 tower, 2 light, 3 third) over one
// shared page; one class over two files:
//
//   magic_weapon_view.cpp         the frame: settings, the vertical tab bar with its gate
//                                 registration and red dots, the widgets made on the first load,
//                                 flush routing, the buttons and the release
//   magic_weapon_view_parts.cpp   the page's three parts as a tab draws them: the level-0 part
//                                 (activation panel and level-1 preview), the activated part
//                                 (level, rates, attributes, the experience bar and its buttons,
//                                 the display mark) and the common part (name image and model);
//                                 and the attribute row
//
// Every tab shown asks the server for its treasure's state (op 0); the answer flushes the tab.
// The window decides nothing: a pressed button sends its operation, or shows why it cannot.
// The tab counts arrive for the window's whole life and survive its releases, as does the skill
// tips window once made.
#include <map>
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/magic_weapon/magic_weapon_data.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class ProgressBar;
class SpecialRingSkillTips;
class TabbarTwo;

// One attribute line of the treasure window: its data is one marked-up text.
class MagicWeaponAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 18;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class MagicWeaponView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "magic_weapon_ui_cfg";
  static constexpr const char* kPage = "layout_magic_weapon";
  static constexpr float kTabbarX = 870, kTabbarY = 471, kTabbarSpace = 13;
  static constexpr float kModelScale = 0.9f;
  static constexpr float kLevelSpace = -5, kAttrInterval = 2;
  static constexpr float kTextFontSize = 18;
  static constexpr double kBarTime = 1;
  // The ball tail runs across a bar of 370 px whose centre is x 0.
  static constexpr float kBarWidth = 370;
  static constexpr int kWidgetZ = 10;

  MagicWeaponView();
  ~MagicWeaponView() override;

  // ---- state, for tests and the gallery
  int GetCurIndex() const { return cur_index; }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  // A widget of the treasure page; null before the page loads.
  Node* MwWidget(const std::string& name) const;
  Node* GetActBtn() const { return act_btn_.get(); }
  Node* GetBallTail() const { return ball_tail_.get(); }
  ProgressBar* GetBar() const { return bar_.get(); }
  NumberBar* GetLevelNumber() const { return level_num_.get(); }
  NumberBar* GetRateNumber() const { return rate_num_.get(); }
  ListView* GetCurList() const { return cur_list_.get(); }
  ListView* GetNextList() const { return next_list_.get(); }
  Node* GetModel() const { return model_.get(); }
  SpecialRingSkillTips* GetSkillTips() const { return skill_tips_.get(); }
  // The effect the window last played (a treasure's rise or activation).
  Node* GetPlayEffect() const { return play_eff.get(); }
  // The activation allowed by the last drawing of the treasure's level-0 part.
  bool IsActivationAllowed(int tab) const;

  // ---- the player's actions
  void OnClickActivation();
  void OnClickUpgrade();
  void OnClickAutoUpgrade();
  void OnClickAdvance();
  void OnClickRules();
  void OnClickSkill();
  void OnClickDisplay();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (magic_weapon_view.cpp)
  void CreateWidgets();
  void CreateTabbar();
  void SelectTabCallback(int index);
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();

  // ---- the page's parts (magic_weapon_view_parts.cpp)
  void FlushLevelZeroPart();
  void FlushActivatedPart();
  void FlushCommonPart();
  void FlushConsume();
  void FlushExpBar();
  void UpdateBallTail(float current);

  int cur_index = TabIndex::magic_tawer_view;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  bool isActivationCount = false;
  bool isLightActivate = false;
  bool isThreeActivate = false;
  ScopedEvent remind_event_;
  bool built_ = false;
  std::unique_ptr<TabbarTwo> tabbar_;
  NodeRef act_btn_;
  NodeRef ball_tail_;
  NodeRef model_;
  std::unique_ptr<ProgressBar> bar_;
  std::unique_ptr<NumberBar> level_num_;
  std::unique_ptr<NumberBar> rate_num_;
  std::unique_ptr<ListView> cur_list_;
  std::unique_ptr<ListView> next_list_;
  std::unique_ptr<SpecialRingSkillTips> skill_tips_;
};
