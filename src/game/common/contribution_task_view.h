#pragma once
// ContributionTaskView: the task window of a contribution event (the time-limited god-domain
// events, the holy awakening), made by its event window. Two pages share one list area, chosen by
// the tab buttons "btn_task" (the task rows, shown again on every open) and "btn_person" (the
// contribution steps in their shown order); below them the player's own contribution. The steps'
// tab glows (effect 36) while the event's red dot is above 0. Any click beside it closes it.
//
// The events lay the window out in their own layouts, whose widgets carry their own names
// (`ContributionTaskLook`); each event's window says where its rows come from and how a step is
// claimed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/contribution_rows.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class CommonCell;
class ListView;

// The names an event's layout gives the window's widgets and texts.
struct ContributionTaskLook {
  const char* layout = "";  // the layout table; the window is its entry `layout_index`
  int layout_index = 2;
  const char* panel = "";       // the panel the two lists stand in
  const char* mine_label = "";  // the player's contribution under the lists
  const char* text_group = "";  // language group of "MineGxValue" and "MineGxPoint"
  const char* remind = "";      // the red dot that lights the steps' tab
  // The rows' widgets.
  const char* task_desc = "";
  const char* step_label = "";
  const char* claim_button = "";
  const char* claimed_mark = "";
};

// What an open event shows: its task rows, its steps and the player's contribution.
struct ContributionTaskPage {
  const std::vector<ContributionTaskRow>* tasks = nullptr;  // null while the event is closed
  const std::vector<ContributionGxRow>* steps = nullptr;
  int64_t mine_gx = 0;
};

class ContributionTaskView : public XuiBaseView {
 public:
  static constexpr int kTaskItemIndex = 3;
  static constexpr int kPersonItemIndex = 4;
  static constexpr int kPersonTabEffect = 36;
  enum Page { kTaskPage = 1, kPersonPage = 2 };

  ContributionTaskView(const std::string& view_name, const ContributionTaskLook& look);
  ~ContributionTaskView() override;

  void SelectPage(int page);
  int GetPage() const { return page_; }
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetPersonList() const { return person_list_.get(); }
  Node* GetPersonTabEffect() const { return person_effect_.get(); }
  const ContributionTaskLook& Look() const { return look_; }

  // The event's rows as they stand now.
  virtual ContributionTaskPage EventPage() const = 0;
  // Asks the server for the step at this 1-based table position.
  virtual void ClaimStep(int32_t index) const = 0;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void SetPersonRemind(int num);

  ContributionTaskLook look_;
  int page_ = kTaskPage;
  std::unique_ptr<ListView> task_list_;
  std::unique_ptr<ListView> person_list_;
  NodeRef person_effect_;
  ScopedEvent remind_event_;
};

// A task row: its title (rich text) and description, a separator above all rows but the first.
class ContributionTaskItem : public BaseRender {
 public:
  static constexpr float kTitleFontSize = 16;
  explicit ContributionTaskItem(const ContributionTaskLook& look) : look_(look) {}

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  const ContributionTaskLook& look_;
};

// A step row: the contribution it needs, its first reward, the claimed mark (status 3) or the
// glowing claim button (status 2), which claims the row's table position through the event.
class ContributionPersonItem : public BaseRender {
 public:
  explicit ContributionPersonItem(const ContributionTaskView* owner);
  ~ContributionPersonItem() override;
  void OnClickGet();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  const ContributionTaskView* owner_;
  std::unique_ptr<CommonCell> cell_;
  NodeRef get_effect_;
};
