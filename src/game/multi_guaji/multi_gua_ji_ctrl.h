#pragma once
// MultiGuaJiCtrl: the multi-player idle maps. It owns the model, the idle map window, the
// go-to-liveness dialog and the back-city dialog; it sends the one request (enter a point,
// change the point, leave), handles the one server message and keeps the public idle state the
// HUD reads (isGuaJi and the current point), and drives the HUD's idle block: the countdown of
// the remaining time, the experience figure, the flush that shows or hides the block, the skill
// bar's experience skill icon and the automatic battle.
//
// The countdown is a one-second quest held by the HUD's small parts (their flush timer), so it
// goes when the HUD goes and one runs at most; it reads the end time from this controller at each
// tick. The HUD installs what reaches its small parts (hud) while it lives; without it nothing
// is shown and no countdown starts.
//
// An entry shows the idle block at once (isGuaJi 1 before the server answers); when neither the
// idle period nor the point information follows within the setting multi_guaji_enter_wait
// (10 s), the entry counts as refused: isGuaJi goes back to 0 and the block goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/multi_guaji/multi_gua_ji_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

struct SCMultiGuaJiInfo;
class MultiGuaJiView;
class BackCityView;
class GoToLiveness;

namespace ViewName {
inline constexpr const char* MultiGuaJiView = "MultiGuaJiView";
inline constexpr const char* GuaJiBackCityView = "GuaJiBackCityView";
inline constexpr const char* GoToLiveness = "GoToLiveness";
}  // namespace ViewName

namespace MultiGuaJiOp {
inline constexpr int Enter = 1;
inline constexpr int ChangePoint = 3;
inline constexpr int Back = 4;
}  // namespace MultiGuaJiOp

class MultiGuaJiCtrl : public BaseController, public Singleton<MultiGuaJiCtrl> {
 public:
  // The idle panel of the HUD's top-right corner.
  struct Hud {
    std::function<void(const std::string&)> set_left_time;
    std::function<void(const std::string&)> set_sum_exp;
    std::function<bool()> has_timer;
    std::function<void(ScopedQuest)> set_timer;  // an empty quest cancels the running one
  };
  static inline Hud hud;
  static constexpr double kDefaultEnterWait = 10;

  MultiGuaJiCtrl();
  ~MultiGuaJiCtrl() override;

  // ---- the public idle state ----
  // 0 outside multi-player idle; above 0 while the role is in it (1 on entering, then the
  // server's idle state).
  int isGuaJi = 0;
  int sceneId = 0;  // the current point's map number, from 1 (point information)
  int bossId = 0;   // the current point's monster id (point information)
  int64_t time = 0; // the idle period's end, in the server's message time unit
  int experienceSkill = 0;
  int64_t totalExp = 0;  // of the finished idle period
  int64_t guajiTime = 0; // seconds of the finished idle period

  std::unique_ptr<MultiGuaJiData> data;
  std::unique_ptr<MultiGuaJiView> view;
  std::unique_ptr<GoToLiveness> view_liveness;

  // ---- requests ----
  // Enters a point (its configuration's index and monsterIndex); isGuaJi becomes 1 at once.
  void enterMap(int sceneIndex, int bossIndex);
  // Leaves the idle map.
  void sendBack();
  // Changes the point.
  void sendChangePointReq();

  // One tick of the countdown: the HUD's remaining-time label.
  void FlushRemainTime();
  // The remaining-time text at the server time now: hours, minutes and seconds (days not
  // shown); "" once the end is reached.
  std::string RemainTimeText() const;
  int64_t GetEndTime() const { return time; }
  bool IsEnterPending() const { return enter_wait_.pending(); }

  // ---- forwarders the window's renders call ----
  void showMonsterTip(const MultiGuaJiPoint& row);
  void showCurMonster(int map);
  void changeCurMap(int map);
  void closeMapList();
  void closeMonsterTip() {}

  void RegisterAllRemind() {}
  BackCityView* GetBackCityView() const { return back_city_.get(); }

 private:
  void OnSCMultiGuaJiInfo(const SCMultiGuaJiInfo& msg);
  void OnRoleAttrChange(OBJ_ATTR key, int64_t value);
  void SubscribeRole();
  void SendReq(int op_type, int scene_index = 0, int boss_index = 0);
  void EnterRefused();
  static void FlushHud();
  static void SetExpSkillIconVisible(bool visible);

  std::unique_ptr<BackCityView> back_city_;
  ScopedQuest enter_wait_;
  std::shared_ptr<RoleData::AttrChangeFn> role_attr_fn_;
  RoleData* role_attr_owner_ = nullptr;
};
