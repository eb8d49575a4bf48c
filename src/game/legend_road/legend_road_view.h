#pragma once
// LegendRoadView: the legend road window (ViewName::LegendRoad). Five tabs 10 to 50 on a
// TabbarTwo: chapters 1, 2 and 3 (the profession transfer) have a tab each, chapters 4 to 9
// share tab 40 and chapters 10 to 12 tab 50, where a row of chapter cards picks the chapter.
// For the chapter shown it lists the four tasks with their rewards and claim or "go" buttons;
// chapters 1 to 3 have a chapter button (claim the chapter reward; on chapter 3 open the
// transfer window). Chapter 1 shows a monster, chapter 2 an effect and a link to the joint
// skill of the companion window.
//
// Whatever tab an opener asks for, the window opens on the tab of the current chapter
// (LegendRoadData::GetCurChapter). The shown chapter (cur_chapter) is shared with the task rows,
// which look up their progress under it; it is 1 when the window is made and after a release.
// Flush key "refresh" shows the shown chapter again and updates the tab visibility and dots.
#include <memory>

#include "game/common/xui_base_view.h"

class TabbarTwo;
class ListView;
class BaseRender;

class LegendRoadView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "legend_road_ui_cfg";
  static constexpr int kLayoutIndex = 1;
  static constexpr int kTaskItemIndex = 2;
  static constexpr int kCardItemIndex = 3;
  static constexpr int kTabCount = 5;
  static constexpr int kSkillTab = 50;
  static constexpr int kSpecialTab = 40;
  static constexpr float kCardGap = 4;
  static constexpr float kSkillCardGap = 60;
  static constexpr int kMonsterModel = 200;
  static constexpr int kChapterTwoEffect = 531;
  static constexpr float kChapterTwoScale = 0.8f;

  LegendRoadView();
  ~LegendRoadView() override;

  // Opens on the tab of the current chapter.
  void Open(std::optional<int> index = std::nullopt) override;

  void ShowIndexCallBack(int index) override;
  void UpdateTabbarVisible();
  void RefreshTabbarRemind();
  void ChapterSelectCallback(BaseRender* render, int position);
  void DisplayChapter(int chapter);
  void GetChapterReward();
  void JumpToHeJiView();

  int cur_chapter = 1;

  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetChapterList() const { return chapter_list_.get(); }
  Node* GetModel() const { return model_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildTabbar();
  void BuildLists();
  void ShowModel(int chapter);
  void SetImage(const char* name, const std::string& path);
  void SetVisibleOf(const char* name, bool visible);

  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<ListView> task_list_;
  std::unique_ptr<ListView> chapter_list_;
  NodeRef model_;
  int model_shown_ = 0;  // the chapter whose model the sprite plays (1 or 2), 0 for none
};
