#pragma once
// EquipLunHuiView: the rebirth window (view name "LunHui"), made once by EquipmentCtrl and kept
// for the run. The frame (equip_lunhui_view.cpp) owns the two-tab bar (refine, decompose), a
// title per tab, the emptying of the shared decompose selection on every tab show and a one-shot
// effect player; it hands each tab's build, flush and release to that tab's functions. The
// refine tab (equip_lunhui_view_jinglian.cpp) draws the workshop model's refine levels and
// sends the refine request; the decompose tab (equip_lunhui_view_decompose.cpp) draws the shared decompose model and forwards the player's
// actions to it and to EquipmentCtrl.
//
// Flushes: "all" reaches the shown tab's flush ("all" of the refine tab with the whole table);
// "remind" redraws the tab dots from remind_temp, which nothing fills, so no dot is ever drawn.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_enums.h"

class BaseCell;
class BaseGrid;
class BaseRender;
class DownBox;
class JinglianRender;
class ListView;
class NumberBar;
class RadioButton;
class Tabbar;

class EquipLunHuiView : public XuiBaseView {
 public:
  static constexpr std::array<int, 2> kTabOrder = {TabIndex::equipment_lunhui_jinglian,
                                                   TabIndex::equipment_lunhui_ronglian};
  // The bar's image numbers, in the tabs' order.
  static constexpr std::array<int, 2> kTabImages = {1, 3};
  static constexpr float kTabbarX = 870;
  static constexpr float kTabbarY = 471;
  static constexpr float kTabbarSpace = 13;
  // The decompose tab: drop-down position (from 1) -> decompose type.
  static const std::map<int, int> DECOMPOSE_TYPE_INDEX;

  EquipLunHuiView();
  ~EquipLunHuiView() override;

  // ---- frame
  void InitEquipmentTabbar();
  void SelectTabCallback(int index);
  void FlushTabRemind();
  // Plays a one-shot UI effect on the window; nothing before the window is built.
  void SetShowPlayEff(int eff_id, float x, float y);
  void AppraisalEquipItemConfigChange() {}

  // ---- what tests and the gallery read
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  BaseGrid* GetDecomposeBag() const { return m_oDecomposeBag.get(); }
  BaseGrid* GetMaterialBag() const { return m_oMaterialBag.get(); }
  BaseGrid* GetDecomposeMaterials() const { return m_oDecomposeMaterials.get(); }
  DownBox* GetDownBox() const { return DecomposeEquipDownBox.get(); }
  RadioButton* GetBagRadio() const { return bag_radio.get(); }

  // The refine tab's auto-refine (cleared on closing, a position change and the top level;
  // nothing sets it).
  bool auto_strengthen = false;

  // ---- refine tab (equip_lunhui_view_jinglian.cpp). The selection and the remembered level
  // survive the tab's release, so a reopened tab shows the position last chosen.
  static constexpr int SHOW_LunHui_EQUIP = 1;
  struct JinglianTab {
    JinglianTab();
    ~JinglianTab();
    JinglianTab(const JinglianTab&) = delete;
    JinglianTab& operator=(const JinglianTab&) = delete;
    int strengthen_slot = 1;                  // the selected refine position
    std::optional<int> old_strengthen_level;  // the selected position's level at the last refresh
    bool on_qh_action = false;                // a position change is moving its two cells
    bool isJinglianAutoBuy = false;           // the hidden auto-buy box; no request carries it
    std::optional<bool> materialIsEnough;     // unset until a refresh reaches the cost
    int show_mode = SHOW_LunHui_EQUIP;
    std::map<int, std::unique_ptr<JinglianRender>> Jinglian_cells;  // position -> its cell
    std::unique_ptr<JinglianRender> cur_Jinglian_cell;
    std::unique_ptr<JinglianRender> qh_act_cell1, qh_act_cell2;
    std::unique_ptr<BaseCell> one_cell;  // the material cell
    std::unique_ptr<ListView> Jinglian_next_attr_list;
    std::unique_ptr<NumberBar> success_rate;
    std::vector<NodeRef> stars;
  };
  const JinglianTab& GetJinglianTab() const { return jinglian_; }
  // The refine tab's widget of that name (inside its layout); null before the layout loads.
  Node* JinglianWidget(const std::string& name) const;
  // The player's actions and the operations nothing in the workshop calls.
  void OnClickJinglianCell(BaseRender* cell);
  void OnClickQhHandler();
  void OnClickQhOrFsTipHandler();
  void OnClickQhAutoUse();
  void OpenTips(int tip_type);
  void OnGotoGetStuffHandler() { OnClickQhOrFsTipHandler(); }
  void UpdatePosRenmind();
  void CheckShowAutoBuy();
  int GetCurQhIndex() const { return jinglian_.strengthen_slot; }

  // ---- decompose tab: the player's actions
  void OnSelectDownBoxList(int position);
  void OnPutSeclectEquip(BaseRender* cell, int click_kind);
  void OnPushSeclectEquip(BaseRender* cell);
  void OnClickOneKeyDecompose();
  void OnClickDecompose();
  void OnClickOpenDecomposeTip();
  void EquipmentBagRadioHandler(int page);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // ---- refine tab (equip_lunhui_view_jinglian.cpp)
  void JinglianInit();
  void JinglianOnFlush(const XuiFlushParam& param_t, int index);
  void JinglianDelete();
  void UpdateJinglianInfo();
  void OnClickShowJinglianEquips();
  void UpdateShowCells();
  void UpdateSelectMinLevelCell();
  void CreateEquipmentNextAttrList();
  void CreateSuccessRotate();
  void CreateAllJinglianCells();
  void CreateJinglianCell(const std::string& placeholder, const EQUIP_STRENGTHEN_INFO& record, int position);
  void CreateOneCell();
  void CreateJinglianStar();
  void EndJinglianSwap();

  // ---- decompose tab (equip_lunhui_view_decompose.cpp)
  void InitDecompose();
  void CreateDecomposeBag();
  void CreateDecomposeMaterials();
  void CreateDecomposeOther();
  void CreateDownList();
  void InitDecomposeEvent();
  void FlushDecompose();
  void FlushMaterials();
  void ReleaseDecompose();

  JinglianTab jinglian_;
  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> reminder count; nothing fills it
  std::unique_ptr<DownBox> DecomposeEquipDownBox;
  std::unique_ptr<BaseGrid> m_oDecomposeBag;
  std::unique_ptr<RadioButton> bag_radio;
  std::unique_ptr<BaseGrid> m_oMaterialBag;
  std::unique_ptr<BaseGrid> m_oDecomposeMaterials;
};
