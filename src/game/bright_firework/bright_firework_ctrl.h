#pragma once
// BrightFireworkCtrl: the New-Year fireworks. It owns the fireworks window, its ranking-tier
// window and the ranking model, plays the fireworks show when the server announces fireworks
// (only in scene 2, a main city), and sends the two fireworks requests of operation view 34:
// the purchase and the ranking. Both windows are gated by view 34's open state.
#include <memory>

#include "game/bright_firework/bright_firework_data.h"
#include "game/common/base_controller.h"
#include "game/common/fireworks_show.h"

struct SCShowNewYearFire;
class BrightFireworkView;
class BrightFireworkRewardView;

class BrightFireworkCtrl : public BaseController, public Singleton<BrightFireworkCtrl> {
 public:
  // The scene in which announced fireworks go off.
  static constexpr int kFireworksScene = 2;

  BrightFireworkCtrl();
  ~BrightFireworkCtrl() override;

  void OnSCShowNewYearFire(const SCShowNewYearFire& protocol);
  // The show; one at a time, busy until its last burst has gone.
  void ShowFireworksEffect();
  bool IsShowEffecting() const { return show_.IsBusy(); }
  RandomSource& fireworks_random() { return show_.random(); }
  // Asks for the fireworks ranking: (0, fireworkRankType, 0) on view 34's request.
  static void SendRankReq();
  // Buys `count` fireworks: (buyFireworkType, 1, count) on view 34's request.
  static void SendBuyReq(int count);

  BrightFireworkData& GetData() { return *data_; }
  BrightFireworkView* GetView() const { return view_.get(); }
  BrightFireworkRewardView* GetRewardView() const { return reward_view_.get(); }

 private:
  std::unique_ptr<BrightFireworkView> view_;
  std::unique_ptr<BrightFireworkRewardView> reward_view_;
  std::unique_ptr<BrightFireworkData> data_;
  FireworksShow show_{FireworksShow::BusyUntil::LastBurstGone};
};
