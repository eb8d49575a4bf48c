#pragma once
// ConscienceChargeView: the first-charge red-packet popup (view name ConscienceChargeView): four
// award cells, the text with the recharge asked for and the packet's amount, the weapon and its
// effect beside the awards, and the recharge, claim and close buttons by the claim state.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;

class ConscienceChargeView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "consciencecharge_ui_cfg";
  static constexpr int kCells = 4;
  static constexpr int kWeaponRes = 243;
  static constexpr int kEffectId = 521;
  static constexpr float kTextSize = 16;
  ConscienceChargeView();
  ~ConscienceChargeView() override;
  const std::vector<std::unique_ptr<BaseCell>>& GetCells() const { return cells_; }
  Node* GetWeapon() const { return weapon_.get(); }
  Node* GetEffect() const { return effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void MakeShow();
  std::vector<std::unique_ptr<BaseCell>> cells_;
  NodeRef weapon_;
  NodeRef effect_;
};
