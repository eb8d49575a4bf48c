#pragma once
// MainuiTaskItemReander: one row of the task tracker: the title with the task kind, the state
// label, a hint line or the long description, and the description of what is left to do with
// its progress. The row grows and shrinks with its texts (the list stacks rows by height),
// highlights accepted and completed tasks, shows the main task's floating tip, plays the row side
// of the finish and add animations and hands a click to the task click dispatch.
//
// Files: mainui_task_item_render.cpp (drawing), mainui_task_click.cpp (the click dispatch).
#include <memory>
#include <string>

#include "runtime/event_system.h"
#include "runtime/models/task_data.h"
#include "runtime/ui/base_render.h"

class ListView;
class RichText;
class TaskTips;

class MainuiTaskItemReander : public BaseRender {
 public:
  static constexpr Size kRowSize{201, 59};
  static constexpr float kTitleFont = 15;
  static constexpr float kDescFont = 15;
  static constexpr float kProgressFont = 16;
  static constexpr float kSingleMainHeight = 180;
  static constexpr int kGreyStateTask = 8001;
  static constexpr int kFullRedrawTask = 8516;
  static constexpr int kAcceptEffectDayTask = 4000;

  MainuiTaskItemReander();
  ~MainuiTaskItemReander() override;

  // The click dispatch: takes the role to what the task asks for. Also called by the program
  // (the automatic main task, guides, auto-battle, the escort, the tracker itself).
  static void OnClickTask(TaskVo& task);
  // The hunt of a monster target.
  static void OnTaskMonster(TaskVo& task);

  void SetChildList(ListView* list) { list_ = list; }
  void ShowMainuiTaskView(bool is_visible);
  void OnShowFinishTaskEffect();
  void OnShowAddTaskEffect();
  void SetMyRichDesc(const std::string& text);
  void AddMyRichDesc(const std::string& text, const std::string& font, float font_size, Color3B color);

  TaskVo* GetTask() const;
  // Widgets and marks, for the panel and tests.
  RichText* title() const;
  Label* state_label() const;
  RichText* desc() const;
  RichText* hint() const;
  RichText* long_desc() const;
  Node* complete_effect() const { return complete_effect_.get(); }
  Node* accept_effect() const { return accept_effect_.get(); }
  TaskTips* tip() const { return tip_.get(); }
  const std::string& mark_text() const { return text_; }
  const std::string& mark_add_text() const { return add_text_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnClick() override;
  void CreateSelectEffect() override {}

 private:
  void HandleTaskContent();
  void ParseDesc();
  void FormatValue();
  void CheckTaskTip();
  void ClearMarks();
  std::string TitleText() const;

  ListView* list_ = nullptr;
  NodeRef bg_, title_, state_, long_desc_, hint_, desc_, complete_effect_, accept_effect_;
  std::unique_ptr<TaskTips> tip_;
  ScopedEvent show_event_;
  int last_id_ = 0;
  int last_state_ = 0;
  int64_t last_value_ = 0;
  bool panel_shown_ = true;
  std::string hint_text_;  // the hint line last parsed
  // The description marks (the finish overlay copies the row from them).
  std::string text_, add_text_, add_font_;
  float add_font_size_ = 0;
  Color3B add_color_;
};
