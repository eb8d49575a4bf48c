#pragma once
// FubenFengMoTaView: the demon-sealing tower's panel with its dice board.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class FubenFengMoTaView : public XuiBaseView {
 public:
  FubenFengMoTaView();
  ~FubenFengMoTaView() override;

  // A dice result to play: the face and the floor it leads to.
  void StartZhuangDong(int count, int interlayer) {
    dice_count_ = count;
    dice_interlayer_ = interlayer;
    Flush();
  }
  int GetDiceCount() const { return dice_count_; }
  int GetDiceInterlayer() const { return dice_interlayer_; }

 private:
  int dice_count_ = 0;
  int dice_interlayer_ = 0;
};
