#pragma once
// The equipment star window (view name "EquipStarView") and its get-way popup, both made once by
// EquipStarCtrl.
//
// EquipStarView: modal, closes on any click. One tab (0) over three rows of equip_star_ui_cfg:
// the main panel 1 (the star groups, the battle number, the total line, the detail, get-way and
// rules buttons) and the two popups 2 (one star's attributes) and 3 (the reached bonus), built
// hidden. The first load builds everything and draws once; flushes and tab shows draw nothing,
// so the panel shows the totals of the moment its rows were loaded (each opening after a release
// loads them again).
//
// EquipStarGetWayView: no view name (only EquipStarCtrl::OpenGetWay opens it); modal, row 4. A
// click on image n opens (or re-parameters and flushes) the window of get-way row n at its tab,
// then closes the popup.
#include <memory>

#include "game/common/xui_base_view.h"
#include "game/equip_star/equip_star_data.h"

class ListView;
class NumberBar;

namespace ViewName {
inline constexpr const char* EquipStarView = "EquipStarView";
}  // namespace ViewName

class EquipStarView : public XuiBaseView {
 public:
  // The main panel's star groups overlap by this much.
  static constexpr float kGroupOverlap = 40;

  EquipStarView();
  ~EquipStarView() override;

  void ShowAttrView(const EquipStarData::StarListEntry& entry);
  void ShowTotalAttrView();
  void CloseStarAttrView();
  void CloseStarTotalAttrView();
  void OpenTips();
  void UpdateStarList();
  void UpdateStarAttr();

  // What tests and the gallery read.
  ListView* GetStarList() const { return star_list_.get(); }
  ListView* GetAttrList(bool total) const { return total ? total_attr_list_.get() : attr_list_.get(); }
  NumberBar* GetBattleNumber() const { return battle_num_.get(); }
  NumberBar* GetStarNumber(bool total) const { return total ? total_star_num_.get() : star_num_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> star_list_, attr_list_, total_attr_list_;
  std::unique_ptr<NumberBar> star_num_, total_star_num_, battle_num_;
};

class EquipStarGetWayView : public XuiBaseView {
 public:
  static constexpr int kRows = 6;
  EquipStarGetWayView();
  ~EquipStarGetWayView() override;
  void JumpToOther(int n);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
};
