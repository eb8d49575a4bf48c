#pragma once
// EquipLunHuiView: the rebirth window (view name "LunHui"), made once by EquipmentCtrl and kept
// for the run. The frame (equip_lunhui_view.cpp) owns the two-tab bar (refine, decompose), a
// title per tab, the emptying of the shared decompose selection on every tab show and a one-shot
// effect player; it hands each tab's build, flush and release to that tab's functions. The
// refine tab's functions are empty until its line lands; the decompose tab
// (equip_lunhui_view_decompose.cpp) draws the shared decompose model and forwards the player's
// actions to it and to EquipmentCtrl.
//
// Flushes: "all" reaches the shown tab's flush ("all" of the refine tab with the whole table);
// "remind" redraws the tab dots from remind_temp, which nothing fills, so no dot is ever drawn.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class BaseGrid;
class BaseRender;
class DownBox;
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
  static constexpr const char* GRID_TYPE_DECOMPOSE_EQUIP = "decompose_equip";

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

  // The refine tab's auto-refine (cleared on closing).
  bool auto_strengthen = false;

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
  // ---- refine tab (its line fills these)
  void JinglianInit() {}
  void JinglianOnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {}
  void JinglianDelete() {}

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

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp;  // tab -> reminder count; nothing fills it
  std::unique_ptr<DownBox> DecomposeEquipDownBox;
  std::unique_ptr<BaseGrid> m_oDecomposeBag;
  std::unique_ptr<RadioButton> bag_radio;
  std::unique_ptr<BaseGrid> m_oMaterialBag;
  std::unique_ptr<BaseGrid> m_oDecomposeMaterials;
};
