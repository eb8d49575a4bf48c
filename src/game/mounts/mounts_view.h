#pragma once
// MountsView: the older mount window (view name Mounts), made once by MountsCtrl and kept for
// the run. One class over a frame file and one file per tab:
//
//   mounts_view.cpp            settings and layout rows, the base's hooks, the tab bar with its
//                              visibility rules and gate registration, the tab red dots (kept
//                              across releases), the flush dispatch and the release
//   mounts_view_general.cpp    the general mount: stage, stars, experience, both attribute
//                              lists, the model, the level-up and advance areas and the four
//                              ride-equipment cells
//   mounts_view_magic.cpp      the magic skins: one kind at a time in a paged grid, the chosen
//                              skin's model, stars, cost, attributes with their gains and
//                              countdown; activating, upgrading and wearing it
//   mounts_view_double.cpp     the double-ride skins: the paged grid, the model, stars by tier,
//                              the countdown of a time limit, the cost, the attributes with their
//                              gains, and the upgrade, wear and total-attribute buttons
//   mounts_view_qianghua.cpp   ride-equipment strengthen: the four slots, the selected slot's
//                              piece, its current and next attributes, cost and tier stars
//   mounts_view_zhuhun.cpp     soul infusion: stars of the stage, the stage number, current and
//                              next attributes, the cost and the infuse button
//   mounts_view_decompose.cpp  ride-equipment decompose: the slot filter and the screen over the
//                              workshop's shared decompose model
//
// Each tab keeps its state and widget handles in its own record (general_, magic_, ...), so two
// tabs never share a field; the magic skin and double-ride tabs each own their countdown.
//
// Tab numbers (TabIndex): a tab's number is the number of its bar images ("mounts_tab_<n>_..."),
// of its entry in Language.Mounts.TabGroup and of its "mounts_ui_cfg" record: general 1, magic
// skins 2, strengthen 3, decompose 4, soul infusion 5, double ride 6. The bar places its
// buttons general, magic skins, double ride, strengthen, decompose, soul infusion (kTabOrder).
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class BaseCell;
class BaseGrid;
class BaseRender;
class DownBox;
class ListView;
class ModelAnimate;
class ProgressBar;
class RadioButton;
class Tabbar;
class TabbarTwo;
struct MagicRideRecord;
struct MountTotalAttr;

// What a ride-equipment cell shows: a copy of the worn piece with the slot's strengthen level.
// The model's record stays as it is.
struct RideEquipCellItem : ItemRecord {
  int slot_strength = 0;
};

class MountsView : public XuiBaseView {
 public:
  // The bar's buttons in the order they stand.
  static constexpr std::array<int, 6> kTabOrder = {TabIndex::mounts_general_view,   TabIndex::mounts_magic_view,
                                                   TabIndex::mounts_double_view,    TabIndex::mounts_qianghua_view,
                                                   TabIndex::mounts_decompose_view, TabIndex::mounts_zhuhun_view};
  static constexpr float kTabbarX = 880;
  static constexpr float kTabbarY = 470;
  // The UI effect of a strengthen success.
  static constexpr int kQiangHuaSuccEffect = 907;
  // The level-up button's two places (free upgrades centred, the item layout on the left).
  static constexpr float kCentreX = 158.3f, kLeftX = 64.3f, kBtnY = 47.7f;
  // The item source road of the level-up item.
  static constexpr int kUpgradeRoad = 7;
  // The experience bar's width: its head runs from -225 to 225 around the bar's centre.
  static constexpr float kBarWidth = 450;

  MountsView();
  ~MountsView() override;

  // ---- frame
  void CreateTabBar();
  // The bar's press: shows that tab.
  void SelectTabCallback(int index);
  // A mount reminder's count: kept for its tab (across releases too), drawn by a "remind" flush.
  void MountsRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  // The magic skin and soul infusion buttons after a change of the ride attributes (the double
  // ride's button follows only a new bar).
  void ApplyAttrTabVisibility();
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // The UI effect last played on the loaded window (0: none).
  int last_effect() const { return last_effect_; }

  // ---- general tab (mounts_view_general.cpp)
  void InitGeneralMountsView();
  void FlushGeneralMountsView();
  void UpdateGeneralMountsInfo();
  void UpdateCells(bool is_list, std::optional<int> item_id, std::optional<int> index, const std::string& reason);
  void ReleaseGeneralMounts();
  void UpdateGeneralMountsExpItem();
  void UpdateJinJieView();
  // The bar's update callback: the head effect rides the fill's edge.
  void UpdateBallTail(float current, float target);
  void OnClickUpMountsHandler();
  void OnClickUseExpItem();
  void OnClickShengJie();
  void OnClickHuanHua();
  void OnClickOpenTip();
  void OnClickEquipCell(BaseRender* cell);

  struct GeneralTab {
    GeneralTab();
    ~GeneralTab();
    GeneralTab(const GeneralTab&) = delete;
    GeneralTab& operator=(const GeneralTab&) = delete;
    bool built = false;
    std::vector<NodeRef> stars;
    int last_show_level = 0;  // the stage the model display last showed; 0 after a build
    std::unique_ptr<ProgressBar> prog;
    NodeRef head_effect;
    std::unique_ptr<ModelAnimate> display;
    std::unique_ptr<ListView> cur_attr_list;
    std::unique_ptr<ListView> next_attr_list;
    std::unique_ptr<BaseGrid> equip_grid;
    std::unique_ptr<BaseCell> exp_item_cell;
    NodeRef exp_item_cell_view;
    NodeRef act_btn;
    NodeRef btn_title;  // the level-up button's title image
    int model_loads = 0;  // how many times the display was given a model (for tests)
  };
  GeneralTab general_;

  // ---- magic skin tab (mounts_view_magic.cpp)
  struct MagicTab {
    MagicTab();
    ~MagicTab();
    MagicTab(const MagicTab&) = delete;
    MagicTab& operator=(const MagicTab&) = delete;
    bool built = false;
    int chooseID = 0;             // 0 after each build, then the last selected skin's id
    std::optional<bool> is_wear;  // unset until a first selection in the run
    std::unique_ptr<ModelAnimate> display;
    std::unique_ptr<BaseGrid> grid;
    std::unique_ptr<RadioButton> page_radio;
    std::unique_ptr<ListView> cur_attr_list;
    std::unique_ptr<Tabbar> kind_bar;
    ScopedQuest countdown;
    double end_time = 0;
  };
  MagicTab magic_;
  void SelectMagicMountsCallback(int cell_index);
  void FlushRightPanel(const MagicRideRecord& rec);
  void OnClickMagicUpgrade();
  void OnClickMagicWear();
  void OnClickAttrBtn();
  void OnClickMagicTips();
  void ShowIndexMagicCallBack(int kind);
  bool IsMagicCountdownRunning() const;
  // The attribute button's text of the magic skin and double-ride tabs: the worn skin's total
  // for the role's profession, a row each in the attribute row format (the speed with its
  // percentage text); "" when nothing is worn.
  static std::string WornAttrContent(const std::vector<MountTotalAttr>& total);


  // ---- the magic skin tab (mounts_view_magic.cpp)
  void InitMagicMountsView();
  void FlushMagicMountsView();
  void ReleaseMagicMounts();

  // ---- the double-ride tab (mounts_view_double.cpp)
  static constexpr int kDoubleCells = 48;
  static constexpr int kDoubleCols = 4;
  static constexpr int kDoubleRows = 3;
  void InitDoubleMountsView();
  void FlushDoubleMountsView();
  void FlushDoubleMountsList();
  void SelectDoubleMountsCallback(int cell_index);
  void ReleaseDoubleMounts();
  void OnClickDoubleUpgrade();
  void OnClickDoubleWear();
  void OnClickDoubleAttrTips();
  void OnClickDoubleTips();
  struct DoubleTab {
    DoubleTab();
    ~DoubleTab();
    DoubleTab(const DoubleTab&) = delete;
    DoubleTab& operator=(const DoubleTab&) = delete;
    bool built = false;
    int select_double_mounts_id = 0;
    bool is_select_double_check = false;
    double double_end_time = 0;  // the countdown's deadline on the frame clock
    ScopedQuest double_mounts_timer;
    std::unique_ptr<ModelAnimate> display;
    std::unique_ptr<BaseGrid> grid;
    std::unique_ptr<RadioButton> radio;
    std::unique_ptr<ListView> attr_list;
    NodeRef btn_title;  // the upgrade button's title image ("087" or "wing_upgrade")
  };
  DoubleTab double_;

  // ---- the strengthen tab (mounts_view_qianghua.cpp)
  void initMountsQianghua();
  void ShowFirstCell();
  void UpdateQianghuaCells(bool is_list, std::optional<int> item_id, std::optional<int> index,
                           const std::string& reason);
  // The details of a slot (none: the selected one), which becomes the selected slot.
  void UpdateShowData(std::optional<int> pos);
  void ReleaseMountsQianghua();
  // A slot cell chosen: by the player's tap, or automatically (the build and each showing).
  void OnClickQianghuaCell(int slot, bool by_player);
  void OnClickQianghuaUpgrade();
  struct QiangHuaTab {
    QiangHuaTab();
    ~QiangHuaTab();
    QiangHuaTab(const QiangHuaTab&) = delete;
    QiangHuaTab& operator=(const QiangHuaTab&) = delete;
    bool built = false;
    int select_pos = 1;
    std::unique_ptr<BaseGrid> equip_grid;
    std::unique_ptr<BaseCell> big_cell;
    NodeRef big_cell_view;
    NodeRef select_frame;
    std::shared_ptr<RoleData::AttrChangeFn> attr_fn;
    RoleData* attr_owner = nullptr;
  };
  QiangHuaTab qianghua_;

  // ---- the decompose tab (mounts_view_decompose.cpp)
  // Drop-down entry (from 1) -> the workshop's filter.
  static const std::map<int, int>& DecomposeFilters();
  void initMountsDecompose();
  void FlushDecompose();
  void ReleaseMountsDecompose();
  void OnSelectDecomposeType(int entry);
  void OnClickDecomposeOneKey();
  void OnClickDecompose();
  struct DecomposeTab {
    DecomposeTab();
    ~DecomposeTab();
    DecomposeTab(const DecomposeTab&) = delete;
    DecomposeTab& operator=(const DecomposeTab&) = delete;
    bool built = false;
    std::unique_ptr<BaseGrid> bag;
    std::unique_ptr<RadioButton> bag_radio;
    std::unique_ptr<BaseGrid> materials;
    std::unique_ptr<BaseGrid> selected;
    std::unique_ptr<DownBox> down_box;
  };
  DecomposeTab decompose_;

  // ---- the soul infusion tab (mounts_view_zhuhun.cpp)
  static constexpr int kZhuHunEffect = 4001;  // the lit star's looping effect
  void InitMountsZhuHun();
  void FlushMountsZhuHun();
  void ReleaseMountsZhuHun();
  struct ZhuHunTab {
    bool built = false;
  };
  ZhuHunTab zhuhun_;

  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void InitTab(int index);
  void FlushAll(int index);
  void PlayEffect(int effect_id);
  // General tab steps.
  void UpdateActivateBtn();
  void UpdateStarLevel();
  void UpdateProgressBar();
  void UpdateGeneralMountsCurAttr();
  void UpdateGeneralMountsNextAttr();
  void UpdateLeftUpgradeTimes();
  void UpdateHuanHuaBtn();
  void UpdateUpgradeBtnTitleText();
  // Double-ride steps.
  void FlushDoubleStars(const MagicRideRecord& rec);
  void SetDoubleLimitTime();
  void FlushDoubleConsume(const MagicRideRecord& rec);
  void FlushDoubleAttr(const MagicRideRecord& rec);
  // Strengthen steps.
  void FillQianghuaCell(int slot);
  void CreateEqiupCells();
  void SetEqiupCellsStype();
  void FillEquipCell(int slot);
  // Magic skin tab steps.
  void FlushMagicMountsList();
  void UpdateMagicCheckView();
  void UpdateMagicCurAttr(const MagicRideRecord& rec);
  void SetMagicLimitTime();
  void InitMagicTabbar();

  std::unique_ptr<TabbarTwo> tabbar_;
  std::map<int, int> remind_temp;  // tab -> last reminder count; survives releases
  ScopedEvent remind_event_;
  int last_effect_ = 0;
};
