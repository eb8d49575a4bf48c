#pragma once
// ChargeFirstCtrl: the first recharge. Beside its model it drives the head bar's first-recharge
// entry: the reminder animations, the once-a-day circle, and the tip check when a scene starts
// loading and when the first-recharge information arrives.
#include <functional>
#include <memory>

#include "game/common/base_controller.h"
#include "game/charge_first/charge_first_data.h"

class ChargeFirstCtrl : public BaseController, public Singleton<ChargeFirstCtrl>, public Resettable {
 public:
  static constexpr int kEffect = 36;
  static constexpr int kCircle = 73;

  ChargeFirstCtrl();
  // Drops the model and starts again from an empty one.
  void ReSetData() override { data_ = std::make_unique<ChargeFirstData>(); }
  ChargeFirstData& GetData() { return *data_; }

  // The entry's animations while the first-recharge reminder counts above 0.
  void IsShowEffect();
  // The once-a-day circle: on the day's first login, until the first-recharge window has been
  // closed once since start.
  void IsShowCircleEffect();
  // The first-recharge window's close: the first one since start takes the day's circle away.
  void OnChargeFirstViewClose();
  // A scene starts loading: the head bar checks the first-recharge tip again.
  void OnLoadingSceneEnter();
  // The first-recharge information: the charge flag and the three day awards' states.
  void SetFirstChargeInfo(int charge_flag, const std::array<int, 3>& day_award_status);

  bool view_closed_once = false;

  // The head bar's first-recharge entry; the head bar installs these while it lives, so the
  // controller reaches the HUD without knowing it.
  struct HeadBarHooks {
    std::function<void(int)> SetFirstChargeEffect, SetFirstChargeCircle, SetFirstChargeEveryDayOnceCircle;
    std::function<void()> RemoveFirstChareEffect, RemoveFirstChareCircle, RemoveEveryDayOnceCircle, UpdateGuideIconPos;
  };
  static inline HeadBarHooks head_bar;

 private:
  std::unique_ptr<ChargeFirstData> data_ = std::make_unique<ChargeFirstData>();
};
