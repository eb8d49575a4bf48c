#pragma once
// CommonBossLeftView: the side panel of the world-boss scenes: the damage ranking of the fight
// against the scene's boss (the leading player marked), the player's own damage and a button
// that previews the rewards for killing the boss. The scene hook opens and closes it; the boss
// controller's ranking message refreshes it. It sends no request and stays at the windows' own
// z-order.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/ui/list_view.h"

class CommonBossLeftView : public XuiBaseView {
 public:
  CommonBossLeftView();
  ~CommonBossLeftView() override;

  // The reward preview of the world boss of the current scene.
  void ShowReward();
  void RefreshAdaptNotchPos() override { SetAdaptation(); }
  ListView* GetRankList() const { return rankList.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void RefreshData();
  void SetAdaptation();

  std::unique_ptr<ListView> rankList;
  std::optional<float> real_x;
};
