#pragma once
// CommonLeftTabView: the tabbed side panel of the god-demon dungeon, the creator battle and the
// cross-server tower layer. It keeps no game state: every redraw (a flush, a tab click, a layout
// load) reads the current side-panel record and the tables. Tab 1 lists the tasks (god-demon,
// creator) or the tower's three-row damage ranking; tab 2 the bosses (god-demon, tower) or the
// creator battle's status text. The content is chosen by the current scene, not the view type; a
// scene that is none of the three activities' shows only the status area.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class ListView;
class RichText;

// A task row as the fillers build it; an empty record stands for a title without its table row.
struct TabTaskRow {
  bool empty = true;
  std::string title;    // rich text with the progress put in
  std::string content;  // the award text
  bool isFinish = false;
  int status = 0;       // god-demon: the task's status param (1 done); creator: 0, 1 or 2
  AwardList award;
};

// A task row: 0 go, 1 done, 2 claimable (with the looping effect 57 at its centre).
class TaskItemReander : public BaseRender {
 public:
  static int ShowType(const TabTaskRow& row);
  int GetShowType() const { return show_type_; }
  RichText* title() const;
  RichText* content() const;
  Node* effect() const { return effect_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef title_, content_, effect_;
  int show_type_ = 0;
};

// A boss row: redraws itself every second (from its creation to its deletion) from the current
// record; its task link hunts the boss.
class DescItemRender : public BaseRender {
 public:
  DescItemRender();
  ~DescItemRender() override;
  RichText* rich() const;
  // The row's text for boss `index` (1-based) of the shown activity; `format` is the row's format
  // (the god-demon format becomes the task link while the boss waits).
  static std::string RowText(std::string& format, int index);
  // Counts the fills of the boss list: a row takes its format anew at each fill.
  static inline int fill_generation = 0;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  ScopedQuest timer_;
  NodeRef rich_;
  std::string format_;
  int generation_ = -1;
};

// A ranking row: place, name (NoOne for an empty name) and value as a money text.
class RankItemRender : public BaseRender {
 public:
  Node* GetWidget(const char* name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef rank_, name_, value_;
};

class CommonLeftTabView : public XuiBaseView {
 public:
  CommonLeftTabView();
  ~CommonLeftTabView() override;

  // The price of the doubled reward of god-demon task `index` (1-based): the first cost of the
  // second kind of its AwardsType entry; 0 without one.
  static int ExtraRewardPrice(int index);
  // A boss link of the shown activity: the god-demon hunt or the tower's request (operation 5);
  // an index outside the list does nothing.
  static void OnBossLink(int index);

  int GetShownViewType() const { return shown_view_type_; }
  int GetSelectTab() const { return select_tab_; }
  bool IsExpanded() const { return expanded_; }
  bool IsCountdownRunning() const { return countdown_.pending(); }
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetBossList() const { return boss_list_.get(); }
  ListView* GetRankList() const { return rank_list_.get(); }

  void OnTabClick(int tab);
  void OnClickExit();
  void OnClickRank();
  void OnClickCampReward();
  void OnClickTips();
  void OnClickMenberList();
  void OnClickSwitch();
  // A task row's click, by the row's index.
  void OnTaskClick(int index);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateLists();
  void Redraw();
  void DrawTabs();
  void DrawContent();
  bool FillGodDemon(bool& task, bool& boss);
  bool FillCreator(bool& task);
  bool FillTower(bool& boss, bool& rank);
  void UpdateCountdown();
  std::vector<TabTaskRow> task_rows_;

  int shown_view_type_ = 0;
  int select_tab_ = 1;
  bool exit_tips_done_ = false;
  bool creator_switch_done_ = false;
  bool expanded_ = true;
  bool root_scaled_ = false;
  ScopedQuest countdown_;
  std::unique_ptr<ListView> task_list_, boss_list_, rank_list_;
};
