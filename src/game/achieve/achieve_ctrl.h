#pragma once
// AchieveCtrl: the achievement controller, which also serves the liveness window and the
// experience challenge. It makes the model and the feature's windows, takes the seven messages of
// achievements, badges and the challenge, sends the five requests, counts the reminders, shows
// the alert that offers the next challenge level, opens the challenge page when the server asks,
// and opens the hint popup when a listed achievement is finished.
//
// To refresh the lists is to flush the achievement window's achievement tab and the liveness
// window's liveness tab, then recount RemindName::Liveness and RemindName::AchieveAchievement.
//
// The achievement state is asked for each time the main role's information arrives; the challenge
// state only by RegularTimeCallBack (the liveness window's challenge page calls it when shown).
// No daily activity window is made here: the daily activity controller owns ViewName::Activity.
#include <memory>
#include <optional>
#include <string>

#include "game/achieve/achieve_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class AchieveView;
class AchieveHintView;
class LivenessView;
class LivenessPrizeView;
class ExperimentTipsView;
class Alert;
struct SCAchieveInfo;
struct SCFinishOneAchieve;
struct SCAchieveFinishEventtRigger;
struct SCAchieveRewardResult;
struct SCAchieveBadgeList;
struct SCExperimentPassInfo;
struct SCExperimentInfo;

namespace RemindName {
inline constexpr const char* Liveness = "Liveness";
inline constexpr const char* ExperimentView = "ExperimentView";
inline constexpr const char* AchieveAchievement = "AchieveAchievement";
inline constexpr const char* AchieveMedal = "AchieveMedal";
inline constexpr const char* AchieveChuangQi = "AchieveChuangQi";
inline constexpr const char* AchieveLoading = "AchieveLoading";
inline constexpr const char* AchieveGrowUp = "AchieveGrowUp";
inline constexpr const char* AchieveXYCM = "AchieveXYCM";
inline constexpr const char* AchieveCopter = "AchieveCopter";
inline constexpr const char* AchieveStrengthen = "AchieveStrengthen";
inline constexpr const char* AchieveJade = "AchieveJade";
inline constexpr const char* AchieveGem = "AchieveGem";
inline constexpr const char* AchieveWing = "AchieveWing";
// The official-position feature's reminder; it has no counter yet and counts 0.
inline constexpr const char* OFFICE_UPGRADE = "OFFICE_UPGRADE";
}  // namespace RemindName
namespace RemindGroupName {
// The HUD icons' groups (their icon rows name them).
inline constexpr const char* Achieve = "Achieve";
inline constexpr const char* LivenessGroup = "LivenessGroup";
}  // namespace RemindGroupName

class AchieveCtrl : public BaseController, public Singleton<AchieveCtrl> {
 public:
  // The next-level alert confirms by itself after this many seconds.
  static constexpr int kExpAlertSeconds = 5;
  static constexpr double kDelayOpenSeconds = 0.1;
  static constexpr int kExpParticles = 5;

  AchieveCtrl();
  ~AchieveCtrl() override;

  std::unique_ptr<AchieveData> data;
  std::unique_ptr<AchieveView> view;
  std::unique_ptr<LivenessView> liveness_view;
  std::unique_ptr<LivenessPrizeView> liveness_prize_view;
  std::unique_ptr<AchieveHintView> achieve_hint_view;
  std::unique_ptr<ExperimentTipsView> experiment_tips_view;
  std::unique_ptr<Alert> pop_alert;

  // ---- requests
  void SendAchieveInfoReq();
  void SendAchieveRewardReq(int achieve_id);
  void SendAchieveBadgeInfoReq();
  void SendAchieveMedalUpgradeReq();
  void SendExperimentReq(int nType, int nParam1 = 0);
  // Asks the challenge state and recounts its reminder.
  void RegularTimeCallBack();
  // Flushes the achievement window's office tab.
  void FlushView();

  // ---- the next-level alert
  void OpenExpAlert();
  void CloseExpAlert();
  bool IsDelayOpenPending() const { return delay_timer.pending(); }

  // ---- reminder counters
  int GetLivenessSign(const std::string& remind_name);
  int GetExperimentRemind(const std::string& remind_name);
  int GetRemindAchievementSign(const std::string& remind_name);
  int GetRemindAchieveSign(const std::string& remind_name);
  int GetGroupRemind(const std::string& remind_name);

  // ---- messages
  void OnSCAchieveInfo(const SCAchieveInfo& msg);
  void OnSCFinishOneAchieve(const SCFinishOneAchieve& msg);
  void OnSCAchieveFinishEventtRigger(const SCAchieveFinishEventtRigger& msg);
  void OnSCAchieveRewardResult(const SCAchieveRewardResult& msg);
  void OnSCAchieveBadgeList(const SCAchieveBadgeList& msg);
  void OnSCExperimentPassInfo(const SCExperimentPassInfo& msg);
  void OnSCExperimentInfo(const SCExperimentInfo& msg);

  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);

 private:
  void RegisterAllRemind();
  void UnRegisterAllRemind();
  void RefreshLists();
  void HintRule(int achieve_id);
  static void Recount(const char* remind_name);
  void Subscribe();

  ScopedQuest delay_timer;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
};
