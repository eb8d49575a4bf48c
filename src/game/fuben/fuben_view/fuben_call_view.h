#pragma once
// FuBenCallView: the companion summon of the dungeons: how many fights the first companion that
// can be shown has left (its table's fightTimes less the fights recorded, 0 at least) and a call
// that sends that companion into the fight and closes the view. Without such a companion it
// shows 0 and the call does nothing. Every scene change closes it; arriving in a dungeon opens it
// again while that companion rests with fights left (FubenCtrl::OpenDungeonWindows).
#include "game/common/xui_base_view.h"

class FuBenCallView : public XuiBaseView {
 public:
  FuBenCallView();
  ~FuBenCallView() override;

  // The fights left of the first shown companion; 0 without one.
  static int CountLeft();
  // Whether the first shown companion already fights beside the player.
  static bool FirstCompanionFights();
  void OnClickCall();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  void DrawCount();
};
