#pragma once
// EquipSysView: the refinement window (view name "EquipSysView"), made once by EquipSysCtrl and
// kept for the run. One class over a frame file and one file per tab:
// - equip_sys_view.cpp: settings and layout rows, the main bar (refine group, compose) and the
//   sub-tab bar of the five refine tabs with the rules that hide sub-tabs, the red dots of both
//   bars, the routing of layout loads, tab shows, flushes and releases to the tabs, the one-shot
//   effect player the controller plays through and the guide hook;
// - equip_sys_view_strength.cpp: the strengthen tab with its position rows;
// - equip_sys_view_advance.cpp: the advance tab with its position and attribute rows;
// - equip_sys_view_juexing.cpp and equip_sys_view_mohua.cpp: the awakening and demonizing
//   tabs, which share the country strip and position rows of equip_sys_country_rows.h;
// - equip_sys_view_tabs.cpp: the attach-soul tab with its page bar and position rows.
//
// Tab numbers are fixed: the main bar passes its entry (1 or 2) as the tab number and the sub-tab
// bar's entries 1 to 5 stand for tabs 1, 3, 4, 5 and 6.
//
// Flush keys: "all" (redraws the flushed tab), "remind" (every red dot), "select_index"
// {selectIndex = tab} (shows that tab and moves the bars' highlights), "flush_item_change" and
// "flush_advance" (the advance tab), "select_cps_index" {select_cps_index = {compose tab, node}}
// (kept as the pending compose selection, applied at the next load of the compose tab).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_sys_country_rows.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equipment/compose_renders.h"
#include "runtime/event_system.h"

class AnimateSprite;
class AccordionCustom;
class BaseCell;
class BaseGrid;
class BaseRender;
class NumKeypad;
class ScrollTabbar;
class ListView;
class NumberBar;
class ProgressBar;
class Tabbar;
struct RefinePos;
struct ConsumeEntry;

namespace NodeName {
// The refinement window's advance sub-tab.
inline constexpr const char* EquipSysViewAdvanceBtn = "EquipSysViewAdvanceBtn";
}  // namespace NodeName

class EquipSysView : public XuiBaseView, public EquipSysWindow, public ComposeRowHost {
 public:
  // The six tabs. Compose is 2 in this window (the workshop's compose tab has a number of its own).
  struct Tab {
    enum : int { Strengthen = 1, Compose = 2, Advance = 3, JueXing = 4, MoHua = 5, FuHun = 6 };
  };
  static constexpr int kTabCount = 6;
  static constexpr int kSubTabCount = 5;
  static constexpr float kMainBarSpace = 13;
  static constexpr float kSubBarSpace = 5;
  // The main bar hangs from the frame's right edge (the pages take the frame's width).
  static constexpr float kMainBarX = 1000;
  static constexpr float kMainBarY = 480;
  // The x positions the compose tab places its two compose buttons at.
  static constexpr float btn_pos_x[3] = {490, 650, 780};
  // The refine tab a sub-tab entry (1 to 5) stands for, and back (0: no entry).
  static int TabOfSubEntry(int entry);
  static int SubEntryOfTab(int tab);
  // The tab whose reminder it is (0: none of the six).
  static int TabOfRemind(const std::string& remind_name);
  // A list's row layout: a record of equip_sys_ui_cfg, sized by a placeholder of the window.
  static LayoutRecord RowLayout(int record, const XuiPhList& phs, const char* size_ph);
  // The rows of an attribute list of AttrCellequipequip cells: each pair's attribute and, below
  // the top level, the next level's.
  static std::vector<ViewValue> AttrPairRows(const AttrShowPairs& pairs);

  EquipSysView();
  ~EquipSysView() override;

  // ---- what the controller asks (EquipSysWindow)
  bool SetShowPlayEff(int effect_id, double x, double y, std::function<void()> on_stop) override;
  void SetJueXingAndMoHuaVisible() override;

  // ---- frame
  void SelectTabCallback(int entry);
  void OnHoriTabChangeHandler(int entry);
  void ChangeRemind(const std::string& remind_name, int num);
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  // ---- strengthen tab (equip_sys_view_strength.cpp)
  void InitStrength();
  void initVertiTabbar();
  // The group bar's step: a refused circle group keeps the previous one.
  void OnVertiTabChangeHandler(int group);
  // A position row selected (by touch or by the tab).
  void OnClickItem(BaseRender* row, int place);
  void OnClickStrengthBtn();
  void OnClickToggle();
  void OnShowStrengthMasterBtn();
  void FlushZBStrengthView();
  void FlushStrengthMaster();
  void updateInnerRedPoint();

  // ---- compose tab (equip_sys_view_compose.cpp)
  static constexpr int COMPOSE_MATERAIL_NUM = 4;
  int CurComposeTab() const override { return cur_compose_tab_; }
  bool IsComposePage() const override { return true; }
  void OnComposeRowChosen(BaseRender* row) override;
  // The strip's select callback: the compose tab's tree into the accordion, the panel and the
  // recipe list emptied.
  void OnChangeIndex(int tab);
  // Shows a recipe node in the panel, or empties the panel for any other node or none.
  void OnSeclectCell(BaseRender* node);
  void OnClickOneCompose();
  void OnClickAllCompose();
  void SendComposeByType(const ComposeRowData& recipe, int count);
  void ComposeChangeRemind(const std::string& remind_name, int num);
  void FlushTabRemindCps();
  ScrollTabbar* GetComposeStrip() const { return tabbar_cps_.get(); }
  AccordionCustom* GetComposeAccordion() const { return accordion_.get(); }
  ListView* GetRecipeList() const { return itemListview_.get(); }
  BaseCell* GetComposeCell() const { return seclect_cell_.get(); }
  BaseGrid* GetDemandGrid() const { return demand_item_.get(); }
  NumKeypad* GetNumKeypad() const { return pop_num_view_.get(); }
  const std::optional<ComposeRowData>& GetSelectComposeData() const { return selectComposeData; }
  const std::map<int, int>& GetComposeRemindTemp() const { return remind_temp_cps; }
  // ---- advance tab (equip_sys_view_advance.cpp)
  // The group bar's step: a refused circle group keeps the current one.
  void UpdateEquipList(int group);
  // Shows the list's entry at `index` (from 1; the shown one when absent).
  void ShowProgressItem(std::optional<int> index = std::nullopt);
  void UpgradeAdvenceLevel();
  void OnSkipAdvanceAnimate();
  void OpenPreview();
  void OpenEquipSelect();
  void UpdateAdvanceRate();
  void UpdateAdvanceConsume(const ConsumeEntry* row);
  Tabbar* GetAdvanceGroupBar() const { return tabbarProgressEquipType.get(); }
  ListView* GetAdvanceList() const { return progressEquipList.get(); }
  ListView* GetAdvanceAttrList(bool next) const { return next ? nextAttrList.get() : curAttrList.get(); }
  NumberBar* GetRateNumber(bool extra) const { return extra ? extraRateNum.get() : curRateNum.get(); }
  BaseCell* GetShowCell(int k) const;  // k from 1 to 3
  BaseCell* GetConsumeCell() const { return consumeCell.get(); }
  // The group and the position id shown (kNoAdvanceSlot: none); both survive a release.
  static constexpr int kNoAdvanceSlot = -1;
  int equipType = 0;
  int advanceSlot = kNoAdvanceSlot;
  int advanceShowIndex = 1;

  // ---- awakening tab (equip_sys_view_juexing.cpp)
  // The strip's step: the country's pieces while its tab is open, the first one shown.
  void UpdateJueXingEquipList(int country);
  // Shows the list's piece at `place` (from 1; the shown place when absent).
  void ShowJueXingItem(std::optional<int> place = std::nullopt);
  void OnJueXingUpgrade();
  void OpenWenHao();
  Tabbar* GetJueXingStrip() const { return jueXingStrip_.get(); }
  ListView* GetJueXingList() const { return jueXingList_.get(); }
  ListView* GetJueXingAttrList() const { return jueXingAttrList_.get(); }
  BaseCell* GetJueXingEquipCell(int k) const;     // k 1 or 2
  BaseCell* GetJueXingMaterialCell(int k) const;  // k 1 or 2
  int jueXingCountry = 1;
  int jueXingShowIndex = 1;
  std::optional<int> jueXingSlot;  // the shown piece's slot; none while nothing is shown

  // ---- demonizing tab (equip_sys_view_mohua.cpp)
  void UpdateMoHuaEquipList(int country);
  // The place of the cheapest raisable piece (the first place when none is), none for an empty
  // list.
  std::optional<int> GetMiniIndex(const std::vector<CountryPiece>& list) const;
  void OnMoHuaJump(int place);
  void ShowMoHuaItem(std::optional<int> place = std::nullopt);
  void OnClickMoHuaUpgrade();
  void OnClickMoHuaTip();
  Tabbar* GetMoHuaStrip() const { return moHuaStrip_.get(); }
  ListView* GetMoHuaList() const { return moHuaList_.get(); }
  ListView* GetMoHuaAttrList() const { return moHuaAttrList_.get(); }
  ListView* GetMoHuaConsumeList() const { return moHuaConsumeList_.get(); }
  BaseCell* GetMoHuaCell() const { return moHuaCell_.get(); }
  NumberBar* GetMoHuaNumber(bool next) const { return next ? moHuaNextNum_.get() : moHuaCurNum_.get(); }
  int moHuaCountry = 1;
  int moHuaShowIndex = 1;
  std::optional<int> moHuaSlot;  // the shown piece's slot; none while nothing is shown

  // ---- attach-soul tab (equip_sys_view_tabs.cpp)
  // Shows a page (the current one when absent); a circle page the limit refuses keeps the current
  // one. `first`: the tab's first showing, which selects the first position.
  void UpdateAttachSoulEquipList(std::optional<int> page = std::nullopt, bool first = false);
  void ShowSoulItem(BaseRender* row, int index);
  void OnClickAttachSoul();
  Tabbar* GetSoulPageBar() const { return tabbarAttachSoulEquipType.get(); }
  ListView* GetSoulList() const { return attachSoulEquipList.get(); }
  ListView* GetSoulAttrList() const { return soul_attr_list.get(); }
  ListView* GetSoulConsumeList() const { return soul_consume_list.get(); }
  NumberBar* GetSoulNumber(bool next) const { return next ? nextSoulNum.get() : curSoulNum.get(); }
  int soul_effect_id() const { return soul_effect_id_; }
  int soul_key() const { return soul_key_; }
  // A widget of the tab's own layout row.
  Node* SoulWidget(const std::string& name) const;
  int soulEquipType = 1;  // the page shown; survives releases
  int soul_item = 1;      // the list index selected

  // ---- what tests, the gallery and guides read
  Tabbar* GetMainBar() const { return main_bar_.get(); }
  Tabbar* GetHoriBar() const { return hori_bar_.get(); }
  Tabbar* GetGroupBar() const { return verti_bar_.get(); }
  ListView* GetPosList() const { return pos_list_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }
  ListView* GetConsumeList() const { return consume_list_.get(); }
  NumberBar* GetLevelNumber(bool next) const { return next ? next_lv_num_.get() : cur_lv_num_.get(); }
  ProgressBar* GetSuitProgress() const { return suit_prog_.get(); }
  AnimateSprite* GetModelEffect() const;
  int model_effect_plays() const { return model_effect_plays_; }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // The tabs' steps the frame ran, in order ("InitStrength", "ShowProgressView", ...).
  const std::vector<std::string>& steps() const { return steps_; }
  void ClearSteps() { steps_.clear(); }
  std::optional<std::pair<int, int>> pending_compose() const;
  bool denyAdvanceUp = false;

  // ---- shared with the attach-soul tab: the selected position
  int caowei = 0;      // position id
  int curZhuang = 1;   // its group
  int curLv = 0;       // its level
  int filtCaowei = 0;  // its position key (0: none)

  // ---- strengthen tab state
  int verti_index = 1;
  std::vector<bool> curZhuang_RedList;  // by list place from 1 (entry 0 unused)
  int sel_item = 0;
  int hori_index = 1;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void InitMainBar();
  void InitHoriBar();
  void ShowTab(int tab);
  void FlushMainBarRemind();
  void FlushHoriBarRemind();
  void FlushAllRemind();
  void RunStep(const char* name) { steps_.emplace_back(name); }
  void RouteLoad(int tab);
  void RouteShow(int tab);
  void RouteFlush(const XuiFlushParam& param_t, int tab);
  void RouteRelease();

  // ---- strengthen tab (equip_sys_view_strength.cpp)
  void ReleaseStrength();
  void SelectPlace(int place);
  void ScrollToPlace(int place);
  void ApplyToggleState();
  void PlayModelEffect();
  void ClearPositionDetails();
  std::vector<ViewValue> PositionRows() const;

  // ---- the other tabs' steps (equip_sys_view_tabs.cpp)
  void LoadCallBack_Compose();
  void ApplyPendingCompose();
  void OnFlushCompose(const XuiFlushParam& param_t);
  void FlushComposeRemind();
  void ReleaseCallBack_Compose();
  void InitProgressView();
  void ShowProgressView();
  void UpdateAdvanceConsume();
  void UpdateAdvanceView();
  void UpdateAdvanceTabbarRemind();
  void UpdateAdvanceRemind();
  void ReleaseProgressView();
  void InitJueXingView();
  void ShowJueXingView();
  void UpdateJueXingView();
  void UpdateJueXingRemind();
  void UpdateJueXingTabbarRemind();
  void ReleaseJueXingView();
  void InitMoHuaView();
  void ShowMoHuaView();
  void UpdateMoHuaView();
  void UpdateMoHuaRemind();
  void UpdateMoHuaTabbarRemind();
  void ReleaseMoHuaView();
  void InitAttachSoul();
  void ShowAttachSoulView();
  void FlushSoulView();
  void UpdateFuHunTabbarRemind();
  void UpdateAttachSoulRemind();
  void ReleaseAttachSoulCallBack();
  void ClearSoulDetails();
  void showRoleSoulModel(int pos);

  std::unique_ptr<Tabbar> main_bar_, hori_bar_;
  std::map<int, int> remind_temp;  // tab -> last reminder count; survives releases
  std::optional<int> cps_index_1, cps_index_2;
  NodeRef effect_;
  std::function<void()> animateCall;
  ScopedEvent remind_event_;
  std::vector<std::string> steps_;

  // strengthen widgets
  std::unique_ptr<Tabbar> verti_bar_;
  std::unique_ptr<ListView> pos_list_, attr_list_, consume_list_;
  std::unique_ptr<NumberBar> cur_lv_num_, next_lv_num_;
  std::unique_ptr<ProgressBar> suit_prog_;
  NodeRef model_effect_;
  int model_effect_id_ = 0;
  int model_effect_plays_ = 0;
  bool strength_button_bound_ = false;
  std::vector<RefinePos> equiplist;

  // compose widgets and state
  void ClearComposePanel();
  ComposePanelWidgets PanelWidgets() const;
  std::unique_ptr<ScrollTabbar> tabbar_cps_;
  std::unique_ptr<AccordionCustom> accordion_;
  std::unique_ptr<ListView> itemListview_;
  std::unique_ptr<BaseCell> seclect_cell_;
  std::unique_ptr<BaseGrid> demand_item_;
  std::unique_ptr<NumKeypad> pop_num_view_;
  std::optional<ComposeRowData> selectComposeData;
  std::map<int, int> remind_temp_cps;  // compose tab -> last count; lives with the window
  ScopedEvent composeRemindBind;
  int cur_compose_tab_ = 1;
  // advance widgets
  void ClearAdvanceDetails();
  std::unique_ptr<NumberBar> curRateNum, extraRateNum;
  std::unique_ptr<ListView> curAttrList, nextAttrList, progressEquipList;
  std::vector<std::unique_ptr<BaseCell>> showCell;
  std::unique_ptr<BaseCell> consumeCell;
  std::unique_ptr<Tabbar> tabbarProgressEquipType;
  bool advance_buttons_bound_ = false;
  // awakening widgets
  void ClearJueXingDetails();
  std::unique_ptr<Tabbar> jueXingStrip_;
  std::unique_ptr<ListView> jueXingList_, jueXingAttrList_;
  std::vector<std::unique_ptr<JXEquip>> jueXingEquipCells_;
  std::vector<std::unique_ptr<BaseCell>> jueXingMaterialCells_;
  std::vector<CountryPiece> jueXingPieces_;
  bool juexing_buttons_bound_ = false;
  // demonizing widgets
  void ClearMoHuaDetails();
  std::unique_ptr<Tabbar> moHuaStrip_;
  std::unique_ptr<ListView> moHuaList_, moHuaAttrList_, moHuaConsumeList_;
  std::unique_ptr<NumberBar> moHuaCurNum_, moHuaNextNum_;
  std::unique_ptr<BaseCell> moHuaCell_;
  std::vector<CountryPiece> moHuaPieces_;
  bool mohua_buttons_bound_ = false;
  // attach-soul widgets
  std::unique_ptr<Tabbar> tabbarAttachSoulEquipType;
  std::unique_ptr<ListView> attachSoulEquipList, soul_attr_list, soul_consume_list;
  std::unique_ptr<NumberBar> curSoulNum, nextSoulNum;
  NodeRef model_soul_effect;
  std::vector<RefinePos> soulPositions_;
  int soul_effect_id_ = 0;
  int soul_page_ = 1, soul_key_ = 0;  // the shown position the attach button sends for
  bool attach_button_bound_ = false;
};
