#pragma once
// ArtifactView: the window of the artifacts and the three-kingdoms treasures (view name
// ArtifactView), made once by ArtifactCtrl and kept for the run. One class over one file per
// concern:
//
//   artifact_view.cpp         the frame: settings and layout rows, the outer tab strip with its
//                             gate registration and red dots, flush routing, release
//   artifact_view_shenqi.cpp  the artifact tab: the artifact list, the chosen artifact's power,
//                             welfare, animation, attributes and description, the activate button
//                             and the first artifact's online award with its 0.1 s countdown, and
//                             the tab's renders
//
//   artifact_view_sanguo.cpp  the three-kingdoms treasure tab: the page buttons, the page's
//                             treasure strip and the chosen treasure's level, attributes,
//                             requirement and raise button, with their red dots
//
// The artifact reminder's count arrives for the window's whole life (remind_temp) and survives
// its releases; the treasure tab's dot is read from the model's bit sets whenever the dots are
// drawn.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
class TabbarTwo;

// One row of the artifact list: its icon, its name image, what it takes to activate it (hidden
// once active), its red dot and its highlight.
class ArtifactCellRender : public BaseRender {
 public:
  static constexpr float kActivableX = 105;
  static constexpr float kSelectShiftX = -7;
  // The red dot at the row's top right corner.
  static constexpr float kRemindInset = 14;
  static constexpr float kRemindSize = 18;
  static constexpr int kRemindZ = 20, kSelectZ = 10;
  Node* Widget(const std::string& name) const;
  Node* GetRemind() const { return remind_.get(); }
  Node* GetHighlight() const { return highlight_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef remind_;
  NodeRef highlight_;
  float desc_x_ = 0;
};

// One attribute line of the chosen artifact.
class AttrCell : public BaseRender {
 public:
  static constexpr float kFontSize = 18;
  Node* Widget(const std::string& name) const;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class ArtifactView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "Artifact_ui_cfg";
  static constexpr float kTabbarX = 870, kTabbarY = 471, kTabbarSpace = 13;
  static constexpr float kRemindX = 90, kRemindY = 35;
  // The artifact tab.
  static constexpr float kListInterval = 15, kAttrInterval = 1, kNumberSpace = -10;
  static constexpr double kShowFrameTime = 0.2;
  static constexpr double kCountdownInterval = 0.1;
  static constexpr float kDescFirstX = 693, kDescFirstY = 90, kDescOtherX = 660, kDescOtherY = 98;
  static constexpr float kIntroFontSize = 18, kCountdownFontSize = 16, kAwardFontSize = 20;

  ArtifactView();
  ~ArtifactView() override;

  // ---- state, for tests and the gallery
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // A widget of the artifact tab's layout (inside "layout_shenqi"); null before the tab loads.
  Node* ShenQiWidget(const std::string& name) const;
  ListView* GetArtifactList() const { return sq_list_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }
  NumberBar* GetPowerBar() const { return power_bar_.get(); }
  NumberBar* GetWelfareBar() const { return welfare_bar_.get(); }
  Node* GetShowAnim() const { return show_anim_.get(); }
  int GetCurIndex() const { return cur_index; }
  bool IsCountingDown() const { return countdown_quest_ != 0; }

  // The three-kingdoms tab: a widget of its layout (inside "layout_sanguo"), the page and the
  // treasure shown (both from 1), its strip, attribute lines and numbers.
  Node* SanGuoWidget(const std::string& name) const;
  int GetSgPage() const { return sg_page_; }
  int GetSgTreasure() const { return sg_treasure_; }
  ListView* GetSgList() const { return sg_list_.get(); }
  ListView* GetSgAttrList() const { return sg_attr_list_.get(); }
  NumberBar* GetSgPowerBar() const { return sg_power_bar_.get(); }
  NumberBar* GetSgLevelBar() const { return sg_level_bar_.get(); }
  Node* GetSgAnim() const { return sg_anim_.get(); }
  Node* GetSgPageDot(int page) const {
    return page >= 1 && page <= static_cast<int>(sg_page_dots_.size()) ? sg_page_dots_[static_cast<size_t>(page - 1)].get()
                                                                       : nullptr;
  }

  // ---- the player's actions
  void OnClickSqItem(std::optional<int> index);
  void SelectSgGroupIndex(int page);
  // Redraws the treasure shown, or shows treasure `treasure` of the page shown.
  void ShowSanGuoContent(std::optional<int> treasure = std::nullopt);
  void OnClickSgActive();
  void OnClickSgAdd();
  void OnClickSgLeft();
  void OnClickSgRight();
  void OnClickJiHuo();
  void OnClickReward();
  void OnClickTop();
  void OnClickDown();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (artifact_view.cpp)
  void CreateTabbar();
  void OnRemindChange(const std::string& remind_name, int num);
  void ChangeRemind(const std::string& remind_name);
  void FlushTabRemind();
  void SelectTabCallback(int index);

  // ---- artifact tab (artifact_view_shenqi.cpp)
  void InitShenQiView();
  void UpdateShenQi();
  void UpdateCountdown();
  void CancelCountdown();
  void ReleaseShenQiView();

  // ---- three-kingdoms treasure tab (artifact_view_sanguo.cpp)
  void InitSanGuoView();
  void UpdateItemList();
  void UpdateSanGuoItemRemind();
  void UpdateSanGuoTabbarRemind();
  void ReleaseSanGuoView();

  std::unique_ptr<TabbarTwo> tabbar_;
  std::map<int, int> remind_temp;  // tab -> the last count of its reminder
  ScopedEvent remind_event_;       // OnRemindChange, for the window's life
  ScopedEvent change_remind_;      // ChangeRemind, from the first load to the release
  // artifact tab
  int cur_index = 0;
  QuestHandle countdown_quest_ = 0;
  std::unique_ptr<ListView> sq_list_;
  std::unique_ptr<ListView> attr_list_;
  std::unique_ptr<NumberBar> power_bar_;
  std::unique_ptr<NumberBar> welfare_bar_;
  NodeRef show_anim_;
  // three-kingdoms tab
  int sg_page_ = 1;
  int sg_treasure_ = 1;
  std::unique_ptr<ListView> sg_list_;
  std::unique_ptr<ListView> sg_attr_list_;
  std::unique_ptr<NumberBar> sg_power_bar_;
  std::unique_ptr<NumberBar> sg_level_bar_;
  NodeRef sg_anim_;
  std::vector<NodeRef> sg_page_dots_;
};
