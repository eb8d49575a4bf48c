#pragma once
// The achievement window (AchieveView, under ViewName::Achieve, the HUD icon row's name) and the
// achievement hint popup (AchieveHintView, under ViewName::AchieveHint).
//
// AchieveView is one class over two files: achieve_view.cpp holds the frame (the window tab bar,
// the points label, the reminder listener, the attribute subscription) and the achievement tab
// (the group bar with its badges, the row list and the group choice); achieve_view_medal.cpp the
// medal tab (activation, upgrade, stars, progress and the change effects).
//
// Flush keys: "all" (the tab's full refresh), "changqi" .. "wing" (the badge of group buttons 1
// to 9), "achievementpoints" / "achievemedal" (the two tab dots), "money" and "updatemedal" (the
// medal tab). The window requests nothing on opening; its state arrives through the controller.
//
// AchieveHintView (achieve_hint_view.cpp): the finished achievement's name and a countdown from
// Config.AchievesHint.RemainTime; a touch opens the achievement window at that achievement's
// group, and the popup closes by itself when the countdown runs out.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class AnimateSprite;
class BaseGrid;
class GridScroll;
class ListView;
class ProgressBar;
class ScrollTabbar;
class Tabbar;
struct AchieveRecord;

namespace ViewName {
inline constexpr const char* Achieve = "Achieve";
inline constexpr const char* AchieveHint = "AchieveHint";
}  // namespace ViewName

class AchieveView : public XuiBaseView {
 public:
  static constexpr int kMaxGroups = 9;
  static constexpr int kRowsPerStep = 10;
  static constexpr float kTabSpace = 13;
  static constexpr float kGroupButtonW = 200, kGroupButtonH = 38;
  static constexpr int kStars = 5;
  static constexpr int kMedalEffect = 58;
  static constexpr int kActivateEffect = 901, kUpgradeEffect = 902;
  static constexpr int kPlayEffectZ = 99;
  static constexpr float kBarHalf = 220;  // half of the 440 px bar, measured from its centre
  static constexpr float kMedalJump = 10;
  static constexpr int kGotoColumns = 2;
  static constexpr float kGotoRowHeight = 50;
  // Layout records of the renders (after the window's six rows).
  static constexpr int kItemLayout = 7, kRewardLayout = 8, kGotoLayout = 9;

  AchieveView();
  ~AchieveView() override;

  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  // ---- the achievement tab
  void SelectTabCallback(int group_button);
  void FlushAchieveList();
  void RefreshTableBarTitImg(int group_button);
  void UpdateData();
  void UpdateAchieveRemind(int group_button);
  void UpdateAchievement();
  void UpdateAchieveMedal();
  void OnGetAward(int achieve_id);
  void RemindChange(const std::string& remind_name, int num);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);
  void ItemConfigChangeCallback();

  // ---- the medal tab
  void MedalInit();
  void CreateProgressBar();
  void MedalOnFlush();
  void MedalChangeView();
  void UpdateMedal();
  void UpdateBallTail(float current, float target);
  // The panel and the button rule: a coin change can disable the button as well.
  void FlushMoney() {
    MedalOnFlush();
    MedalChangeView();
  }
  void MedalDelete();
  void SetShowPlayEff(int effect_id, float x, float y);
  void EquipUpgrade();
  void OpenTips();

  // ---- what tests and the gallery read
  Tabbar* GetCommonTabbar() const { return common_tabbar_.get(); }
  ScrollTabbar* GetGroupTabbar() const { return group_tabbar_.get(); }
  ListView* GetAchieveList() const { return achieve_list_.get(); }
  GridScroll* GetGotoGrid() const { return goto_grid_.get(); }
  ProgressBar* GetMedalBar() const { return medal_bar_.get(); }
  int GetCurGroup() const { return cur_group_; }
  std::optional<int> GetMedalRemindNum() const { return medal_remind_num_; }
  Node* GetActivateButton() const { return act_btn_.get(); }
  Node* GetMedalPicture() const { return medal_img_.get(); }
  Node* GetMedalEffect() const { return medal_eff_.get(); }
  Node* GetTailEffect() const { return tail_eff_.get(); }
  Node* GetStar(int i) const;
  AnimateSprite* GetPlayEffect() const;
  int GetLastPlayEffect() const { return last_play_effect_; }
  Node* GetGroupTitleImage(int group_button) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void InitCommonTabbar();
  void InitTabbar();
  void CreateAchiveList();
  void FullRefresh(int index);
  void Subscribe();
  void Unsubscribe();

  int cur_group_ = 1;
  bool group_chosen_ = false;  // a group was chosen since the last close
  std::optional<int> medal_remind_num_;
  std::unique_ptr<Tabbar> common_tabbar_;
  std::unique_ptr<ScrollTabbar> group_tabbar_;
  std::unique_ptr<ListView> achieve_list_;
  std::vector<NodeRef> group_title_imgs_;
  ScopedEvent remind_event_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;

  // The medal tab's widgets.
  std::unique_ptr<ProgressBar> medal_bar_;
  std::unique_ptr<GridScroll> goto_grid_;
  std::array<NodeRef, kStars> stars_;
  NodeRef medal_eff_, medal_img_, act_btn_, tail_eff_, play_eff_sprite_;
  int last_play_effect_ = 0;
};

class AchieveHintView : public XuiBaseView {
 public:
  AchieveHintView();
  ~AchieveHintView() override;

  // The finished achievement the popup shows, with its table's name.
  void SetName(int achieve_id);
  std::optional<int> GetAchieveId() const { return achieve_id_; }
  const std::string& GetName() const { return name_; }
  bool IsTicking() const { return timer_.pending(); }
  void OnTouch();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void ShowName();

  std::optional<int> achieve_id_;
  std::string name_;
  ScopedQuest timer_;
};
