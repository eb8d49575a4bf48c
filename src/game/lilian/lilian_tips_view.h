#pragma once
// LilianTipsView: one layer of the experience trial (no view name; LilianCtrl::OpenTips opens
// it): the layer's two yield lines, its two pass rewards and its challenge condition.
#include "game/common/xui_base_view.h"

class LilianTipsView : public XuiBaseView {
 public:
  LilianTipsView();
  ~LilianTipsView() override;
  void SetLayer(int layer) { layer_ = layer; }
  int GetLayer() const { return layer_; }

 protected:
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  int layer_ = 0;
};
