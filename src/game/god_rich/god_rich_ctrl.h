#pragma once
// GodRichCtrl: the director gifts. It keeps the bought words of SCDirectorGiftInfo in its model,
// owns the luxury gift window and the break-shield and must-buy models, counts the must-buy
// reminders, and sends the luxury gift's buy (a game request; the server charges it).
//
// A message changes the words (one type's, only when the last whole table held that type; or the
// whole table), flushes the window of the type it names, re-evaluates the task tracker's side
// icons and re-lays the HUD's icons, then settles the real-money purchase of every type whose
// word changed: the delivery of a paid stage arrives this way.
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/god_rich/break_shield_gift_data.h"
#include "game/god_rich/god_rich_data.h"
#include "game/god_rich/kf_must_buy_data.h"

struct SCDirectorGiftInfo;
class GodRichView;
class BreakShieldGiftView;
class KFMustBuyView;

namespace RemindName {
inline constexpr const char* KFMustBuy18 = "KFMustBuy18";
inline constexpr const char* KFMustBuy30 = "KFMustBuy30";
inline constexpr const char* KFMustBuy58 = "KFMustBuy58";
inline constexpr const char* KFMustBuy108 = "KFMustBuy108";
inline constexpr const char* KFMustBuyOutSide = "KFMustBuyOutSide";
}  // namespace RemindName

namespace RemindGroupName {
// The group of the must-buy HUD icon: the five must-buy reminders.
inline constexpr const char* GMMustBuyOutSideGroup = "GMMustBuyOutSideGroup";
}  // namespace RemindGroupName

class GodRichCtrl : public BaseController, public Singleton<GodRichCtrl> {
 public:
  static constexpr const char* kMustBuyReminds[] = {RemindName::KFMustBuy18, RemindName::KFMustBuy30,
                                                    RemindName::KFMustBuy58, RemindName::KFMustBuy108,
                                                    RemindName::KFMustBuyOutSide};
  GodRichCtrl();
  ~GodRichCtrl() override;

  void OnSCDirectorGiftInfo(const SCDirectorGiftInfo& msg);
  // Buys the director gift of that type.
  static void CSGodRichReq(int32_t type);
  // The must-buy reminders' counts: a tab count (after the red list is rebuilt), 0 for
  // KFMustBuy108, the first-login flag for KFMustBuyOutSide.
  int GetMustBuyRemindNum(const std::string& remind_name) const;
  GodRichView* GetView() const { return view_.get(); }

  // Made in this order: the model, the luxury window, the break-shield model and window, the
  // must-buy model and window.
  std::unique_ptr<GodRichData> data;
  std::unique_ptr<GodRichView> view_;
  std::unique_ptr<BreakShieldGiftData> break_shield_data;
  std::unique_ptr<BreakShieldGiftView> break_shield_view;
  std::unique_ptr<KFMustBuyData> must_buy_data;
  std::unique_ptr<KFMustBuyView> must_buy_view;

 private:
  // The must-buy gift's steps: on the role's arrival the first-login flag and the tab counts;
  // on a scene's load the scene-entry tip of the current main task for the scene entered.
  void OnRecvMainRoleInfo();
  void OnSceneLoadingEnter();
};
