#pragma once
// BossView: the boss window (ViewName::Boss), made once by BossCtrl. One class over a frame file
// and one file per tab:
// - boss_view.cpp: settings and layout rows, the tab table that routes load, show, flush, jump
//   and the one-second tick to the tabs, the group strip (TabbarTwo, groups 10 to 40), the top
//   list of the group's open tabs, the group red dots, the shared monster display, the shared
//   confirmation dialog, the guide nodes and the release;
// - boss_view_wild.cpp: the field-boss tab;
// - boss_view_world.cpp: the world-boss tab;
// - boss_view_personal.cpp: the personal-boss tab;
// - boss_view_wing.cpp: the wing-boss tab;
// - boss_view_history.cpp: the history-boss tab;
// - boss_view_shanhai.cpp: the ShanHai-boss tab and its area popup;
// - boss_view_yueling.cpp: the YueLing tab and the scene-group accordion it shares with
//   boss_view_shenxiao.cpp, the ShenXiao tab;
// - boss_view_daqian.cpp: the DaQian and XianJin tabs (layers of up to four boss cells);
// - boss_view_mohua.cpp: the MoHua tab;
// - boss_view_treasure.cpp: the treasure tab;
// - boss_view_zhuansheng.cpp: the rebirth tab;
// - boss_view_shenshou.cpp: the divine-beast tab (its result and tips windows are in
//   boss_shenshou_popups.cpp);
// - boss_view_qunxiong.cpp: the QunXiong and XianYu tabs (bosses behind an equipment score).
//
// Tabs share widget names (btn_goto, rich_kill_num, ...): a tab reaches its own widgets as
// "<its layout>.<name>" (TabWidget), since the plain name belongs to whichever tab loaded first.
//
// The tab table has one row per boss tab: its group, whether it has a top-list button, whether
// the shared display shows, and its actions (build, release, flush, each second, at show with
// the window's number, on "jump" with tab2). A tab whose actions are not built yet leaves them
// empty and the frame skips them. A tab's jump and per-second actions run only once its build
// has run in this load of the window.
//
// Flush keys: "select_index" {selectIndex = tab} (shows that tab), "remind" (top list and group
// dots again), "jump" {tab1, tab2} (the tab's jump, delivered once tab1 is shown and built); any
// flush of a tab index then runs that tab's flush action. Index 0 is no tab.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/model_animate.h"

class AccordionCustom;
class Alert;
class BaseGrid;
class BaseRender;
class AccordionCustomItemRender;
class GridScroll;
class ListView;
class ModelAnimate;
class NumberBar;
class TabbarTwo;

// The boss window's tabs by name.
namespace TabIndex {
inline constexpr int boss_wild = Of("boss_wild");
inline constexpr int boss_personal = Of("boss_personal");
inline constexpr int boss_world = Of("boss_world");
inline constexpr int boss_wing = Of("boss_wing");
inline constexpr int boss_yueling = Of("boss_yueling");
inline constexpr int boss_shenxiao = Of("boss_shenxiao");
inline constexpr int boss_shanhai = Of("boss_shanhai");
inline constexpr int boss_shenshou = Of("boss_shenshou");
inline constexpr int boss_treasure = Of("boss_treasure");
inline constexpr int boss_history = Of("boss_history");
inline constexpr int boss_zhuansheng = Of("boss_zhuansheng");
inline constexpr int boss_qunxiong = Of("boss_qunxiong");
inline constexpr int boss_daqian = Of("boss_daqian");
inline constexpr int boss_mohua = Of("boss_mohua");
inline constexpr int boss_xianyu = Of("boss_xianyu");
inline constexpr int boss_xianjin = Of("boss_xianjin");
inline constexpr int myth_boss = Of("myth_boss");
}  // namespace TabIndex

// Guide nodes of the boss window.
namespace NodeName {
inline constexpr const char* PersonalBossTab = "PersonalBossTab";
inline constexpr const char* WildBossTab2 = "WildBossTab2";
inline constexpr const char* WildBossTabMap2 = "WildBossTabMap2";
}  // namespace NodeName

// The shared monster display: a monster model whose placement takes the model's entry of
// Config.MonsterPosAndScale (offset and scale) into account.
class BossDisplay {
 public:
  explicit BossDisplay(Node* parent);
  ~BossDisplay();
  void Show(int model_id);
  // (x, y) plus the shown model's offset, at its scale; (x, y) at scale 1 without an entry.
  void SetAnimPosition(float x, float y);
  void SetVisible(bool visible);
  ModelAnimate* GetModel() const { return model_.get(); }

 private:
  std::unique_ptr<ModelAnimate> model_;
};

class BossView : public XuiBaseView {
 public:
  static constexpr int kGroupWild = 10, kGroupCountry = 20, kGroupThree = 30, kGroupXianYu = 40;
  static constexpr float kTopListSpace = 6;
  static constexpr float kDisplayX = 470, kDisplayY = 168;
  static constexpr int kDisplayZ = -999;
  // Layout records of the rows the lists repeat (after the window's 24 layouts).
  static constexpr int kTopListCellLayout = 25, kWildGroupCellLayout = 26, kWildAreaCellLayout = 27,
                       kWorldBossCellLayout = 28, kPersonalBossCellLayout = 29, kHistoryGroupCellLayout = 30,
                       kHistoryBossCellLayout = 31, kShanHaiBossCellLayout = 32, kShanHaiAreaCellLayout = 33,
                       kKillRecordCellLayout = 34, kCrossGroupCellLayout = 35, kCrossBossCellLayout = 36,
                       kCrossIconCellLayout = 37, kCrossLayerCellLayout = 38, kCrossCellLayout = 39;
  // The wing bosses' rows look like the personal ones, the treasure bosses' like the ShanHai ones.
  static constexpr int kWingBossCellLayout = kPersonalBossCellLayout;
  static constexpr int kTreasureBossCellLayout = kShanHaiBossCellLayout;
  static constexpr int kZhuanShengBossCellLayout = 40, kShenShouAreaCellLayout = 41, kShenShouBossCellLayout = 42;
  // The QunXiong and XianYu tabs' strip icon.
  static constexpr int kQunXiongIconCellLayout = 43;
  // The divine-beast tab's boss row: its gap; the skill and entries texts' size; the refresh
  // line's box.
  static constexpr float kShenShouBossGap = 30, kShenShouTextSize = 18, kShenShouRefreshW = 450, kShenShouRefreshH = 20;
  // The world bosses' entry item.
  static constexpr int kWorldBossItem = 23;
  // The personal bosses' entry item.
  static constexpr int kPersonalBossItem = 24;
  // The YueLing bosses' challenge item.
  static constexpr int kYueLingItem = 672;
  // The delay of a scene-group tab's first scroll to the top.
  static constexpr double kJumpTopDelay = 0.5;
  // The boss cells of a DaQian or XianJin layer.
  static constexpr int kCrossCells = 4;
  // The boss rows of a MoHua group (the jump's row numbers count on it).
  static constexpr int kMoHuaGroupBosses = 8;

  // The state of a DaQian or XianJin tab. The widgets go with the tab's release; the layer,
  // position and boss stay until the next layer is chosen.
  struct CrossCellsTab {
    std::unique_ptr<AccordionCustom> accordion;
    std::unique_ptr<GridScroll> rewardGrid;
    std::array<std::unique_ptr<BaseRender>, kCrossCells> cells;
    std::optional<std::vector<int>> bossList;  // the chosen layer's bosses; none before a choice
    int bossType = 1;
    int position = 1;
    int bossId = 0;
  };

  // The state of a QunXiong or XianYu tab: the shown type, the shown position in its boss list
  // and that list's length, and the tab's widgets (deleted at release).
  struct ScoreTab {
    int type = 1;
    int showIndex = 1;
    int maxIndex = 0;
    std::unique_ptr<ListView> strip;
    std::unique_ptr<BaseGrid> rewardGrid;
    std::unique_ptr<NumberBar> score;
    std::unique_ptr<BossDisplay> display;
  };

  struct TabActions {
    std::function<void()> build, release, flush, each_second;
    std::function<void(std::optional<int> n)> show;
    std::function<void(int tab2)> jump;
  };
  struct TabRow {
    int tab = 0;
    int group = kGroupWild;
    bool in_top_list = true;
    bool shows_display = false;
    TabActions actions;
  };

  // The group of a tab (RightTabbarMap); a tab outside it counts as group 10.
  static int GroupOf(int tab);
  // The tabs of a group's top list, in order, before the open check.
  static const std::vector<int>& TopListTabs(int group);
  // The tabs whose red dots a group's dot sums.
  static const std::vector<int>& RemindTabs(int group);
  // The tabs whose per-second action the tick calls, in its order.
  static const std::array<int, 10>& TickOrder();
  // A layout record of boss_ui_cfg as a list row, sized by a placeholder of the loaded layouts.
  static LayoutRecord RowLayout(int record, const XuiPhList& phs, const char* size_ph);
  // A boss tab's vertical list at the placeholder `ph_name` of `parent`, its rows laid out by
  // `record` at the size of `row_ph`, no spacing, jumping to the top, calling `on_select` (when
  // given) with the chosen row's index; null when the layouts hold no such placeholder.
  static std::unique_ptr<ListView> BossList(Node* parent, const XuiPhList& phs, const char* ph_name, int record,
                                            const char* row_ph, std::function<std::unique_ptr<BaseRender>()> factory,
                                            std::function<void(int)> on_select = {});
  // The same with the rows laid out by `row` as given (a row of another feature's layouts).
  static std::unique_ptr<ListView> BossList(Node* parent, const XuiPhList& phs, const char* ph_name,
                                            const LayoutRecord& row,
                                            std::function<std::unique_ptr<BaseRender>()> factory,
                                            std::function<void(int)> on_select = {});
  // A tab's reward preview: 6 cells, 3 columns by 2 rows, only cells with an item drawn, centred
  // in the placeholder; null when the layouts hold no such placeholder.
  static std::unique_ptr<BaseGrid> RewardGrid(Node* parent, const XuiPhList& phs, const char* ph_name);
  // A boss list's row data: the positions 1 to n of the tab's boss list.
  static std::vector<ViewValue> RowIndexes(size_t n);
  // A boss's name and level as the boss lists show them: the server's monster table (StdMonster)
  // first, else the client's monster table, so a tab's rows and its selected boss agree.
  static std::string BossName(int monster_id);
  static int BossLevel(int monster_id);
  // A scene's display name from its scene table; empty for a scene outside the scene list.
  static std::string SceneName(int scene_id);
  // An award list as the grid's cells (cell 0 the list's first entry).
  static std::vector<ViewValue> GridCells(const RewardList0& list);
  // Whole seconds from the server clock to a time of a boss message (server mini time): 0 for a
  // time already reached or not a number, and never more than kMaxSecondsUntil, so a broken
  // time from the server cannot overflow a count.
  static int64_t SecondsUntil(double mini_time);
  static constexpr int64_t kMaxSecondsUntil = int64_t{10} * 365 * 86400;
  // The monster sheets a boss model plays, and the standing role's frame time it plays at.
  static ModelAnimate::PathFunc MonsterSheet();
  static constexpr double kStandFrameInterval = 0.15;
  // The text of a boss's refresh: FreshEnd (green) while it is up (refresh time not after the
  // server clock; 0 without a record), else the time left (layout 3, red).
  static std::pair<std::string, Color3B> CrossRefreshText(int boss_id);

  BossView();
  ~BossView() override;

  // ---- the tab table
  TabRow* RowOf(int tab);
  const std::vector<TabRow>& Rows() const { return rows_; }
  // Whether the tab's build has run in this load of the window.
  bool IsTabBuilt(int tab) const;

  // ---- frame
  void LoadIndex(int tab);
  void SetTopListIndex(std::optional<int> index = std::nullopt);
  void SelectBossTabbar(int tab);
  void UpdateRightTabbarRemind();
  void JumpToPage(int tab1, int tab2);
  void OnTabbarTwoSelect(int toggle);
  void OnSecond();
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  // The guide answer for an entry of a list (op index from 1).
  std::pair<Node*, bool> GetUiNodeAt(const std::string& node_name, int op_index);
  std::pair<Node*, bool> OnGetUiListNode(const std::string& node_name, const ViewValue& param) override;

  // A widget of one tab's layout ("<layout>.<name>"); null when that layout is not loaded.
  Node* TabWidget(const char* layout, const char* name) const;

  // The confirmation dialog the tabs share: made on first use, deleted once at release.
  Alert* GetAlertReward();
  // A tab's release forgets the dialog; only the window deletes it.
  void ForgetAlertReward() {}

  BossDisplay* bossDisplay() const { return bossDisplay_.get(); }
  TabbarTwo* GetTabbarTwo() const { return tabbarTwo_.get(); }
  ListView* GetTopList() const { return topList_.get(); }
  bool HasTimer() const { return timer_ != 0; }
  int last_top_index() const { return last_top_index_; }
  // What the release and the open steps ran, in order (for tests and the gallery).
  const std::vector<std::string>& steps() const { return steps_; }
  void ClearSteps() { steps_.clear(); }
  // How often the shared dialog was deleted.
  int alert_deletes() const { return alert_deletes_; }

  // ---- wild tab (boss_view_wild.cpp)
  void InitBossWildView();
  void ReleaseBossWildView();
  void SetWildBossIndex(std::optional<int> group = std::nullopt);
  void OnWildBossListSelect(int index);
  void OnWildBossMove(int group, int area_position);
  int wildBossShowIndex = 1;
  ListView* GetWildGroupList() const { return wildGroupList_.get(); }
  ListView* GetWildAreaList() const { return wildAreaList_.get(); }
  ListView* GetWildRewardList() const { return wildRewardList_.get(); }

  // ---- world tab (boss_view_world.cpp)
  void InitBossWorldView();
  void ReleaseBossWorldView();
  void UpdateWorldBossList();
  void SetWorldBossIndex(std::optional<int> index = std::nullopt);
  void UpdateWorldBossTime();
  void OnWorldBossListSelect(int index);
  void EnterToWorldBossScene();
  void OpenTips();
  void JumpToShop2();
  // The jump index: the last boss that it and every boss before it are at most the role's level.
  static int WorldBossJumpIndex();
  // The state image of a world boss entry: "lock_01", "icon_02" (waiting) or "icon_01".
  static std::string WorldBossIconOf(int index);
  int worldBossShowIndex = 1;
  ListView* GetWorldBossList() const { return worldBossList_.get(); }
  BaseGrid* GetWorldJoinGrid() const { return worldJoinGrid_.get(); }
  BaseGrid* GetWorldKillGrid() const { return worldKillGrid_.get(); }
  BossDisplay* GetWorldDisplay() const { return worldDisplay_.get(); }

  // ---- personal tab (boss_view_personal.cpp)
  void InitBossPersonalView();
  void ReleaseBossPersonalView();
  void SetPersonalBossIndex(std::optional<int> index = std::nullopt);
  void UpdatePersonalBossTime();
  void UpdatePersonalBossRefreshTime();
  void OnPersonalBossListSelect(int index);
  void EnterToPersonalScene();
  void JumpToShop();
  // The jump index: the last boss that it and every boss before it are within the role's level
  // and have their awakening stage unlocked.
  static int PersonalBossJumpIndex();
  int personalBossShowIndex = 1;
  ListView* GetPersonalBossList() const { return personalBossList_.get(); }
  BaseGrid* GetPersonalRewardGrid() const { return personalRewardGrid_.get(); }

  // ---- wing tab (boss_view_wing.cpp)
  void InitBossWingView();
  void ReleaseBossWingView();
  void SetWingBossIndex(std::optional<int> index = std::nullopt);
  void UpdateWingBossRefreshTime();
  void UpdateWingBossTime();
  void OnWingBossListSelect(int index);
  void EnterToWingScene();
  // The map-name label is hidden; its move does nothing.
  void MoveToWingScene() {}
  // The jump index: the last boss that it and every boss before it are within the role's level
  // and wing equipment score; 1 when the first is not.
  static int GetWingBossJumpIndex();
  void SetWingBossDisplay(int model_id);
  int wingBossShowIndex = 1;
  ListView* GetWingBossList() const { return wingBossList_.get(); }
  BaseGrid* GetWingRewardGrid() const { return wingRewardGrid_.get(); }

  // ---- history tab (boss_view_history.cpp)
  void InitBossHistoryView();
  void ReleaseBossHistoryView();
  // The accordion's select callback for a boss row (its data is the boss's HistoryBossEntry).
  void OnHistoryAccordionSelect(AccordionCustomItemRender* row);
  // Draws the content of a boss (the selected one when none is given).
  void SetHistoryBossContent(const HistoryBossEntry* entry = nullptr);
  void UpdateHistoryBossRefreshTime();
  void ReqEnterHistory();
  void ReqSetHistoryRemind();
  void ReqHistoryKillRecord();
  AccordionCustom* GetHistoryAccordion() const { return historyAccordion_.get(); }
  BaseGrid* GetHistoryRewardGrid() const { return historyRewardGrid_.get(); }
  BossDisplay* GetHistoryDisplay() const { return historyDisplay_.get(); }
  const std::optional<HistoryBossEntry>& historySelected() const { return historySelected_; }

  // ---- ShanHai tab (boss_view_shanhai.cpp)
  void InitBossShanHaiView();
  void ReleaseBossShanHaiView();
  void SetShanHaiBossIndex(std::optional<int> index = std::nullopt);
  void OnShanHaiBossListSelect(int index);
  void UpdateShanHaiBossKillNum();
  // Shows a model in the window's shared display at a placeholder (the ShanHai one by default;
  // the treasure tab stands it at its own).
  void SetShanHaiBossDisplay(int model_id, const char* ph_name = "ph_shan_hai_model");
  void ShowShanHaiBossAreaList();
  void HideShanHaiBossAreaList();
  void InitShanHaiBossAreaList();
  void ReqShanHaiKillRecord();
  // The go button of an area row: the area's boss position and its row.
  void MoveToShanHaiArea(int boss_type, int area_position, int scene_id);
  int shanHaiBossShowIndex = 1;
  ListView* GetShanHaiBossList() const { return shanHaiBossList_.get(); }
  BaseGrid* GetShanHaiRewardGrid() const { return shanHaiRewardList_.get(); }
  ListView* GetShanHaiAreaList() const { return shanHaiBossAreaList_.get(); }

  // ---- YueLing tab (boss_view_yueling.cpp)
  void InitBossYueLingView();
  void ReleaseBossYueLingView();
  void SetYueLingJumpIndex();
  void UpdateYueLingBossView();
  void UpdateYueLingBossTime();
  void SetYueLingBossIndex(std::optional<int> boss_id = std::nullopt);
  void OnYuelingBossListSelect(AccordionCustomItemRender* item);
  void DelayYueLingJumpToTop();
  void EnterToYueLingScene();
  // The map-name label is hidden; its move does nothing.
  void MoveToYueLingScene() {}
  void JumpToYueLingShop();
  int yueLingBossShowIndex = 2;
  bool isYueLingFirst = true;
  int selectCurYuelingBossId = 0;
  AccordionCustom* GetYueLingBossList() const { return yuelingBossList_.get(); }
  BaseGrid* GetYueLingRewardList() const { return yuelingRewardList_.get(); }
  bool HasYueLingJumpTop() const { return delay_yueling_jump_top_ != 0; }

  // ---- ShenXiao tab (boss_view_shenxiao.cpp)
  void InitBossShenXiaoView();
  void ReleaseBossShenXiaoView();
  void SetShenXiaoJumpIndex();
  void UpdateShenXiaoBossView();
  void UpdateShenXiaoBossTime();
  void SetShenXiaoBossIndex(std::optional<int> boss_id = std::nullopt);
  void SetShenXiaoBossDisplay(int model_id);
  void OnShenXiaoBossListSelect(AccordionCustomItemRender* item);
  void DelayShenXiaoJumpToTop();
  void EnterToShenXiaoScene();
  void MoveToShenXiaoScene() {}
  void JumpToShenXiaoShop() { JumpToYueLingShop(); }
  // Whether a ShenXiao scene's group is locked for the player (a scene without a row is open).
  static bool IsShenXiaoSceneLocked(int scene_id);
  // The condition text of a ShenXiao scene (needLevel7 replaces needLevel6 when levelLimit is set).
  static std::string ShenXiaoConditionText(int scene_id);
  int shenXiaoBossShowIndex = 2;
  bool isShenXiaoFirst = true;
  int selectCurShenXiaoBossId = 0;
  AccordionCustom* GetShenXiaoBossList() const { return shenXiaoBossList_.get(); }
  BaseGrid* GetShenXiaoRewardList() const { return shenXiaoRewardList_.get(); }
  BossDisplay* GetShenXiaoBossDisplay() const { return shenXiaoBossDisplay_.get(); }

  // ---- DaQian and XianJin tabs (boss_view_daqian.cpp)
  void InitBossDaQianView();
  void ReleaseBossDaQianView();
  void UpdateDaQianBossView();
  void UpdateDaQianBossRefreshTime();
  void OnDaQianClickEvent(int tag);
  void OnDaQianAccordionSelect(AccordionCustomItemRender* row);
  void SetDaQianBossContent(std::optional<int> position = std::nullopt);
  void OnDaQianBossListSelect(int position);
  void UpdateDaQianBossList();
  void CreateDaQianBossList();
  void ChangeDaQianBossListIndex(int position);
  void SetDaQianAccordionData();
  void InitBossXianJinView();
  void ReleaseBossXianJianView();
  void UpdateXianJinBossView();
  void UpdateXianJinBossRefreshTime();
  void OnXianJinClickEvent(int tag);
  void OnXianJinAccordionSelect(AccordionCustomItemRender* row);
  void SetXianJinBossContent(std::optional<int> position = std::nullopt);
  void OnXianJinBossListSelect(int position);
  void UpdateXianJinBossList();
  void CreateXianJinBossList();
  void ChangeXianJinBossListIndex(int position);
  // The groups each tab shows: DaQian rows whose three-countries tab is open, XianJin rows
  // whose XianYu type is open.
  static std::vector<ViewValue> DaQianGroups();
  static std::vector<ViewValue> XianJinGroups();
  const CrossCellsTab& daqian() const { return daqian_; }
  const CrossCellsTab& xianjin() const { return xianjin_; }

  // ---- MoHua tab (boss_view_mohua.cpp)
  void InitBossMoHuaView();
  void ReleaseBossMoHuaView();
  void OnMoHuaLevelTabbarSelect(std::optional<int> level);
  void SetMoHuaLevel(std::optional<int> level = std::nullopt);
  void JumpMoHua(int group);
  void OnMoHuaAccordionSelect(AccordionCustomItemRender* row);
  void SetMoHuaDisplayContent(std::optional<int> boss_id = std::nullopt);
  void UpdateMoHuaBossView();
  void DelayJumpToTop();
  void UpdateMoHuaBossRefreshTime();
  void OnMoHuaClickEvent(int tag);
  bool isMoHuaFirst = true;
  int moHuaLevel() const { return moHuaLevel_; }
  int moHuaJumpId() const { return moHuaJumpId_; }
  int moHuaSelectBossId() const { return moHuaSelectBossId_; }
  AccordionCustom* GetMoHuaAccordion() const { return moHuaAccordion_.get(); }
  BaseGrid* GetMoHuaRewardGrid() const { return moHuaRewardGrid_.get(); }

  // ---- treasure tab (boss_view_treasure.cpp)
  void InitBossTreasureView();
  void ReleaseBossTreasureView();
  void SetTreasureBossIndex(std::optional<int> index = std::nullopt);
  void OnTreasureBossListSelect(int index);
  // The challenges left and the draws needed (green when the player's draws reach them).
  void UpdateTreasureBossKillNum();
  void UpdateTreasureBossRefreshTime();
  // Challenges left, then the player's draws, then the boss back; each failure is told and
  // ends it.
  void EnterTreasureBossScene();
  void ReqTreasureKillRecord();
  int treasureBossShowIndex = 1;
  ListView* GetTreasureBossList() const { return treasureBossList_.get(); }
  BaseGrid* GetTreasureRewardList() const { return treasureRewardList_.get(); }

  // ---- rebirth tab (boss_view_zhuansheng.cpp)
  void InitBossZhuanShengView();
  void ReleaseBossZhuanShengView();
  void SetZhuanShengBossIndex(std::optional<int> index = std::nullopt);
  void OnZhuanShengBossListSelect(int index);
  void SetZhuanShengBossDisplay(int model_id);
  void UpdateZhuanShengBossKillNum();
  // Allowed when the layer's rebirth level maps to a free VIP level the player has; else the
  // top-right hint cannotEnter.
  void EnterZhuanShengBossMap();
  // The extra-kill item: the tab's own dialog uses one; none in the bag leads to the shop.
  void TiaoZhuanShop();
  int zhuanShengBossShowIndex = 1;
  ListView* GetZhuanShengBossList() const { return zhuanShengBossList_.get(); }
  BaseGrid* GetZhuanShengRewardList() const { return zhuanShengRewardList_.get(); }
  Alert* GetZsAlertReward() const { return zs_AlertReward_.get(); }

  // ---- divine-beast tab (boss_view_shenshou.cpp)
  void InitBossShenShouView();
  void ReleaseBossShenShouView();
  void UpdateShenShouBossView();
  // Selects an area (the current one when none is given): its condition, its bosses from the
  // first, the entries.
  void SetShenShouBossIndex(std::optional<int> area = std::nullopt);
  void UpdateShenShouBossList();
  void UpdateShenShouBossEnterNum();
  void UpdateShenShouBossRefreshTime();
  void OnShenShouBossAreaListSelect(int index);
  void OnShenShouBossListSelect(int index);
  void SetShenShouBossContent(std::optional<int> index = std::nullopt);
  void JumpToShenShouBossScene();
  void ReqShenShouKillRecord();
  // Uses the divine-beast item after the shared dialog, or leads to the shop without one. The
  // tab hides its add button, so nothing calls it.
  void OnShenShouBossBuyCount();
  // The four-symbol system a boss index of an area is tied to (FourInagesData::SystemIndex);
  // 0 outside 1 to 4.
  static int ShenShouSymbolOf(int boss_index);
  int shenShouBossAreaIndex = 1;
  int shenShouBossIndex = 1;
  ListView* GetShenShouBossAreaList() const { return shenShouBossAreaList_.get(); }
  ListView* GetShenShouBossList() const { return shenShouBossList_.get(); }
  ListView* GetShenShouBossRewardList() const { return shenShouBossRewardList_.get(); }

  // ---- QunXiong and XianYu tabs (boss_view_qunxiong.cpp)
  void InitBossQunXiongView();
  void ReleaseBossQunXiongView();
  void SetQunXiongBossIndex(std::optional<int> index = std::nullopt);
  void ClickQunXiongType(int type);
  void clickBoss(int direction);
  void enterFuBen();
  void JumpToShop1();
  int GetCurQXBossIndex() const;
  void UpdateQunXiongBossInfo();
  void OnqunXiongBossListSelect(int position);
  void InitBossXianYuView();
  void ReleaseBossXianYuView();
  void SetXianYuBossIndex(std::optional<int> index = std::nullopt);
  void ClickXianYuType(int type);
  void clickXYBoss(int direction);
  void enterXYFuBen();
  void JumpToXYShop1();
  int GetCurXYBossIndex() const;
  void UpdateXianYuBossInfo();
  void OnXianYuBossListSelect(int position);
  // The type the strip rows of each tab draw their icons for: the shown type of the last
  // redraw, back to the tab's first type at release.
  static int QunXiongStripType();
  static int XianYuStripType();
  const ScoreTab& qunxiong() const { return qunxiong_; }
  const ScoreTab& xianyu() const { return xianyu_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void InitTable();
  void CreateTopList();
  void CreateTabbarTwo();
  void CreateDisplay();
  void RunStep(std::string name) { steps_.push_back(std::move(name)); }
  void StopTimer();
  void WriteWorldBossCounts();
  // No item in the bag: close, open the shop and look the item up there; else the shared
  // dialog (ConfirmTips2 with the item's name) whose OK uses one.
  void UseOrBuyItem(int item_id);
  // No item in the bag: close and open the shop; else the shared dialog whose OK uses one.
  void JumpToItemShop(int item_id, const char* confirm_key);
  // A boss's challenge item (its first buyAwards id): in the bag, the shared dialog whose OK
  // uses one; else the window closes and the shop opens at the item.
  void UseOrBuyChallengeItem(int boss_id);
  // The scene-group tabs' shared steps (boss_view_yueling.cpp).
  struct GroupTab;
  GroupTab YueLingTab();
  GroupTab ShenXiaoTab();
  void BuildGroupTab(const GroupTab& t);
  void JumpGroupTab(const GroupTab& t);
  void ArmGroupJumpTop(const GroupTab& t);
  void TickGroupTab(const GroupTab& t);
  void EnterGroupTab(const GroupTab& t);
  void ReleaseGroupTab(const GroupTab& t);
  void ShowGroupBoss(const GroupTab& t, int boss_id);
  // The QunXiong and XianYu tabs' shared steps (boss_view_qunxiong.cpp).
  struct ScoreKind;
  static ScoreKind QunXiongKind();
  static ScoreKind XianYuKind();
  void BuildScoreTab(ScoreTab& tab, const ScoreKind& k);
  void ClickScoreType(ScoreTab& tab, const ScoreKind& k, int type);
  void RedrawScoreTab(ScoreTab& tab, const ScoreKind& k, std::optional<int> index);
  void UpdateScoreTabInfo(ScoreTab& tab, const ScoreKind& k);
  void MoveScoreTab(ScoreTab& tab, const ScoreKind& k, int direction);
  void EnterScoreTab(const ScoreTab& tab, const ScoreKind& k);
  void ReleaseScoreTab(ScoreTab& tab, const ScoreKind& k);
  int BestScoreIndex(const ScoreTab& tab, const ScoreKind& k) const;
  // The DaQian and XianJin tabs' shared steps (boss_view_daqian.cpp).
  struct CellsKind;
  CellsKind DaQianKind();
  CellsKind XianJinKind();
  void ChooseCrossLayer(CrossCellsTab& tab, const CellsKind& k, AccordionCustomItemRender* row);
  void SetCrossCellsContent(CrossCellsTab& tab, const CellsKind& k, std::optional<int> position);
  void MakeCrossCells(CrossCellsTab& tab, const CellsKind& k);
  void FillCrossCells(CrossCellsTab& tab);
  void TickCrossCells(CrossCellsTab& tab);
  void ReleaseCrossCells(CrossCellsTab& tab);

  std::vector<TabRow> rows_;
  std::vector<int> built_;  // tabs built in this load
  std::unique_ptr<TabbarTwo> tabbarTwo_;
  std::unique_ptr<ListView> topList_;
  std::unique_ptr<BossDisplay> bossDisplay_;
  std::unique_ptr<Alert> alertReward_;
  bool toggle30_visible_ = false, toggle40_visible_ = false;
  int last_top_index_ = 0;
  QuestHandle timer_ = 0;
  std::vector<std::string> steps_;
  int alert_deletes_ = 0;

  // wild tab
  std::unique_ptr<ListView> wildGroupList_, wildAreaList_, wildRewardList_;
  // world tab
  std::unique_ptr<ListView> worldBossList_;
  std::unique_ptr<BaseGrid> worldJoinGrid_, worldKillGrid_;
  std::unique_ptr<BossDisplay> worldDisplay_;
  // personal tab
  std::unique_ptr<ListView> personalBossList_;
  std::unique_ptr<NumberBar> personalCombat_;
  std::unique_ptr<BaseGrid> personalRewardGrid_;
  // wing tab
  std::unique_ptr<ListView> wingBossList_;
  std::unique_ptr<NumberBar> wingCombat_;
  std::unique_ptr<BaseGrid> wingRewardGrid_;
  // history tab
  std::unique_ptr<AccordionCustom> historyAccordion_;
  std::unique_ptr<BaseGrid> historyRewardGrid_;
  std::unique_ptr<BossDisplay> historyDisplay_;
  std::optional<HistoryBossEntry> historySelected_;
  // ShanHai tab
  std::unique_ptr<ListView> shanHaiBossList_, shanHaiBossAreaList_;
  std::unique_ptr<BaseGrid> shanHaiRewardList_;
  // YueLing tab
  std::unique_ptr<AccordionCustom> yuelingBossList_;
  std::unique_ptr<BaseGrid> yuelingRewardList_;
  std::unique_ptr<NumberBar> yuelingCombatNum_;
  QuestHandle delay_yueling_jump_top_ = 0;
  // ShenXiao tab
  std::unique_ptr<AccordionCustom> shenXiaoBossList_;
  std::unique_ptr<BaseGrid> shenXiaoRewardList_;
  std::unique_ptr<NumberBar> shenXiaoCombatNum_;
  std::unique_ptr<BossDisplay> shenXiaoBossDisplay_;
  QuestHandle delay_shenxiao_jump_top_ = 0;
  // DaQian and XianJin tabs
  CrossCellsTab daqian_, xianjin_;
  // MoHua tab: the level, the jump target (a row number, kept for the run) and the boss shown
  std::unique_ptr<AccordionCustom> moHuaAccordion_;
  std::unique_ptr<BaseGrid> moHuaRewardGrid_;
  int moHuaLevel_ = 1;
  int moHuaJumpId_ = 2;
  int moHuaSelectBossId_ = 0;
  QuestHandle delay_mohua_jump_top_ = 0;
  // treasure tab
  std::unique_ptr<ListView> treasureBossList_;
  std::unique_ptr<BaseGrid> treasureRewardList_;
  // rebirth tab (its dialog is its own, deleted with the tab)
  std::unique_ptr<ListView> zhuanShengBossList_;
  std::unique_ptr<BaseGrid> zhuanShengRewardList_;
  std::unique_ptr<Alert> zs_AlertReward_;
  // QunXiong and XianYu tabs (types 1 and 2, set by the constructor)
  ScoreTab qunxiong_, xianyu_;
  // divine-beast tab
  std::unique_ptr<ListView> shenShouBossAreaList_, shenShouBossList_, shenShouBossRewardList_;
};
