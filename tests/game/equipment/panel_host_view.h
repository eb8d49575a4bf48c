#pragma once
// A test window hosting one of the workshop's panels (appraisal, wash, wash change, stone, set
// stone) as a window
// of the game would: it loads the panel's record of equipment_panel_ui_cfg, hands the panel its
// layout root and place-holders once loaded, delivers its flushes and calls its release.
#include <string>

#include "game/common/xui_base_view.h"
#include "game/equipment/equipment_view.h"

struct HostedPanel {
  int record;        // of equipment_panel_ui_cfg
  const char* root;  // the panel's layout root
  void (EquipmentView::*init)(Node*, const XuiPhList&);
  void (*flush)(EquipmentView&, const XuiFlushParam&);
  void (EquipmentView::*release)();

  static HostedPanel Appraisal() {
    return {1, "layout_appraisal", &EquipmentView::InitEquipAppraisalView,
            [](EquipmentView& v, const XuiFlushParam& p) { v.FlushAppraisal(p); }, &EquipmentView::ReleaseAppraisal};
  }
  static HostedPanel Wash() {
    return {2, "layout_washstone", &EquipmentView::InitWash,
            [](EquipmentView& v, const XuiFlushParam& p) { v.FlushWash(p); }, &EquipmentView::ReleaseWash};
  }
  static HostedPanel WashChange() {
    return {3, "layout_wash_change", &EquipmentView::InitWashChange,
            [](EquipmentView& v, const XuiFlushParam&) { v.FlushWashChangeView(); },
            &EquipmentView::DeleteWashChangeCallBack};
  }
  static HostedPanel Stone() {
    return {4, "layout_stone", &EquipmentView::StoneInit,
            [](EquipmentView& v, const XuiFlushParam& p) { v.StoneOnFlush(p); }, &EquipmentView::StoneDelete};
  }
  static HostedPanel SetStone() {
    return {5, "layout_set_stone", &EquipmentView::InitSetStone,
            [](EquipmentView& v, const XuiFlushParam&) { v.FlushSetStone(); }, &EquipmentView::ReleaseSetStone};
  }
};

class PanelHostView : public XuiBaseView {
 public:
  PanelHostView(std::string name, EquipmentView& panel, HostedPanel hosted)
      : XuiBaseView(std::move(name)), panel_(panel), hosted_(hosted) {
    config_tab = {{"equipment_panel_ui_cfg", hosted_.record, {0}}};
  }
  ~PanelHostView() override { DeleteMe(); }

 protected:
  void LoadCallBack(int, int) override { (panel_.*hosted_.init)(GetWidget(hosted_.root), ph_list); }
  void OnFlush(const XuiFlushParam& param_t, int) override { hosted_.flush(panel_, param_t); }
  void ReleaseCallBack() override { (panel_.*hosted_.release)(); }

 private:
  EquipmentView& panel_;
  HostedPanel hosted_;
};
