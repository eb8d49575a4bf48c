#pragma once
// The equipment-grade guide as far as this client has it: the grade a feature asked for
// (EquipPointGuideData) and the guide's window (view name EquipGuide), which shows that need
// under its title and closes by its close button or a click outside. Where the grade can be
// raised comes with the guide's own feature; the experience trial is the one that opens it yet.
#include "game/common/xui_base_view.h"

class EquipPointGuideData {
 public:
  static void SetNeedEquipPoint(int point) { need_equip_point_ = point; }
  static int GetNeedEquipPoint() { return need_equip_point_; }

 private:
  static inline int need_equip_point_ = 0;
};

class EquipGuideView : public XuiBaseView {
 public:
  EquipGuideView();
  ~EquipGuideView() override;

 protected:
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
};
