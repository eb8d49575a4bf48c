#pragma once
// MainUiIconbar: the HUD part with the feature icons. It builds one MainUiIcon for every icon
// row that is not special, once, puts it into its area (the function panel, the top area under
// the fold arrow, the mail corner, the top-left corner, a child group or a button group), shows
// an icon only while its window may be shown, and lays every area out again on each "icon_pos"
// flush. The rows decide everything: a feature gets an icon by having a row and a registered
// window. The bar also owns the two fixed icons of the top right (daily activity and liveness),
// the boss cell, the fold of the top area, the icon clicks with their gate, the reminders on the
// icons and a few special entries (experience-dungeon buttons, legend road, profession awaken,
// the function-open preview panel).
//
// Files: mainui_iconbar.cpp (building and the lookups), mainui_iconbar_layout.cpp (the
// re-layout, the top rows and the notch), mainui_iconbar_click.cpp (clicks, the gate, guide
// targets), mainui_iconbar_remind.cpp (reminders and first-click marks), mainui_iconbar_fold.cpp
// (fold, states and shields), mainui_iconbar_entries.cpp (the special entries).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "runtime/event_system.h"

class Alert;
class MainUiIcon;
class MainuiMultiLayout;
struct FunIconCfg;
struct FunOpenTable;
struct MainuiIconConfig;

class MainUiIconbar : public MainuiPart {
 public:
  // The function panel ("top1"): off the right edge until the function layout shows it.
  static constexpr ::Size kFuncPanelSize{500, 358};
  static constexpr float kFuncPanelY = -15;
  static constexpr int kFuncPanelZ = 99;
  // The bar root and the top area (the area's size at creation is boss_size).
  static constexpr ::Size kBarSize{470, 150};
  static constexpr ::Size boss_size{570, 300};
  static constexpr ::Size DownLayoutSize{71, 120};
  static constexpr ::Size RightTopLayoutSize{130, 40};
  // Also read by the HUD's skill bar.
  static constexpr ::Size IconSize{71, 71};
  static constexpr ::Size GroupSize{260, 96};
  static constexpr float Top2OffsetX = 30;
  static constexpr float Top3OffsetY = 33;
  static constexpr int kAreaZ = 11;
  static constexpr int kBarRootZ = 20;
  static constexpr int kEntryZ = 999;
  static constexpr float kGroupIconStep = 90;
  static constexpr float kGroupBgHeight = 96;
  static constexpr ::Size kGroupBgSize{540, 96};
  static constexpr int kGroupBgTag = 999;
  static constexpr float kButtonStep = 80;
  static constexpr float kButtonCentreX = 130;
  static constexpr float kButtonY = 48;
  static constexpr float kTop3Step = 54;
  static constexpr int kBossEffect = 146;
  static constexpr int kTop3RemindEffect = 25;
  static constexpr int kTop3EffectZ = 500;
  // From this level the preview panel shows only while the top area is folded.
  static constexpr int preViewLimitLv = 300;
  // The count the summon text shows until the dungeon tells it the bag's.
  static constexpr int kSummonCountAtStart = 5;

  // One child group: the layer node the icons stand in, its background and its icons.
  struct ChildGroup {
    std::string name;
    std::unique_ptr<MainuiMultiLayout> layout;
    NodeRef bg;
    std::vector<MainUiIcon*> icons;
  };
  // One button group: its container and icons; max_num is the count shown at the last layout.
  struct BtnGroup {
    std::unique_ptr<MainuiMultiLayout> layout;
    std::vector<MainUiIcon*> icons;
    int max_num = 0;
  };

  explicit MainUiIconbar(MainuiView* view);
  ~MainUiIconbar() override;

  void Init(MainuiMultiLayout& root) override;

  // ---- layout (mainui_iconbar_layout.cpp) ----
  // Stops the function panel's running actions and returns it.
  virtual MainuiMultiLayout* GetNeedAnimUiLayout();
  // The re-layout of every area, at build and on every "icon_pos".
  virtual void UpdateIconPos();
  // Orders the top area once after building: listed views first, by falling order number.
  void SortIconPosType();
  // Places the shown top-area icons row by row and decides the two fixed icons.
  void HandleTop2IconListShow(bool activity_shown);
  void RefreshAdaptNotchPos(bool is_normal_view) override;

  // ---- lookups ----
  // The icon of the first row with that picture, searched in that row's area (function panel,
  // top area or mail corner only); shown or hidden. Null when none.
  MainUiIcon* GetFunIconByName(const std::string& res) const;
  // The same icon's texture layer with want_node (null without want_node: the icon itself is
  // the one-argument form's).
  virtual Node* GetFunIconByName(const std::string& res, bool want_node);
  virtual MainUiIcon* GetDailyActivityIcon() { return daily_icon_.get(); }
  virtual MainUiIcon* GetTop2IconByViewName(const std::string& view_name);
  const std::vector<FunIconCfg>& GetFunIconCfgList() const;

  // ---- clicks (mainui_iconbar_click.cpp) ----
  // The icons built from rows, and the liveness icon.
  void OnClickIcon(MainUiIcon* icon);
  // The daily-activity icon: opens the liveness window on its activity tab.
  void OnClickActIcon(MainUiIcon* icon);
  void OnClickCellBossToView();
  // A guide's node by name, and whether the guide may go on by itself.
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& node_name);
  // Hides the child group root and every child group.
  void CloseChildGroups();

  // ---- reminders (mainui_iconbar_remind.cpp) ----
  virtual void IconbarRemindGroupChange(const std::string& group_name, int num);
  // Recomputes the first-click marks from the day's mask.
  virtual void SetIconEffects();

  // ---- fold and states (mainui_iconbar_fold.cpp) ----
  void OnClickArrow();
  virtual void OnSetIconVisible(bool visible);
  // The root HUD view's unfold (after a scene change into a listed scene).
  virtual void ShowIconBar() { ShowIconBar(false); }
  void ShowIconBar(bool from_passive);
  void HideIconBar();
  // A target head shown folds the bar; gone, it unfolds a hidden bar unless simplified.
  virtual void OnPassiveChangeState(bool is_show);
  void RecordShowMenu();
  void SimplifyMode(bool is_record) override;
  void ResetShowState() override;
  virtual void SetFubenShieldVisible(bool visible);
  virtual void SetFubenShieldVisibleTwo(bool visible);
  virtual void SetFubenShieldVisibleThree(bool visible);
  virtual void SetMapLayoutVisble(bool visible);
  // Shows or hides the daily-activity and liveness icons together; the next re-layout decides
  // between them again.
  void SetOtherIconVisible(bool visible);

  // ---- special entries (mainui_iconbar_entries.cpp) ----
  virtual void SetExpFbIconVis(bool visible);
  void SetExpFbSummonMageCount(int count);
  void SetStartSummonMageBtnTouch(bool enabled);
  void OnClickSummonMage();
  void OnClickFlushMonster();
  void SetChangeProfressionVisible(bool wish = true);
  void setChangeProfIconVisible() { SetChangeProfressionVisible(true); }
  void hideChangeProfIcon();
  virtual void updateChangeProfTaskNum();
  void OnClickLegendRoad();
  void SetProfAwakenVisible(bool wish = true);
  virtual void updateProfAwakenTask();
  void ChangOpenFuncState(std::optional<int> id);
  virtual void SetFreePanelVisible(bool wish);

  // ---- state, for the HUD and its tests ----
  // The function-opening rows the click gate reads (the shipped table unless one is given).
  void SetFunOpenTable(std::shared_ptr<const FunOpenTable> table) { fun_open_ = std::move(table); }
  MainuiMultiLayout* func_layout() const { return func_layout_.get(); }
  // Whether the function panel, slid in, lies over the node's centre: the lower rows of the top
  // icons reach down into it, and its icons take the touch there. Its own nodes are not under it.
  bool FuncPanelCovers(const Node* node) const;
  MainuiMultiLayout* bar_root() const { return layout_root_.get(); }
  MainuiMultiLayout* top2_layout() const { return layout_top2_.get(); }
  MainuiMultiLayout* top3_layout() const { return layout_top3_.get(); }
  MainuiMultiLayout* top4_layout() const { return layout_top4_.get(); }
  MainuiMultiLayout* group_root() const { return group_root_.get(); }
  MainuiMultiLayout* exp_fb_layout() const { return exp_fb_layout_.get(); }
  const std::vector<MainUiIcon*>& top1_list() const { return top1_list_; }
  const std::vector<MainUiIcon*>& top2_list() const { return top2_list_; }
  const std::vector<MainUiIcon*>& top3_list() const { return top3_list_; }
  const std::vector<MainUiIcon*>& top4_list() const { return top4_list_; }
  const ChildGroup* GetChildGroup(const std::string& name) const;
  const BtnGroup* GetBtnGroup(int n) const;
  MainUiIcon* GetLivenessIcon() const { return liveness_icon_.get(); }
  MainUiIcon* GetRemindIcon(const std::string& group) const;
  Node* GetArrow() const { return arrow_.get(); }
  Node* GetArrowBg() const { return arrow_bg_.get(); }
  bool IsArrowMirrored() const;
  Node* GetBossCell() const { return boss_cell_.get(); }
  Node* GetBossImg() const { return boss_img_.get(); }
  Node* GetBossRedDot() const { return boss_red_.get(); }
  Node* GetExpSummonBtn() const { return exp_summon_btn_.get(); }
  Node* GetExpFlushBtn() const { return exp_flush_btn_.get(); }
  Node* GetExpCountText() const { return exp_count_txt_.get(); }
  Alert* GetSummonAlert() const { return summon_alert_.get(); }
  Node* GetLegendRoadEntry() const { return legend_layout_.get(); }
  Node* GetLegendChapterEffect() const { return legend_chapter_eff_.get(); }
  Node* GetLegendFigureEffect() const { return legend_figure_eff_.get(); }
  Node* GetLegendMonster() const { return legend_monster_.get(); }
  Node* GetLegendRedDot() const { return legend_red_.get(); }
  Node* GetProfAwakenEntry() const { return prof_layout_.get(); }
  Node* GetProfClip() const { return prof_clip_.get(); }
  Node* GetProfHead() const { return prof_head_.get(); }
  Node* GetFreePanel() const { return free_panel_.get(); }
  Node* GetFreeIcon() const { return free_icon_.get(); }
  Node* GetFreeRedDot() const { return free_red_.get(); }
  Node* GetFreeLevelText() const { return free_txt_.get(); }
  bool is_arrow_up = true;
  bool is_active_hide = false;
  bool simplifyMode = false;
  std::optional<bool> blayout_top2, blayout_top4;

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> func_layout_;

 private:
  // Building (mainui_iconbar.cpp).
  void BuildFrame(MainuiMultiLayout& root);
  void BuildRow(const FunIconCfg& row);
  ChildGroup& ChildGroupOf(const std::string& name);
  BtnGroup& BtnGroupOf(int n);
  void BuildFixedIcons(MainuiMultiLayout& root);
  void BuildBossCell(MainuiMultiLayout& root);
  void BuildExpFbButtons();
  void BuildLegendRoad(MainuiMultiLayout& root);
  void BuildProfAwaken(MainuiMultiLayout& root);
  void BuildFreePanel(MainuiMultiLayout& root);
  void RunCreateFunc(const std::string& name, MainUiIcon& icon);

  // The window of a row may be shown now: registered (a child group's opener needs none) and
  // allowed by the function-opening gate.
  bool CanShow(const FunIconCfg& row) const;
  bool CanShowView(const std::string& view_name, std::optional<int> tab = std::nullopt) const;
  bool IsMultiGuaJi() const;
  bool IsBossScene() const;
  bool IsInCrossServer() const;
  bool InList(const std::vector<std::string>& list, const std::string& view_name) const;
  // The activity test of the re-layout and the fold.
  bool ActivityShown() const;
  void ShowTop2Icons();
  void LayoutChildGroups();
  void LayoutBtnGroups();

  // Clicks.
  bool PassClickGate(const FunIconCfg& row);
  void OpenChildGroup(MainUiIcon& icon, ChildGroup& group);
  void ReportFirstClick(const FunIconCfg& row);
  std::pair<Node*, bool> GuardedNode(MainUiIcon& icon, Node* area_layer);
  std::pair<Node*, bool> GroupAnswer(MainUiIcon& icon, bool icon_next);

  // Reminders.
  void ApplyRemind(MainUiIcon& icon, const std::string& group, int num);
  bool Effect36Allowed(const std::string& group) const;
  void SetEntryDot(NodeRef& dot, Node* parent, float x, float y, bool shown);

  const MainuiIconConfig* cfg_ = nullptr;
  std::shared_ptr<const MainuiIconConfig> cfg_hold_;
  std::shared_ptr<const FunOpenTable> fun_open_;
  MainuiMultiLayout* root_ = nullptr;

  std::vector<std::unique_ptr<MainUiIcon>> icons_;
  std::vector<MainUiIcon*> top1_list_, top2_list_, top3_list_, top4_list_;
  std::vector<ChildGroup> child_groups_;
  std::map<int, BtnGroup> btn_groups_;
  std::unordered_map<std::string, MainUiIcon*> iconNameList;
  std::unordered_map<std::string, MainUiIcon*> remind_icon_list;
  std::unique_ptr<MainUiIcon> daily_icon_, liveness_icon_;
  const FunIconCfg* activity_row_ = nullptr;
  const FunIconCfg* liveness_row_ = nullptr;

  std::unique_ptr<MainuiMultiLayout> layout_root_, layout_top2_, layout_top3_, layout_top4_;
  std::unique_ptr<MainuiMultiLayout> group_root_, exp_fb_layout_;
  NodeRef group_catch_;
  NodeRef arrow_bg_, arrow_;
  NodeRef boss_cell_, boss_img_, boss_red_;
  NodeRef exp_summon_btn_, exp_flush_btn_, exp_count_txt_;
  std::unique_ptr<Alert> summon_alert_;
  NodeRef legend_layout_, legend_chapter_eff_, legend_figure_eff_, legend_monster_, legend_red_;
  NodeRef prof_layout_, prof_clip_, prof_head_;
  NodeRef free_panel_, free_icon_, free_red_, free_txt_;
  std::optional<int> _funcId;
  std::shared_ptr<std::function<void(int)>> preview_listener_;
  ScopedEvent target_head_event_;
};
