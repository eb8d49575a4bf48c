#pragma once
// ChargeFirstCtrl: the first recharge. It keeps the model from SCFirstChargeInformation and
// SCChargeState, owns the first-recharge window and the charge-again popup, sends the claims,
// counts the first-recharge reminder, and drives the HUD: the countdown under the icon "44", the
// head bar's first-recharge entry (its effects, the once-a-day circle, the tip check), and the
// icon re-layout after every change that can open or close the entry.
//
// The model goes on a reset (a dropped connection) and a fresh one takes its place; the windows,
// the closed-once flag and a running HUD countdown stay.
#include <functional>
#include <memory>
#include <string>

#include "game/charge_first/charge_first_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

struct SCFirstChargeInformation;
struct SCChargeState;
struct CSReqGetOne;
class ChargeFirstView;
class ChargeAgainGiftView;

namespace RemindName {
inline constexpr const char* ChargeFirst = "ChargeFirst";
inline constexpr const char* ChargeFirstLoginmind = "ChargeFirstLoginmind";
}  // namespace RemindName

namespace RemindGroupName {
// The group the HUD icon "44" (and its child row) shows.
inline constexpr const char* ChargeFirstView = "ChargeFirstView";
}  // namespace RemindGroupName

class ChargeFirstCtrl : public BaseController, public Singleton<ChargeFirstCtrl>, public Resettable {
 public:
  static constexpr int kEffect = 36;
  static constexpr int kCircle = 73;
  // The HUD icon whose bottom text counts the tip down, and the countdown's key.
  static constexpr const char* kIconRes = "44";
  static constexpr const char* kCountDownKey = "charge_first_down";

  ChargeFirstCtrl();
  ~ChargeFirstCtrl() override;
  // Drops the model, then makes a new, empty one.
  void ReSetData() override;
  ChargeFirstData& GetData() { return *data_; }
  ChargeFirstView* GetView() const { return view_.get(); }
  ChargeAgainGiftView* GetChargeAgainView() const { return again_view_.get(); }

  // ---- messages ----
  void OnFirstChargeInformation(const SCFirstChargeInformation& msg);
  void OnSendChargeState(const SCChargeState& msg);

  // ---- requests ----
  // Claims the first-recharge award of that day (0 when none is given).
  static void SendGetFirstChargeGiftReq(int nIndex = 0);
  // Claims day `day` of further gear `index`.
  static void CSReqGetOne(int index, int day);
  static void SendSetChargeMode(int ntype = 1);

  // The first-recharge window while the offer is not over; else nothing.
  void OpenChargeView();
  // ChargeFirst: the model's reminder count; ChargeFirstLoginmind: its login flag; else 0.
  int GetRemindNum(const std::string& remind_name) const;

  // The head bar entry's animations while the first-recharge reminder counts above 0.
  void IsShowEffect();
  // The once-a-day circle: on the day's first login, until the first-recharge window has been
  // closed once since start.
  void IsShowCircleEffect();
  // The first-recharge window's close: the first one since start takes the day's circle away.
  void OnChargeFirstViewClose();
  // A scene starts loading: the head bar checks the first-recharge tip again.
  void OnLoadingSceneEnter();
  void OnPassDay();
  void OnRoleOtherAttrChange(OTHER_OBJ_ATTR key);

  // Set by the first close of the first-recharge window; never cleared, not even by a reset.
  bool view_closed_once = false;

  // The head bar's first-recharge entry; the head bar installs these while it lives, so the
  // controller reaches the HUD without knowing it.
  struct HeadBarHooks {
    std::function<void(int)> SetFirstChargeEffect, SetFirstChargeCircle, SetFirstChargeEveryDayOnceCircle;
    std::function<void()> RemoveFirstChareEffect, RemoveFirstChareCircle, RemoveEveryDayOnceCircle, UpdateGuideIconPos;
  };
  static inline HeadBarHooks head_bar;

 private:
  // The HUD countdown of the first-recharge tip on the icon "44".
  void StartTipCountDown();

  std::unique_ptr<ChargeFirstData> data_;
  std::unique_ptr<ChargeFirstView> view_;
  std::unique_ptr<ChargeAgainGiftView> again_view_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
};
