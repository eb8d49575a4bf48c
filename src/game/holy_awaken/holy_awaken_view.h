#pragma once
// HolyAwakenView: the holy awakening's window (view name HolyAwakenView; its HUD icon opens it,
// and a login-opening state opens it by itself once per entry into the world). Any click beside
// it closes it. The three ranks with their awards and the names of the players holding them, the
// server-wide gauge filling from the bottom with its percent, a rules button, a task button that
// glows while a step can be taken, and a close button.
//
// HolyAwakenTaskView: the task window the task button makes on first use (view name
// HolyAwakenTaskView). Two lists in one place: the task rows and the contribution steps, chosen
// by btn_task and btn_person (which glows while a step can be taken); below them the player's
// own contribution. Each showing comes back to the task rows. A step that can be taken shows its
// take button, which asks the server; the step shows as taken when the next state says so.
#include <memory>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class ListView;
class CommonCell;
class HolyAwakenTaskView;

class HolyAwakenView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "holy_awaken_ui_cfg";
  static constexpr float kCellGap = 7;
  static constexpr int kTaskBtnEffect = 73;

  HolyAwakenView();
  ~HolyAwakenView() override;

  void OnClickTask();
  HolyAwakenTaskView* GetTaskView() const { return task_view_.get(); }
  ListView* GetRankList(int rank) const;
  Node* GetTaskBtnEffect() const { return task_effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildRanks();
  void SetTaskRemind(int num);

  std::vector<std::unique_ptr<ListView>> rank_lists_;
  std::unique_ptr<HolyAwakenTaskView> task_view_;
  NodeRef task_effect_;
  ScopedEvent remind_event_;
  float progress_height_ = 0;
};

class HolyAwakenTaskView : public XuiBaseView {
 public:
  static constexpr int kTaskItemIndex = 3;
  static constexpr int kPersonItemIndex = 4;
  static constexpr int kPersonTabEffect = 36;
  enum Page { kTaskPage = 1, kPersonPage = 2 };

  HolyAwakenTaskView();
  ~HolyAwakenTaskView() override;

  void SelectPage(int page);
  int GetPage() const { return page_; }
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetPersonList() const { return person_list_.get(); }
  Node* GetPersonTabEffect() const { return person_effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void SetPersonRemind(int num);
  // Shows the chosen list and the buttons' images.
  void ApplyPage();

  int page_ = kTaskPage;
  std::unique_ptr<ListView> task_list_;
  std::unique_ptr<ListView> person_list_;
  NodeRef person_effect_;
  ScopedEvent remind_event_;
};

// A task row: the separator above all rows but the first, the title (rich text), the description.
class HolyAwakenTaskItem : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A step row: the contribution it needs, its first award, the taken stamp (status 3) or the
// glowing take button (status 2).
class HolyAwakenPersonItem : public BaseRender {
 public:
  HolyAwakenPersonItem();
  ~HolyAwakenPersonItem() override;
  void OnClickReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<CommonCell> cell_;
  NodeRef reward_effect_;
};
