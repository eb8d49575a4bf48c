#pragma once
// EquipmentView: the equipment workshop window (view name "Equipment"), made once by
// EquipmentCtrl and kept for the run. The frame (equipment_view.cpp) owns the six-tab bar, the
// tab red dots, the imbue tab's visibility, a title per tab, the close warning for wash values
// the player has not decided on and a one-shot effect player; it hands each tab's build, flush
// and release to that tab's functions. Each tab (and each panel without a tab) keeps its state
// and widget handles in its own record, so that two tabs never share a field: the strengthen
// and imbue tabs each know whether their own material suffices.
//
// Tabs: strengthen, temper, imbue (with the transformation panel), gems, soul and rebuild, then
// the tabs that host the appraisal, wash, wash-change, stone and set-stone panels, in the bar's
// order. A panel tab loads the panel's layout, hands it to the panel's set-up, delivers every
// flush of its index to the panel whatever the keys, and runs the panel's release with the
// window's; the stone tab lists the stone equipment again each time it shows. The frame runs
// the wash panel's guard on each tab show and its pending-value test on closing.
//
// Flushes: a tab's flush function gets the whole delivered table, and only when the delivery
// holds "all"; so a tab's own key ("strengthen_change", "UpdateEquipView") takes effect only
// together with "all". A panel tab's flush gets every delivery (the panels answer keys of their
// own). The frame itself handles "soul_bag_change", "remind" and "cuilian_fail".
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class Alert;
class AppraisalListRender;
class BaseCell;
class BaseGrid;
class GridScroll;
class ProgressBar;
class RadioButton;
class SoulBaseCell;
class SoulEquipmentBagRender;
class BaseRender;
class ListView;
class NumberBar;
class QianghuaRender;
class YuLingRender;
class SetStoneRender;
class HuaShenRender;
class RoleDisplay;
class Tabbar;
struct WraithStoneTab;

class EquipmentView : public XuiBaseView {
 public:
  // The tabs in the bar's order: the workshop's own, then the tabs that host its panels.
  static constexpr std::array<int, 6> kTabOrder = {TabIndex::equipment_qianghua, TabIndex::equipment_cuilian,
                                                   TabIndex::equipment_yuling,   TabIndex::equipment_wraithstone,
                                                   TabIndex::equipment_soul,     TabIndex::equipment_rebuild};
  static constexpr std::array<int, 5> kPanelTabOrder = {TabIndex::equipment_appraisal, TabIndex::equipment_washstone,
                                                        TabIndex::equipment_wash_change, TabIndex::equipment_stone,
                                                        TabIndex::equipment_set_stone};
  static bool IsPanelTab(int index);
  // The eleven tabs stand in one column down the window's right side, between the frame's top
  // bar (its title and close button) and its bottom rim: 11 toggles of 42 and 10 gaps of 4 fill
  // the 504 points from just under the bar (y 530) to just over the rim (y 24).
  static constexpr float kTabbarX = 870;
  static constexpr float kTabbarY = 528;
  static constexpr float kTabbarSpace = 4;
  static constexpr Size kTabToggleSize{120, 42};
  // Where the temper failure floats over the temper button.
  static constexpr float kCuiLianFailX = 80;
  static constexpr float kCuiLianFailY = 30;

  EquipmentView();
  ~EquipmentView() override;

  // ---- frame
  void InitEquipmentTabbar();
  // The bar's press: shows that tab while the window is open.
  void SelectTabCallback(int index);
  // A reminder count of one of the three tab reminders: kept (also across releases) and drawn
  // by the next "remind" delivery or build. Other names are ignored.
  void ChangeRemind(const std::string& remind_name, int num);
  void FlushTabRemind();
  // Shows the imbue tab only while the role meets its opening rule.
  void FlushTabStatus();
  // Plays a one-shot UI effect on the window; nothing before the window is built.
  void SetShowPlayEff(int eff_id, float x, float y);
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  // The close button's and the background's close: with wash values pending on the wash
  // panel's equipment it asks first (OK takes them and stays, cancel gives them up and closes).
  void OnCloseHandler() override;

  // ---- strengthen tab (equipment_view_qianghua.cpp)
  // A click on a position cell: starts the 0.5 s swap to that slot; ignored during a swap, for
  // the selected slot and for a cell without a record.
  void OnClickQianghuaCell(BaseRender* cell);
  // The strengthen button: with auto-buy off and the material short, the item source popup of
  // road 2 and no request; else the strengthen request for the selected slot.
  void OnClickQhHandler();
  void OnClickQhAutoUse();
  void OnClickQhOrFsTipHandler();
  void OnGotoGetStuffHandler() { OnClickQhOrFsTipHandler(); }
  void OpenTips(int tip_type);
  // Selects the lowest-level position (the lowest slot among equals), without the swap.
  void UpdateSelectMinLevelCell();
  void UpdateQiangHuaInfo();
  int GetCurQhIndex() const { return qianghua_.strengthen_slot; }
  void CheckShowAutoBuy();
  void UpdateShowCells();
  void OnClickShowQiangHuaEquips();
  void UpdatePosRenmind() {}
  void ItemConfigChangeCallback() {}
  // The view of the cell of a strengthen slot; null without one.
  Node* QianghuaCellView(int slot) const;

  // ---- temper tab (equipment_view_cuilian.cpp)
  void UpdateCuiLianInfo();
  void OnClickShowCuiLianEquips() { UpdateCuiLianInfo(); }
  // A click on a slot cell: a slot change with its two moving cells. Clicks during a move are
  // taken: the new move starts where the cells stand and only the last move's end runs.
  void OnClickCuiLianCell(BaseRender* cell);
  // The temper button: the item source popup of road 26 when the material is short (an unset
  // flag counts as enough), else the temper request for the selected slot.
  void OnClickCLHandler();
  void OnClickCLOrFsTipHandler();
  void OpenCuiLianTips(int tip_type);

  // ---- imbue tab (equipment_view_yuling.cpp)
  void FlushYuLingView();
  void OnClickYuLingCell(BaseRender* cell);
  // The activate and level-up buttons: the notice YuLingFail when the material is short, else
  // the imbue request for the selected position.
  void OnClickYuLingHandler();
  void OnClickYuLingTipHandler();
  // Asks for the strengthen state; nothing calls it.
  void OpenYuLingView();

  // ---- transformation panel (equipment_view_huashen.cpp)
  // The display tick: at suit level 0 it asks for the display and stays; otherwise it flips and
  // asks for the display or its end.
  void OnClickCarryPets();
  // A position cell: ignored without a record or for the selected one.
  void OnClickHuaShenCell(BaseRender* cell);
  // The level-up button (enabled only when the cost is met): raises the selected position.
  void OnClickHuaShenStreng();
  void ShowHuaShenPage(bool shown);
  // ---- gem tab (equipment_view_wraithstone.cpp)
  // A position render's click: selects it (a closed position too) and redraws the holes.
  void OnClickWraithStoneCellBtn(BaseRender* render);
  // Inlays, for every hole, the bag's best gem of its kind when it beats the inlaid one; the
  // hint OnekeyHint when nothing was sent.
  void OnClickOnekeyBtn();
  // The rules window with the attributes of every inlaid gem, each position's raised by its chain.
  void OnClickTotalAttrBtn();
  void OnClickStoneTipsBtn();
  // A bag gem's click: its item tip with the request parameters of its hole on the selected position.
  void OnSelectBag(BaseRender* cell, int click_kind);
  void OnGoToCompose();
  // The gold confirmation of a gem upgrade; dropped unless the gem tab shows.
  void OpenUpgradeAlert(int type, int location, int trench, const std::vector<int64_t>& costs);
  // The gem tab's state; null before its first build.
  WraithStoneTab* GetStoneTab() const { return stone_.get(); }

  // ---- appraisal panel (equipment_view_appraisal.cpp): hosted by a window that loads its
  // layout; `root` is that layout's root and `ph` its placeholders.
  void InitEquipAppraisalView(Node* root, const XuiPhList& ph);
  // "equipment_change", "OneAppraisalSuccess", "TwoAppraisalSuccess", "item_config_change".
  void FlushAppraisal(const XuiFlushParam& param_t);
  void ReleaseAppraisal();
  void SelectAppraisalCellCallBack(BaseRender* cell);
  void OnClickAppraisalSelectItem();
  void OnClickAppraisalItemViewSelectBtn();
  void OnClickCloseAppraisalNeedItemBtn();
  void OnClickAppraisalAutoUse();
  // No item chosen: the notice AppraisalPlaseSelectItem; an empty slot: nothing.
  void OnClickAppraisalBtn();
  // The confirmation of the pending appraisal word (line 1 of the pending list).
  void UpdateEquipAppraisalAffirmView();
  // Takes the new attribute (opType 2) for the pending state's equipment.
  static void AffirmUseNewAppraisalAttr();
  void OnClickEquipAppraisalTipsBtn();
  // The pay-with-gold flag of the request: the box is shown and ticked.
  bool IsAppraisalAutoUse() const;
  Node* AppraisalWidget(const std::string& name) const;

  // ---- stone panel (equipment_view_stone.cpp): hosted like the appraisal panel; its host's
  // duties stand at the top of that file.
  void StoneInit(Node* root, const XuiPhList& ph);
  // "all" redraws the chosen equipment, its holes and the strip; "stone_eq_change" refills the
  // equipment list of the shown tab (choosing its entry at the kept index) and the strip.
  void StoneOnFlush(const XuiFlushParam& param_t);
  void StoneDelete();
  // The equipment tab (1 worn, 2 bag): another tab starts again at the first entry.
  void StoneEquipChangeIndex(int index);
  void SelectBsEquipItemCallBack(BaseRender* row, int index);
  void SelectStoneItemCallBack(BaseRender* cell, int index);
  void SelectEquipStoneCallBack(BaseRender* cell);
  void OnClickBsTipHandler();
  void FlushCurStoneView();
  Node* StonePanelWidget(const std::string& name) const;
  struct StonePanel {
    StonePanel();
    ~StonePanel();
    StonePanel(const StonePanel&) = delete;
    StonePanel& operator=(const StonePanel&) = delete;
    int stone_eq_index = 1;    // 1 worn, 2 bag
    int cur_stone_index = 1;   // the chosen entry of the equipment list
    std::optional<ItemRecord> cur_stone_equip;
    NodeRef root;
    XuiPhList ph;
    std::unique_ptr<Tabbar> stone_eq_tabbar;
    std::map<int, std::unique_ptr<BaseCell>> stone_cell_list;  // hole -> cell
    std::unique_ptr<BaseCell> cur_bs_cell;
    std::unique_ptr<ListView> stone_list;     // the stone strip
    std::unique_ptr<ListView> bs_equip_list;  // the equipment list
  };
  const StonePanel& GetStonePanel() const { return stone_panel_; }

  // ---- set-stone panel (equipment_view_set_stone.cpp): hosted like the appraisal panel.
  void InitSetStone(Node* root, const XuiPhList& ph);
  void FlushSetStone();
  void ReleaseSetStone();
  // A slot render's click: an inactive slot floats SetStoneNoTips and changes nothing.
  void OnClickSetStoneCellCallBack(BaseRender* render);
  // A bag set stone's click: its tip {location, trench, llid}.
  void OnClickSetStone(BaseRender* cell, int index);
  // An inlaid stone's click: its tip {location, trench}; an empty stone slot opens nothing.
  void OnClickSetStoneSlot(BaseRender* cell);
  // Stone slot n (0 .. 2) of the selected slot.
  void OnClickSetStoneUpgrade(int n);
  void OnClickOpenSetStoneTip();
  void CreateShopBuy();
  void UpdateShopBuy();
  void OnClickSetStoneBuy();
  void OnClickSetStoneCancel();
  Node* SetStoneWidget(const std::string& name) const;
  struct SetStonePanel {
    SetStonePanel();
    ~SetStonePanel();
    SetStonePanel(const SetStonePanel&) = delete;
    SetStonePanel& operator=(const SetStonePanel&) = delete;
    NodeRef root;
    XuiPhList ph;
    std::map<int, std::unique_ptr<SetStoneRender>> tEquip_cells_list;  // slot -> render
    std::map<int, std::unique_ptr<BaseCell>> m_tStoneList;             // stone slot 1 .. 3 -> cell
    NodeRef m_oSelectCell;
    std::unique_ptr<GridScroll> scroll_stone_bag;
    std::unique_ptr<ListView> stone_property_list;
    std::unique_ptr<ListView> setshopListView;
  };
  const SetStonePanel& GetSetStonePanel() const { return set_stone_; }

  // ---- what tests, the gallery and guides read
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Alert* GetAddAlert() const { return addAlert.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // The deliveries the frame handed to a tab's flush function: how many, and the keys of the
  // last one.
  struct TabDelivery {
    int count = 0;
    std::vector<std::string> keys;
  };
  const TabDelivery* GetTabDelivery(int tab) const;

  // Read by the soul tab.
  int soul_remind = 0;

  // ---- the tabs' and panels' own records
  // The strengthen tab (equipment_view_qianghua.cpp). The selection survives the tab's release;
  // everything else is made by its init and dropped by its release.
  struct QianghuaTab {
    QianghuaTab();
    ~QianghuaTab();
    QianghuaTab(const QianghuaTab&) = delete;
    QianghuaTab& operator=(const QianghuaTab&) = delete;
    bool auto_strengthen = false;                // auto-strengthen running (nothing sets it)
    std::optional<int> old_strengthen_level;     // the selected slot's level at the last refresh
    int strengthen_slot = 0;                     // the selected strengthen slot
    bool isQiangHuaAutoBuy = false;              // the auto-buy tick
    std::optional<bool> materialIsEnough;        // unset until a refresh reaches the cost area
    bool on_qh_action = false;                   // the selection swap is moving its cells
    std::map<int, std::unique_ptr<QianghuaRender>> qianghua_cells;  // strengthen slot -> its cell
    std::unique_ptr<QianghuaRender> cur_qianghua_cell;               // the selected position
    std::unique_ptr<QianghuaRender> qh_act_cell1, qh_act_cell2;      // the swap's moving cells
    std::vector<NodeRef> stars;
    std::unique_ptr<NumberBar> success_rate;
    std::unique_ptr<BaseCell> one_cell;  // the material cell
    std::unique_ptr<ListView> qianghua_next_attr_list;
  };
  // The temper tab (equipment_view_cuilian.cpp). The selection and the remembered level survive
  // the tab's release.
  struct CuiLianTab {
    CuiLianTab();
    ~CuiLianTab();
    CuiLianTab(const CuiLianTab&) = delete;
    CuiLianTab& operator=(const CuiLianTab&) = delete;
    int cui_lian_slot = 0;
    std::optional<int> old_cl_strengthen_level;
    std::optional<bool> materialIsCLEnough;  // unset until a refresh reaches the cost
    std::map<int, std::unique_ptr<QianghuaRender>> cuilian_cells;
    std::unique_ptr<QianghuaRender> cur_cuilian_cell;
    std::unique_ptr<QianghuaRender> cl_act_cell1, cl_act_cell2;
    std::unique_ptr<BaseCell> one_cl_cell;
    std::unique_ptr<ListView> cuilian_next_attr_list;
    std::unique_ptr<NumberBar> success_cl_rate;
    std::vector<NodeRef> stars_cl;
    int moves = 0;  // slot changes started; a move's end runs only while it is the latest
  };
  // The imbue tab (equipment_view_yuling.cpp). The selection survives the tab's release.
  struct YuLingTab {
    YuLingTab();
    ~YuLingTab();
    YuLingTab(const YuLingTab&) = delete;
    YuLingTab& operator=(const YuLingTab&) = delete;
    int yuling_slot = 0;
    std::optional<int> old_yuling_level;
    bool materialIsEnough = false;
    std::map<int, std::unique_ptr<YuLingRender>> yuling_cells;
    std::map<int, NodeRef> captions;   // position -> its caption under the cell
    std::map<int, NodeRef> reminds;    // position -> its red dot
    std::unique_ptr<BaseCell> cost_cell;
    std::unique_ptr<ListView> next_attr_list;
    NodeRef btn_activate;
    NodeRef play_effect;
  };
  // The transformation panel (equipment_view_huashen.cpp). The selection is 1 after each build.
  struct HuaShenPanel {
    HuaShenPanel();
    ~HuaShenPanel();
    HuaShenPanel(const HuaShenPanel&) = delete;
    HuaShenPanel& operator=(const HuaShenPanel&) = delete;
    int huashen_slot = 1;
    bool isCarry = false;
    bool enough = false;  // the selected position's next level can be paid
    std::map<int, std::unique_ptr<HuaShenRender>> huashen_cells;
    std::map<int, NodeRef> captions;
    std::map<int, NodeRef> reminds;
    std::unique_ptr<BaseCell> cost_huashen_cell;
    std::unique_ptr<ListView> hua_sheng_cur_attr_list;
    std::unique_ptr<ListView> hua_sheng_next_attr_list;
    std::unique_ptr<RoleDisplay> role_info_widget;
  };
  // The appraisal panel (equipment_view_appraisal.cpp): made by its set-up, dropped by its
  // release. The confirmation alert is the controller's, borrowed.
  struct AppraisalPanel {
    AppraisalPanel();
    ~AppraisalPanel();
    AppraisalPanel(const AppraisalPanel&) = delete;
    AppraisalPanel& operator=(const AppraisalPanel&) = delete;
    int cur_appr_equip_index = 0;  // the selected worn slot
    int cur_select_item_index = 0;  // the chosen numbered row; 0 for none
    NodeRef root;
    XuiPhList ph;
    std::map<int, std::unique_ptr<AppraisalListRender>> appraisal_equip_list;  // slot -> cell
    std::unique_ptr<BaseCell> cur_appraisal_equip;
    std::unique_ptr<BaseCell> alone_appra_consume_item;
    std::unique_ptr<ListView> appra_consume_item_list;
    std::unique_ptr<ListView> appra_rule_list;
    std::vector<int> choice_rows;  // the numbered row of each choice entry, by list position - 1
    NodeRef select_item_btn;
    Alert* affirm_alert = nullptr;
  };
  AppraisalPanel appraisal_;
  // The wash panel (equipment_view_wash.cpp): made by its set-up, dropped by its release. The
  // selection, the chosen line and the gold tick are reset by both.
  struct WashPanel {
    WashPanel();
    ~WashPanel();
    WashPanel(const WashPanel&) = delete;
    WashPanel& operator=(const WashPanel&) = delete;
    std::optional<ItemRecord> cur_wash_equip_data;  // the equipment being washed, worn or in the bag
    int cur_attr_select_index = 1;                  // the line the higher stone washes
    int SelectStone = 0;                            // the item index a wash sends
    bool isPrimary = true, isHigher = false;
    int useCost = 0;  // the pay-with-gold tick
    bool isCost = false;
    NodeRef root;
    XuiPhList ph;
    std::unique_ptr<BaseGrid> wash_list;  // the worn slots
    std::vector<int> wash_slots;          // the worn slot of each cell of wash_list
    std::unique_ptr<GridScroll> bag_grid;
    std::unique_ptr<BaseCell> cur_wash_equip;
    std::unique_ptr<Tabbar> WashTabbar;
    std::unique_ptr<RadioButton> attr_ball_radio;
  };
  // The wash-change panel (equipment_view_wash_change.cpp). The chosen pieces are the model's.
  struct WashChangePanel {
    WashChangePanel();
    ~WashChangePanel();
    WashChangePanel(const WashChangePanel&) = delete;
    WashChangePanel& operator=(const WashChangePanel&) = delete;
    int useWashChangeCost = 0;  // the pay-with-gold tick
    NodeRef root;
    XuiPhList ph;
    std::unique_ptr<BaseGrid> WashChangeBagList;
    std::unique_ptr<BaseCell> wash_change_old_equip;  // the source
    std::unique_ptr<BaseCell> wash_change_new_equip;  // the target
    std::unique_ptr<BaseCell> wash_change_pre_equip;  // the target with the source's lines
    NodeRef desc_list_txt;
  };
  WashChangePanel wash_change_;
  // The soul tab (equipment_view_soul.cpp): made by its init, dropped by its release.
  struct SoulTab {
    SoulTab();
    ~SoulTab();
    SoulTab(const SoulTab&) = delete;
    SoulTab& operator=(const SoulTab&) = delete;
    int equip_soul_select_index = 1;     // the selected position p
    int equip_soul_operation_index = 0;  // its slot, p - 1: every request's location
    std::map<int, std::unique_ptr<SoulEquipmentBagRender>> equip_soul_cell_list;  // p -> cell
    std::unique_ptr<SoulBaseCell> soul_cell_list;  // the worn-soul cell
    std::unique_ptr<BaseGrid> scroll_bag_soul;
    std::unique_ptr<RadioButton> bag_radio_soul;
    NodeRef remind_soul;
  };
  // The rebuild tab (equipment_view_rebuild.cpp).
  struct RebuildTab {
    RebuildTab();
    ~RebuildTab();
    RebuildTab(const RebuildTab&) = delete;
    RebuildTab& operator=(const RebuildTab&) = delete;
    std::unique_ptr<ListView> attr_list;
    std::unique_ptr<ListView> cmd_list;
    std::unique_ptr<ProgressBar> progress;
    std::unique_ptr<NumberBar> level_num;
    std::unique_ptr<Alert> confirm;  // made at its first use, kept until the release
    NodeRef ambient_effect;          // effect 58 on the page
    NodeRef clip_effect;             // the bar's ball tail
    NodeRef upgrade_glow;
    bool can_upgrade = false;
  };
  SoulTab soul_;
  RebuildTab rebuild_;

  // ---- soul tab (equipment_view_soul.cpp)
  void FlushSoulCompose();
  void OnGoToSoulCompose();
  void CreatSoulBag();
  void BagSoulRadioHandler(int page);
  void OnSelectSoulBag(BaseRender* cell, int click_kind);
  void UpdateSoulCellView();
  void CreateSoulEquip();
  void OnClickSoulCellBtn(BaseRender* cell);
  void addSoulCell();
  void OnClickPutOnSoulCell(BaseRender* cell);
  void UpdateSoulCell();
  void UpdaEffectEquipment();
  // Opens the bag soul's tip as a single click does; nothing calls it.
  void SoulOneSoulClick(BaseRender* cell);
  void OnClickSoulTipsBtn();

  // ---- rebuild tab (equipment_view_rebuild.cpp)
  void FlushRebuildView();
  // 1 rules, 2 decompose, 3 level up.
  void OnBtnClickHandler(int button);
  struct RebuildDecompose {
    int count = 0;
    std::vector<int64_t> series;
    bool confirm = false;  // a ticked circle-8 or circle-10 row holds pieces
  };
  RebuildDecompose GetDecompseData() const;
  // Sends the pieces in requests of at most the recycle cap each.
  static void SendRebuildDecompose(const std::vector<int64_t>& series);
  // The bar's step: the ball tail follows the fill, hidden at a target of 0 or less, 100 or more.
  void OnRebuildBarStep(float current, float target);

  QianghuaTab qianghua_;
  CuiLianTab cuilian_;
  YuLingTab yuling_;
  HuaShenPanel huashen_;
  WashPanel wash_;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // The tab's build, "all" flush and release.
  void InitTab(int index);
  void FlushTab(const XuiFlushParam& param_t, int index);
  void FlushPanelTab(const XuiFlushParam& param_t, int index);

  // ---- tabs (each tab's file fills its functions)
  void QianghuaInit();
  void QianghuaOnFlush(const XuiFlushParam& param_t, int index);
  void QianghuaDelete();
  // The swap's second half: the selected cell takes the new slot, the swap ends, the tab redraws.
  void EndQianghuaSwap();
  void EndCuiLianMove(int move);
  void FlushQiangHuaCells();
  void FlushSelectCellAndAttr();
  void FlushQiangHuaCost();
  void CuiLianInit();
  void CuiLianOnFlush(const XuiFlushParam& param_t);
  void CuiLianDelete();
  void InitYuLingWindow();
  void FlushYuLing(const XuiFlushParam& param_t);
  void ReleaseYuLing();
  // The transformation panel inside the imbue tab (equipment_view_huashen.cpp).
  void InitHuaShen();
  void FlushHuaShen();
  void ReleaseHuaShen();
  void InitStoneWindow();
  void FlushStone(const XuiFlushParam& param_t);
  void ReleaseCallBackStone();
  void InitSoulWindow();
  void SoulOnFlush(const XuiFlushParam& param_t);
  void FlushSoulBag();
  void ReleaseSoul();
  void InitRebuildView();
  void FlushRebuild(const XuiFlushParam& param_t);
  void ReleaseRebuild();
  void CreateAutoBuy();
  void UpdateAutoBuy(bool shown);
  void UpdateEquipAppraisalList();
  void SetAppraisalGridStyleList(BaseCell& cell, int slot);
  void UpdateEquipAppraisalCell();
  void SetAppraisalGridStyleCell();
  void UpdateEquipAppraisalLab();
  void UpdateAppraisalConsumeItemList();
  void UpdateAppraisalConsumeItemCell();
  void InitEquipAppraisalRuleLab();


 public:
  // ---- wash panel (equipment_view_wash.cpp): hosted like the appraisal panel.
  void InitWash(Node* root, const XuiPhList& ph);
  // "all" redraws the grids, the selected cell and both line sets; "wash_bag_change" takes the
  // washed bag record when it is the selection's and redraws the cell, lines and costs.
  void FlushWash(const XuiFlushParam& param_t);
  // TabIndex::washstone_body or TabIndex::washstone_bag.
  void ChangeWashIndex(int index);
  void SelectWashCellCallBack(BaseRender* cell);
  void SelectCellCallBack(BaseRender* cell);
  // The line words of the selection, lines 1 .. 4 (0 for a word not above 0).
  std::array<int64_t, 4> GetWashAttrList() const;
  void SelectCurAttrRadioHandler(int line);
  void OnClickWash();
  void OnClickContinueWash();
  void OnClickPrimaryStone() { HookStateChange(); }
  void OnClickHigherStone() { HookStateChange(); }
  // Switches to the other stone; to the higher one only after asking the guard (whatever it says).
  void HookStateChange();
  void OnClickCostYB();
  void OnClickSophistication();
  // True while a result line shows: the accept and wash-again buttons replace the wash button.
  bool IsInWashingView() const;
  Node* WashWidget(const std::string& name) const;
  // True when the selection may change; with a pending line it asks first and says false.
  bool isCanContinueSelect();
  // Takes the pending values (opType 2) and empties them.
  void OnClickChange();
  // The equipment a decision acts on: the panel's, else the pending state's; 0 for none.
  int64_t WashDecisionSeries() const;
  // Gives them up (opType 1) and empties them.
  void GiveUpWashValues();
  void UpdateEquipWashAttrList();
  void ReleaseWash();

  // ---- wash-change panel (equipment_view_wash_change.cpp): hosted like the appraisal panel.
  // The set-up and the release clear the model's choice.
  void InitWashChange(Node* root, const XuiPhList& ph);
  void FlushWashChangeView();
  void DeleteWashChangeCallBack();
  // A candidate's click: its item tip with the put-in origin; an empty cell opens nothing.
  void SelectBagWashChangeCallBack(int origin, BaseRender* cell);
  // A chosen piece's click: its item tip with the take-off origin and {opType}.
  void ClickCellCallBack(int opType, BaseRender* cell);
  // Sends the move of the source's lines onto the target once both are chosen and still held.
  void ClickWashChange();
  void OnClickWashChangeCostYB();
  void ClickWashChangeDesc();
  Node* WashChangeWidget(const std::string& name) const;
  // The wash warning: OK takes the values; cancel gives them up, and closes the window when
  // `close_on_cancel`.
  void OpenWashAlert(bool close_on_cancel);
  bool HasPendingWash() const;

 private:
  // ---- gem tab (equipment_view_wraithstone.cpp)
  void FlushWraithStoneCellView();
  void FlushWraithStoneCells();
  void FlushStoneChain();
  void FlushStoneBag();
  void CreateWraithStoneEquip(Node* parent);
  void CreateWraithStoneCells(Node* parent);
  void CreateWraithBag(Node* parent);
  void CreateComposeBtn(Node* parent);
  void UpdateBagChange(int change_type, std::optional<int> item_id);
  // ---- wash panel
  void InitTabbar();
  void UpdateWashList();
  void SetWashGridStyleList(BaseCell& cell, int slot);
  void UpdateBagGrid();
  void UpdateWashCell();
  void SetWashGridStyleCell();
  void UpdateCurAttrList();
  void FlushCostConsume();
  void SendWash();
  // ---- wash-change panel
  void CreateWashChangeBagList();
  void CreateWashChangeCell();
  void FlushWashChangeCell();
  void FlushWashChangeBagList();
  void FlushWashChangeCost();
  Node* StoneWidget(const std::string& name) const;
  std::unique_ptr<WraithStoneTab> stone_;
  // ---- stone panel
  void CreateStoneCells();
  void CreateStonelist();
  void CreateBsEquiplist();
  void CreateStoneEquipTab();
  void FlushStoneStrip();
  ViewValue StoneTipParam(int hole) const;
  StonePanel stone_panel_;
  SetStonePanel set_stone_;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<Alert> addAlert;
  std::map<int, int> remind_temp;  // tab -> last reminder count; survives releases
  std::map<int, TabDelivery> tab_deliveries_;
  ScopedEvent remind_event_;
};
