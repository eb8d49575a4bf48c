#pragma once
// GuildCtrl: the guild's controller. It makes the guild model and the guild windows, registers
// the guild's server messages (guild_ctrl_msg.cpp: each handler writes the model first and then
// notifies), offers the guild requests as static senders (guild_ctrl_send.cpp), follows the role
// attributes that decide membership, post and contribution, asks for the join requests and the
// red envelope at sign-in, counts the guild reminders, shows the incoming invitations, alliance
// requests, member calls, join requests and red envelopes as HUD invitation tips that open one
// alert per click, owns the war and contribution-limit alerts, and opens or closes the guild
// boss and pao-dian side panels when the scene changes.
//
// Teardown goes windows and alerts first, the model last (a window's release may read the
// model); BaseController undoes the message handlers and event bindings, and the controller
// unregisters its reminder counters and its attribute callback.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"
#include "game/guild/guild_data.h"
#include "runtime/models/role_data.h"

class Alert;
class GuildView;
class GuildFlagTipsView;
class GuildCreateView;
class GuildRecruitView;
class GuildActivityLeftView;
class GuildActivityResultView;
class GuildActivityPDView;

namespace RemindName {
inline constexpr const char* GuildActivity = "GuildActivity";
inline constexpr const char* GuilJoinReqList = "GuilJoinReqList";
inline constexpr const char* GuildArray = "GuildArray";
inline constexpr const char* GuildRed = "GuildRed";
}  // namespace RemindName
namespace RemindGroupName {
// The remind group of the HUD's guild icon (its icon row names it).
inline constexpr const char* GuildGroup = "GuildGroup";
}  // namespace RemindGroupName

class GuildCtrl : public BaseController, public Singleton<GuildCtrl> {
 public:
  // A formation message of this type answers an upgrade.
  static constexpr int32_t kArrayUpgradeAnswer = 2;
  // The events tab asks for this many records a page.
  static constexpr int32_t kEventsPageItems = 12;
  // The contribution limit alert writes max_con in units of this.
  static constexpr double kMaxConUnit = 100000000.0;

  GuildCtrl();
  ~GuildCtrl() override;

  // The model, made first and deleted last.
  std::unique_ptr<GuildData> data;

  GuildView* GetView() const { return view_.get(); }
  GuildFlagTipsView* GetFlagTipsView() const { return guild_flag_tips_.get(); }
  GuildCreateView* GetCreateView() const { return create_view_.get(); }
  GuildRecruitView* GetRecruitView() const { return recruit_view_.get(); }
  GuildActivityLeftView* GetActivityLeftView() const { return guild_activity_left_.get(); }
  GuildActivityResultView* GetActivityResultView() const { return guild_activity_result_.get(); }
  GuildActivityPDView* GetActivityPDView() const { return guild_activity_pd_.get(); }
  // The alerts made on first use (null before).
  Alert* GetInviteAlert() const { return invite_alert_.get(); }
  Alert* GetLeagueReqAlert() const { return league_req_alert_.get(); }
  Alert* GetCallAlert() const { return call_alert_.get(); }
  Alert* GetMaxConAlert() const { return max_con_alert_.get(); }

  // The war alert the guild list tab fills and opens to confirm a war declaration.
  Alert* GetWarAlert() const { return war_alert_.get(); }
  void OpenGuildFlagTips();
  // Asks for the guild list, then the depot list.
  static void GetAllGuildInfo();
  void CreateViewClose();
  // Closes the guild window.
  void OnGuildClose();
  // Opens the boss or the pao-dian side panel for the scene and the time, closes the other.
  void CheckActivityViewOpen();

  // ---- reminders ----
  // Red envelopes left.
  int GetRedRemindNum(const std::string& remind_name) const;
  // 0 while the guild window may not be shown; join requests, or whether the formation can rise.
  int GetRedRemindNum2(const std::string& remind_name) const;
  // 0 while the guild window may not be shown; open guild activities.
  int GetGuildActivityRed(const std::string& remind_name) const;

  // ---- HUD tips (after each queued message and again after each click) ----
  void CheckGuildApplyTip();
  void CheckGuildInviteTip();
  void CheckGuildLeagueTip();
  void CheckCallGuildMemberTip();
  void CheckRedEnvelopeTip();
  // A tip's click: the first record leaves its queue and its alert opens for it; nothing (and
  // the tip hidden) when the queue is empty.
  void OnClickGuildInviteTip();
  void OnClickGuildLeagueTip();
  void OnClickCallGuildMemberTip();
  void OpenMaxConAlert(int64_t max_con);
  // max_con / 100,000,000 in its shortest form ("2.5", "1", "0.25").
  static std::string MaxConText(int64_t max_con);

  // ---- requests (guild_ctrl_send.cpp); each fills its request and sends it, checking nothing ----
  static void CreateGuild(int32_t cost_type, const std::string& guild_name);
  static void SubmitJoinGuildReq(int64_t guild_id = 0);
  static void GetGuildDetailedInfo();
  static void GetGuildList();
  static void SetGuildAffiche(int32_t type, const std::string& content);
  static void GuildBidRank();
  static void UpgradeGuildReq();
  static void LeaveGuild();
  static void DeleteGuildReq();
  static void GuildDeclarationWar(int64_t guild_id);
  static void SetGuildRelationship(int32_t relationship, int64_t guild_id);
  static void GuildLeaguesAnswer(std::optional<int32_t> answer, int64_t guild_id, int64_t leader_role_id);
  static void GetGuildMemberList();
  static void GetJoinGuildReqInfo();
  // Followed at once by GetJoinGuildReqInfo.
  static void SentGuildAuditingResult(int64_t obj_id, int32_t result, int64_t role_id);
  static void GuildSetRecruit(int32_t result, int64_t need_power);
  static void SearchGuildQualifiedPlayer(const std::string& player_name);
  static void InviteJoinGuildReq(const std::string& role_name);
  static void GuildInviteAnswer(int32_t answer, int64_t guild_id, int64_t obj_id);
  // obj_id: the member's role_id.
  static void CallGuildMember(int32_t call_type, int64_t obj_id, const std::string& role_name);
  static void GuildCallAnswer(int32_t scene_id, int32_t x, int32_t y);
  static void GuildExpelMember(int64_t role_id);
  static void GuildPositionChange(int64_t role_id, int64_t position);
  static void GuildLeaderYield(int64_t role_id);
  static void GetGuildEvents(int32_t page_index);
  static void SentRedEnvelope(int64_t gold_num, int32_t num);
  static void RobRedEnvelope(int64_t red_id);
  static void GetGuildRedEnvelopeInfo();
  static void GetGuildStorageList();
  static void MoveToGuildStorageFromBag(int64_t item_guid);
  static void MoveToBagFromGuildStorage(int64_t item_guid, std::optional<int32_t> operator_type = std::nullopt);
  static void OnClearGuildStorage(int32_t level);
  static void CSGuildStorageClearReq(std::optional<int32_t> clear_id = std::nullopt);
  static void CSGuildStorageEquipRecycle(std::vector<int64_t> list = {});
  static void DelGuildStorageItem(int64_t item_guid);
  static void GetGuildStorageRecord();
  static void DonateGuildBankroll(std::optional<int64_t> donate_yb, std::optional<int64_t> donate_zs);
  static void GetGuildArray(std::optional<int32_t> n_type = std::nullopt,
                            std::optional<int32_t> n_index = std::nullopt);
  static void CSGuildBossReq(std::optional<int32_t> op_type = std::nullopt,
                             std::optional<int32_t> n_type = std::nullopt);
  static void CSGuildSpeechOpen(int32_t n_type);
  static void CSGuildSpeechClose(int32_t n_type);
  static void CSGuildSpeechEnter(int32_t n_type);
  static void CSGuildSpeechExit(int32_t n_type);

 private:
  void RegisterAllProtocals();
  // The two groups of server messages RegisterAllProtocals registers, in this order.
  void RegisterMemberProtocals();
  void RegisterActivityProtocals();
  void InitGuild();
  void OnSceneChangeComplete();
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value);
  Alert& MakeAlert(std::unique_ptr<Alert>& alert);

  // The handlers (guild_ctrl_msg.cpp), in the order they are registered.
  void OnGuildDetailedInfo(const SCGuildDetailedInfo& msg);
  void OnUpdateGuildInfo(const SCUpdateGuildInfo& msg);
  void OnCreateGuildResult(const SCCreateGuildResult& msg);
  void OnCurServerGuildList(const SCCurServerGuildList& msg);
  void OnGuildListUpdate(const SCGuildListUpdate& msg);
  void OnOnWarGuildList(const SCOnWarGuildList& msg);
  void OnGuildTitleResult(const SCGuildTitleResult& msg);
  void OnGEnterFubenReq(const SCGEnterFubenReq& msg);
  void OnGuildMemberList(const SCGuildMemberList& msg);
  void OnEditGuildMemberInfo(const SCEditGuildMemberInfo& msg);
  void OnGuildMemberInfoChange(const SCGuildMemberInfoChange& msg);
  void OnGuildPositionChange(const SCGuildPositionChange& msg);
  void OnFireSomeMemberResult(const SCFireSomeMemberResult& msg);
  void OnJoinGuildReqList(const SCJoinGuildReqList& msg);
  void OnFeedbackSomebodyReqJoinGuild(const SCFeedbackSomebodyReqJoinGuild& msg);
  void OnJoinHandleResult(const SCJoinHandleResult& msg);
  void OnQualifiedInvitePlayer(const SCQualifiedInvitePlayer& msg);
  void OnJoinGuildInvite(const SCJoinGuildInvite& msg);
  void OnGuildLeagueReq(const SCGuildLeagueReq& msg);
  void OnOpenCallGuildMember(const SCOpenCallGuildMember& msg);
  void OnGuildEventList(const SCGuildEventList& msg);
  void OnGuildRedEnvelopeInfo(const SCGuildRedEnvelopeInfo& msg);
  void OnRobGuildEnvelopeResult(const SCRobGuildEnvelopeResult& msg);
  void OnGuildRedLogSingle(const SCSentRedSingleLog& msg);
  void OnGuildRedLogAll(const SCSentRedAllLog& msg);
  void OnGuildStorageItem(const SCGuildStorageItem& msg);
  void OnMoveToGuildStorageFromBag(const SCMoveToGuildStorageFromBag& msg);
  void OnGetGuildStorageClear(const SCGetGuildStorageClear& msg);
  void OnGuildDonateVal(const SCGuildDonateVal& msg);
  void OnSCTodayMyDonateCount(const SCTodayMyDonateCount& msg);
  void OnGetGuildMaxCon(const SCGetGuildMaxCon& msg);
  void OnSCGuildArrayList(const SCGuildArrayList& msg);
  void OnSCGuildActivityInfo(const SCGuildActivityInfo& msg);
  void OnGuildBossCount(const SCGuildBossCount& msg);
  void OnSCGuildBossRankInfo(const SCGuildBossRankInfo& msg);
  void OnSCGuildBossChallengeInfo(const SCGuildBossChallengeInfo& msg);
  void OnSCGuildBossActState(const SCGuildBossActState& msg);
  void OnSCGuildPaoDianInfo(const SCGuildPaoDianInfo& msg);
  void OnSCGuildPaoDianState(const SCGuildPaoDianState& msg);
  void OnSCGuildSpeechResult(const SCGuildSpeechResult& msg);

  std::unique_ptr<GuildView> view_;
  std::unique_ptr<GuildFlagTipsView> guild_flag_tips_;
  std::unique_ptr<GuildCreateView> create_view_;
  std::unique_ptr<GuildRecruitView> recruit_view_;
  std::unique_ptr<GuildActivityLeftView> guild_activity_left_;
  std::unique_ptr<GuildActivityResultView> guild_activity_result_;
  std::unique_ptr<GuildActivityPDView> guild_activity_pd_;
  std::unique_ptr<Alert> war_alert_;
  std::unique_ptr<Alert> invite_alert_;
  std::unique_ptr<Alert> league_req_alert_;
  std::unique_ptr<Alert> call_alert_;
  std::unique_ptr<Alert> max_con_alert_;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event_;
  // "jumpFunc,GuildActivity" of the daily schedule (the guild carnival's join).
  ActivityData::JumpFuncRegistration guild_activity_jump_;
};
