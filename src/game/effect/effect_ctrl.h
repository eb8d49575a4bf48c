#pragma once
// EffectCtrl: the screen particle flights: the server's experience flight (SCGetShowExpEffect)
// and the target flights that features start. It owns the view that draws them.
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/effect/effect_view.h"

struct SCGetShowExpEffect;

class EffectCtrl : public BaseController, public Singleton<EffectCtrl> {
 public:
  EffectCtrl();
  ~EffectCtrl() override;
  EffectView* GetView() const { return view_.get(); }
  // speed: the flight time in seconds (1.5 when not given).
  void ShowTargetEffect(std::optional<Vec2> start_pos, std::optional<Vec2> end_pos, std::optional<int> count,
                        std::optional<double> speed = std::nullopt);
  // The low half, then the high half.
  static uint64_t merge64(uint32_t low, uint32_t high) { return (uint64_t{high} << 32) | low; }

 private:
  void OnGetShowExpEffect(const SCGetShowExpEffect& msg);
  std::unique_ptr<EffectView> view_;
};
