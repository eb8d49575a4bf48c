#pragma once
// TaskCtrl: the task feature's controller. It fills TaskData from the task messages (the list
// and one task's change, each firing the model's reasons), sends the task-list request and the
// NPC talk request, opens the NPC dialog the server answers a talk with (SCOpenNpcDialog, the
// window NpcDialogView), and hands out the task quick panel that some task clicks open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "runtime/models/task_data.h"

struct SCTaskList;
struct SCTaskChange;
struct SCOpenNpcDialog;
struct TaskInfo;
class NpcDialogView;

// The small panel a task click opens for tasks that are done through the bag or the equipment
// (its data type says which); it opens as the window TaskQuickPanel.
class TaskQuickPanel {
 public:
  void SetDataType(int data_type) { data_type_ = data_type; }
  void setTaskId(int task_id) { task_id_ = task_id; }
  void Open();
  int GetDataType() const { return data_type_; }
  int GetTaskId() const { return task_id_; }

 private:
  int data_type_ = 0;
  int task_id_ = 0;
};

class TaskCtrl : public BaseController, public Singleton<TaskCtrl> {
 public:
  TaskCtrl();
  ~TaskCtrl() override;

  void OnTaskList(const SCTaskList& msg);
  void OnTaskChange(const SCTaskChange& msg);
  // An NPC's dialog: shown when the NPC dialog table has the NPC's record for the state, else
  // nothing opens.
  void OnOpenNpcDialog(const SCOpenNpcDialog& msg);
  NpcDialogView* GetNpcDialogView() const { return npc_dialog_view_.get(); }

  // The role reached a task NPC: talk to its scene object with the dialogue option `text`.
  void SendNpcTalkReq(int64_t npc_obj_id, const std::string& text = "");
  // The power tower's request: an operation and the monster it is about (CSPowerTowerReq).
  void SendCSPowerTowerReq(int operation, int monster_id);
  // The monsters of the shared tower layer in order (its monsters, then its boss): the rows the
  // tabbed side panel lists there. Kept here beside the tower request, as the task model has no
  // access to the tables.
  static std::vector<int> GetTowerBossList();
  // Asks for the task list again (after a click that found nothing to do for the task).
  void CSFlushTaskList(int task_id = 0);
  // Redraws the war-spirit exchange panel (CommonExChange) while it is open.
  static void FlushCommonExchange();
  TaskQuickPanel* GetQuickPanelHandle() { return &quick_panel_; }

  // A message record as the model keeps it.
  static TaskVo ToTaskVo(const TaskInfo& info);

  TaskData* GetData() const { return data_.get(); }

  // The common NPC dialog while it is open: the NPC it shows, when it opened (frame clock) and
  // its button; the dialog sets it when it opens and clears it when it closes.
  struct ComNpcView {
    int npc_id = 0;
    double open_time = 0;
  };
  ComNpcView GetComNpcViewId() const { return com_npc_view_; }
  void SetComNpcView(ComNpcView view, std::function<void()> button) {
    com_npc_view_ = view;
    com_npc_btn_ = std::move(button);
  }
  void OnClickComNpcViewBtn() {
    if (com_npc_btn_) com_npc_btn_();
  }
  // The daily experience action (the task feature runs it); counted here.
  void DoEveryDayExp();
  int every_day_exp_calls = 0;

 private:
  std::unique_ptr<TaskData> data_ = std::make_unique<TaskData>();
  std::unique_ptr<NpcDialogView> npc_dialog_view_;
  TaskQuickPanel quick_panel_;
  ComNpcView com_npc_view_;
  std::function<void()> com_npc_btn_;
};
