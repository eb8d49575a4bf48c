#pragma once
// MainuiTask: the HUD part at the left edge listing the role's tasks. Created sixth. It builds
// its list from TaskData (sorted by one key, special quests pinned on top, the task model's
// dungeon filters applied), rebuilds it on every task change and every level or circle change,
// slides in and out with two arrows, animates finished and added tasks and hides itself while
// left-side windows are open or on a cross server. It also hosts the party list and the shortcut
// icon column (mainui_task_team.cpp) and the other-task guide panes that dungeons and activities
// put in its place (mainui_task_guide.cpp).
//
// Other parts read its list: the first row of GetTaskList is the task that the automatic main
// task, the guides and the auto-battle loop act on next. Rows with equal keys keep the order in
// which the task model's lists gave them.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"
#include "runtime/models/task_data.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_value.h"

class BaseRender;
class ListView;
class MainUiIcon;
class MainuiMultiLayout;
class MainuiTaskItemReander;

// The slots of the guide panes; the values are also HUD flush keys.
namespace OTHER_TASK_GUIDE {
inline constexpr const char* LEFT = "other_task_guide_left";
inline constexpr const char* RIGHT = "other_task_guide_right";
inline constexpr const char* BOTTOM = "other_task_guide_bottom";
}  // namespace OTHER_TASK_GUIDE

// Guide names of the dungeons' panes (a pane's guide_name); NUll is the dungeon tab with an
// empty pane.
namespace GUIDE_NAME {
inline constexpr const char* NUll = "null";
inline constexpr const char* FB_PERSONAL_BOSS = "fb_personal_boss";
inline constexpr const char* FB_TAFANG = "fb_tafang";
inline constexpr const char* FB_STRENGTH = "fb_strength";
}  // namespace GUIDE_NAME

// What the row hands the panel for the finish overlay: its title line, state text and the
// description with its appended progress run.
struct TaskFinishTexts {
  std::string title;
  std::string state;
  Color3B state_color;
  std::string text;
  std::string add_text;
  std::string add_font;
  float add_font_size = 0;
  Color3B add_color;
};

class MainuiTask : public MainuiPart {
 public:
  static constexpr Size kSize{245, 180};
  static constexpr Size TotalTaskSize{201, 180};
  static constexpr float TaskRenderHeight = 59;
  static constexpr float OffsetY = 190;  // from the top of the screen to the top of the panel
  static constexpr int kPanelZ = 100;
  static constexpr float kTabWidth = 39;
  static constexpr float kTaskListX = 39;
  static constexpr float kTeamListX = 43;
  static constexpr float kListGap = 2;
  static constexpr float kShortcutDrop = 40;   // the shortcut layer lies this much lower
  static constexpr float kExpandArrowOff = 40;  // right of the panel's right edge
  static constexpr double kSlideTime = 0.3;
  struct FinishAnimParams {
    double time;
    float dis;
  };
  static constexpr FinishAnimParams TaskFinishAnimParams{0.15, 300};
  static constexpr int kCompleteEffect = 31;
  static constexpr int kCompanionPreviewTask = 11;
  enum SHOW_TYPE { LEFT = 1, RIGHT = 2 };
  static inline MainuiTask* Instance = nullptr;

  explicit MainuiTask(MainuiView* view);
  ~MainuiTask() override;

  // ---- HUD part contract ----
  void Init(MainuiMultiLayout& root) override;
  void ResetShowState() override;
  void SimplifyMode(bool is_record) override;
  void RefreshAdaptNotchPos(bool is_normal_view) override;
  void RecordShowMenu();
  // The panel takes the visibility (never visible on a cross server) and SHOW_MAINUI_TASK fires
  // with it.
  virtual void SetFubenShieldVisible(bool is_visible);
  // Both arrows take the visibility; they come back through ResetShowState.
  virtual void SetFubenShieldVisibleTwo(bool is_visible);

  // ---- queries ----
  // The current sorted list; null before the first rebuild.
  const TaskList* GetTaskList() const { return has_list_ ? &task_item_list_s : nullptr; }
  // Scrolls the list to the task's first row and returns (its node, true); (null, false) for a
  // task not listed or a row without a render.
  virtual std::pair<Node*, bool> GetItemByTaskId(int task_id);
  // The panel's bottom edge: screen height - 370.
  virtual float GetBottomY() const { return bottom_y_; }
  // The shortcut layer (the cross-server battle hides and shows it).
  MainuiMultiLayout* GetMainuiTaskSyLayout() const { return sy_layout_.get(); }
  // Exactly one row, a main task (default: the current list).
  bool IsSpHandleTask() const { return IsSpHandleTask(task_item_list_s); }
  static bool IsSpHandleTask(const TaskList& list);
  void HandleTaskList();
  // The task listener; called with no reason by the dungeon controller after it changed what
  // the filters read.
  void OnTaskChange(const std::string& reason = "", int task_id = 0);
  // The sorted, pinned, filtered list of the task model, without titleless records.
  TaskList GetSortTaskDataList();

  // ---- controls ----
  // The task tab: refused in a cross-server battlefield; otherwise the task half shows.
  virtual void OnClickTask();
  void OnClickArrawLeft();
  void OnClickArrawRight();
  bool IsCollapsed() const;

  // ---- finish and add animations ----
  void ShowFinishTaskAnim(MainuiTaskItemReander* row, const std::optional<TaskFinishTexts>& texts, bool on);
  void OnFlushFinishTaskAnimPos();
  void CheckTaskListEffectVisible();
  Node* GetFinishOverlay() const { return finish_overlay_.get(); }
  Node* GetCompleteEffect() const { return complete_effect_.get(); }

  // ---- party list and shortcut column (mainui_task_team.cpp) ----
  void OnTeamChange();
  void OnClickTeam();
  virtual void OnRefreshIcon();
  virtual void SetHeavenGoodGift();
  virtual void RemindGroupChange(const std::string& group_name, int num);
  void SetFirstOpenEffect(const std::string& tag);
  // The seven-challenge shortcut's effect (0 removes it); the column holds no such icon.
  virtual void SetSvenChallengeRedVisible(int /*effect_id*/) {}
  void SetQunXiongRedVisible(int /*effect_id*/) {}
  void SetQunXiongVisible(bool /*is_visible*/) {}
  void RemoveQunXiongEffect() {}
  void UpdateMustBuy() {}
  MainUiIcon* GetGiftIcon() const;

  // ---- guide panes (mainui_task_guide.cpp) ----
  void InitOtherTaskGuide();
  void DelOtherTaskGuide();
  virtual void RefreshLeftOtherView(const ViewValue& data);
  virtual void RefreshRightOtherView(const ViewValue& data);
  virtual void RefreshBottomOtherView(const ViewValue& data);
  virtual void SetOtherData(const ViewValue& data);
  virtual void ClearOtherData();
  // The slot's guide name or its default ("task", "team", "null").
  std::string GetTaskGuideName(const std::string& slot) const;
  void SetShowContent(int show_type);
  void OnClickLeft();
  void OnClickRight();
  void SetOtherViewVis(bool is_visible);
  BaseRender* GetGuideContent(const std::string& slot) const;
  Node* GetLeftTab() const { return left_tab_.get(); }
  Node* GetRightTab() const { return right_tab_.get(); }

  // ---- widgets, for the other parts of the HUD and tests ----
  MainuiMultiLayout* panel() const { return panel_.get(); }
  ListView* GetTaskListView() const { return task_list_.get(); }
  ListView* GetTeamListView() const { return team_list_.get(); }
  Node* GetTaskTab() const { return task_tab_.get(); }
  Node* GetArrowLeft() const { return arrow_left_.get(); }
  Node* GetArrowRight() const { return arrow_right_.get(); }
  int GetShowingType() const { return showing_type; }
  bool IsTaskListVisible() const;
  bool IsTeamListVisible() const;

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> panel_;
  float bottom_y_ = 0;

 private:
  void BuildPanel(MainuiMultiLayout& root);
  void OnRoleAttr(OBJ_ATTR key);
  void AddTaskCompleteAnim();
  void CheckShowFinishTaskAnim(int task_id);
  void CheckShowAddTaskAnim();
  void RemoveFinishOverlay();
  void SetTaskListVisible(bool v);
  void SetTeamListVisible(bool v);
  void OnFlushViewSize();
  float NotchLeft() const;
  // Shortcut column.
  void BuildShortcutIcons();
  void PlaceShortcutIcons();
  void UpdateHeavenGoodGift();
  // Guide panes.
  struct GuideSlot {
    ViewValue record;  // an empty table when clear
    std::unique_ptr<BaseRender> content;
    std::string render_kind;
  };
  void RefreshSlot(const std::string& slot, const ViewValue& data);
  GuideSlot* Slot(const std::string& slot);
  const GuideSlot* Slot(const std::string& slot) const;

  std::unique_ptr<MainuiMultiLayout> sy_layout_;
  NodeRef task_tab_, arrow_left_, arrow_right_, complete_effect_, finish_overlay_;
  std::unique_ptr<ListView> task_list_, team_list_;
  int showing_type = LEFT;
  TaskList task_item_list_s;
  bool has_list_ = false;
  bool initialized_ = false;
  int finish_index_ = 0;  // the list index of the overlay's row
  bool add_anim_armed_ = false;
  std::optional<bool> barrow_left;
  std::shared_ptr<TaskData::ChangeFn> task_fn_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  TaskData* task_owner_ = nullptr;
  RoleData* attr_owner_ = nullptr;
  ScopedEvent team_event_, show_type_event_;

  struct ShortcutEntry {
    std::unique_ptr<MainUiIcon> icon;
    std::string viewName;
    std::function<bool()> open_func;
    std::string tag;
  };
  std::vector<ShortcutEntry> shortcut_icons_;
  ScopedQuest gift_timer_;

  GuideSlot left_slot_, right_slot_, bottom_slot_;
  NodeRef left_tab_, right_tab_;
};
