#pragma once
// ChopXinMoTips: the inner demon skill tips (view name ChopXinMoTips), made once by
// ChopKillCtrl: the chosen skill's icon, name and attributes. Opening and closing play the
// window sound; the shown skill is kept for the next opening.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class ChopXinMoTips : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "chop_kill_ui_cfg";

  ChopXinMoTips();
  ~ChopXinMoTips() override;

  // Opens the tips on that skill (1 to 4) and redraws them.
  void ShowSkill(int index);
  int GetIndex() const { return index; }
  ListView* GetAttrList() const { return attr_list_.get(); }
  Node* TipWidget(const std::string& name) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushTips();

  int index = 1;
  std::unique_ptr<ListView> attr_list_;
};
