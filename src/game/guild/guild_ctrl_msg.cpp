// GuildCtrl's server messages: each handler writes the model first and only then notifies (tab
// flushes, reminders, tips, panels, requests), so every redraw sees the new state.
#include "base/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/setting/setting_data.h"
#include "protocol/guild_msg.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// One flush of the guild window for these tabs, key "all".
void FlushTabs(const std::vector<int>& tabs) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Guild, tabs);
}
void FlushKey(int index, const std::string& key, const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Guild, index, key, value);
}
void Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

}  // namespace

void GuildCtrl::RegisterAllProtocals() {
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&GuildCtrl::OnGuildDetailedInfo);
  RegisterProtocol(&GuildCtrl::OnUpdateGuildInfo);
  RegisterProtocol(&GuildCtrl::OnCreateGuildResult);
  RegisterProtocol(&GuildCtrl::OnCurServerGuildList);
  RegisterProtocol(&GuildCtrl::OnGuildListUpdate);
  RegisterProtocol(&GuildCtrl::OnOnWarGuildList);
  RegisterProtocol(&GuildCtrl::OnGuildTitleResult);
  RegisterProtocol(&GuildCtrl::OnGEnterFubenReq);
  RegisterProtocol(&GuildCtrl::OnGuildMemberList);
  RegisterProtocol(&GuildCtrl::OnEditGuildMemberInfo);
  RegisterProtocol(&GuildCtrl::OnGuildMemberInfoChange);
  RegisterProtocol(&GuildCtrl::OnGuildPositionChange);
  RegisterProtocol(&GuildCtrl::OnFireSomeMemberResult);
  RegisterProtocol(&GuildCtrl::OnJoinGuildReqList);
  RegisterProtocol(&GuildCtrl::OnFeedbackSomebodyReqJoinGuild);
  RegisterProtocol(&GuildCtrl::OnJoinHandleResult);
  RegisterProtocol(&GuildCtrl::OnQualifiedInvitePlayer);
  RegisterProtocol(&GuildCtrl::OnJoinGuildInvite);
  RegisterProtocol(&GuildCtrl::OnGuildLeagueReq);
  RegisterProtocol(&GuildCtrl::OnOpenCallGuildMember);
  RegisterProtocol(&GuildCtrl::OnGuildEventList);
  RegisterProtocol(&GuildCtrl::OnGuildRedEnvelopeInfo);
  RegisterProtocol(&GuildCtrl::OnRobGuildEnvelopeResult);
  RegisterProtocol(&GuildCtrl::OnGuildRedLogSingle);
  RegisterProtocol(&GuildCtrl::OnGuildRedLogAll);
  RegisterProtocol(&GuildCtrl::OnGuildStorageItem);
  RegisterProtocol(&GuildCtrl::OnMoveToGuildStorageFromBag);
  RegisterProtocol(&GuildCtrl::OnGetGuildStorageClear);
  RegisterProtocol(&GuildCtrl::OnGuildDonateVal);
  RegisterProtocol(&GuildCtrl::OnSCTodayMyDonateCount);
  RegisterProtocol(&GuildCtrl::OnGetGuildMaxCon);
  RegisterProtocol(&GuildCtrl::OnSCGuildArrayList);
  RegisterProtocol(&GuildCtrl::OnSCGuildActivityInfo);
  RegisterProtocol(&GuildCtrl::OnGuildBossCount);
  RegisterProtocol(&GuildCtrl::OnSCGuildBossRankInfo);
  RegisterProtocol(&GuildCtrl::OnSCGuildBossChallengeInfo);
  RegisterProtocol(&GuildCtrl::OnSCGuildBossActState);
  RegisterProtocol(&GuildCtrl::OnSCGuildPaoDianInfo);
  RegisterProtocol(&GuildCtrl::OnSCGuildPaoDianState);
  RegisterProtocol(&GuildCtrl::OnSCGuildSpeechResult);
  RegisterProtocol<CSCreateGuildReq>();
  RegisterProtocol<CSSubmitJoinGuildReq>();
  RegisterProtocol<CSGetGuildDetailedInfoReq>();
  RegisterProtocol<CSGetGuildList>();
  RegisterProtocol<CSSetGuildAffiche>();
  RegisterProtocol<CSGuildBidRank>();
  RegisterProtocol<CSUpgradeGuild>();
  RegisterProtocol<CSLeaveGuild>();
  RegisterProtocol<CSDeleteGuildReq>();
  RegisterProtocol<CSGuildDeclarationWar>();
  RegisterProtocol<CSSetGuildRelationship>();
  RegisterProtocol<CSGuildLeaguesAnswer>();
  RegisterProtocol<CSGetGuildMemberList>();
  RegisterProtocol<CSJoinGuildReqInfo>();
  RegisterProtocol<CSGuildAuditingResult>();
  RegisterProtocol<CSSetJoinHandle>();
  RegisterProtocol<CSSearchGuildQualifiedPlayer>();
  RegisterProtocol<CSInviteJoinGuildReq>();
  RegisterProtocol<CSGuildInviteAnswer>();
  RegisterProtocol<CSCallGuildMember>();
  RegisterProtocol<CSGuildCallAnswer>();
  RegisterProtocol<CSGuildExpelMember>();
  RegisterProtocol<CSGuildPositionChange>();
  RegisterProtocol<CSGuildLeaderYield>();
  RegisterProtocol<CSGetGuildEvents>();
  RegisterProtocol<CSSentRedEnvelope>();
  RegisterProtocol<CSRobRedEnvelope>();
  RegisterProtocol<CSGetGuildRedEnvelopeInfo>();
  RegisterProtocol<CSGetGuildStorageList>();
  RegisterProtocol<CSMoveToGuildStorageFromBag>();
  RegisterProtocol<CSMoveToBagFromGuildStorage>();
  RegisterProtocol<CSClearGuildStorage>();
  RegisterProtocol<::CSGuildStorageClearReq>();
  RegisterProtocol<::CSGuildStorageEquipRecycle>();
  RegisterProtocol<CSDelGuildStorageItem>();
  RegisterProtocol<CSGetGuildStorageRecord>();
  RegisterProtocol<CSDonateGuildBankroll>();
  RegisterProtocol<CSGetGuildArray>();
  RegisterProtocol<::CSGuildBossReq>();
  RegisterProtocol<::CSGuildSpeechOpen>();
  RegisterProtocol<::CSGuildSpeechClose>();
  RegisterProtocol<::CSGuildSpeechEnter>();
  RegisterProtocol<::CSGuildSpeechExit>();
}

// ---- membership, guild record and guild list ----

void GuildCtrl::OnGuildDetailedInfo(const SCGuildDetailedInfo& msg) {
  data->SetGuildInfo(msg.info, msg.is_join_guild);
  FlushTabs({TabIndex::guild_info, TabIndex::guild_build, TabIndex::guild_storage, TabIndex::guild_join_req_list});
}

void GuildCtrl::OnUpdateGuildInfo(const SCUpdateGuildInfo&) { GetGuildDetailedInfo(); }

void GuildCtrl::OnCreateGuildResult(const SCCreateGuildResult&) {}

void GuildCtrl::OnCurServerGuildList(const SCCurServerGuildList& msg) {
  data->SetGuildList(msg.apply_cd, msg.cur_page_index, msg.max_page_num, msg.list);
  if (msg.cur_page_index == msg.max_page_num) FlushTabs({TabIndex::guild_join_list, TabIndex::guild_list});
}

void GuildCtrl::OnGuildListUpdate(const SCGuildListUpdate&) { GetGuildList(); }

void GuildCtrl::OnOnWarGuildList(const SCOnWarGuildList& msg) {
  data->UpdateGuildList(msg.on_war_list);
  FlushTabs({TabIndex::guild_list});
}

void GuildCtrl::OnGuildTitleResult(const SCGuildTitleResult&) {}

void GuildCtrl::OnGEnterFubenReq(const SCGEnterFubenReq&) { OnGuildClose(); }

// ---- members, join requests, recruiting and search ----

void GuildCtrl::OnGuildMemberList(const SCGuildMemberList& msg) {
  data->SetGuildMemberList(msg.list);
  FlushTabs({TabIndex::guild_member});
}

void GuildCtrl::OnEditGuildMemberInfo(const SCEditGuildMemberInfo& msg) {
  data->ChangeGuildMemberList(msg.opt_type, msg.data);
  FlushTabs({TabIndex::guild_member, TabIndex::guild_join_req_list});
}

void GuildCtrl::OnGuildMemberInfoChange(const SCGuildMemberInfoChange& msg) {
  data->FlushGuildMemberInfo(msg.role_id, msg.is_online, msg.level, msg.contribution, msg.position);
  FlushTabs({TabIndex::guild_member});
}

void GuildCtrl::OnGuildPositionChange(const SCGuildPositionChange& msg) {
  data->FlushGuildMemberPosition(msg.role_id, msg.position);
  FlushTabs({TabIndex::guild_member});
}

void GuildCtrl::OnFireSomeMemberResult(const SCFireSomeMemberResult& msg) {
  if (!msg.role_id) return;
  // The removal keeps the order; the list without the player and the invite list are rebuilt
  // and the change is fired, so an expelled member is no longer offered anywhere.
  if (data->RemoveGuildMember(*msg.role_id)) FlushTabs({TabIndex::guild_member});
}

void GuildCtrl::OnJoinGuildReqList(const SCJoinGuildReqList& msg) {
  data->SetJoinReqList(msg.join_req_list);
  FlushTabs({TabIndex::guild_join_req_list});
  CheckGuildApplyTip();
  view_->FlushTabRemind();
  Recount(RemindName::GuilJoinReqList);
}

void GuildCtrl::OnFeedbackSomebodyReqJoinGuild(const SCFeedbackSomebodyReqJoinGuild&) { GetJoinGuildReqInfo(); }

void GuildCtrl::OnJoinHandleResult(const SCJoinHandleResult& msg) {
  data->SetRecruit(msg.result, msg.need_power);
  FlushTabs({TabIndex::guild_join_req_list});
}

void GuildCtrl::OnQualifiedInvitePlayer(const SCQualifiedInvitePlayer& msg) {
  data->SetSearchMemberList(msg.player_list);
  FlushTabs({TabIndex::guild_add_member});
}

// ---- invitations, alliance requests and member calls ----

void GuildCtrl::OnJoinGuildInvite(const SCJoinGuildInvite& msg) {
  const SettingData* settings = SettingData::Instance;
  if (settings && settings->GetCheckBoxState(CHECK_BOX_TYPE::REFUSE_GUILD_INVITE).value_or(false)) return;
  data->AddGuildInvite({msg.guild_id, msg.obj_id, msg.guild_name, msg.role_name, msg.cur_member_num,
                        msg.guild_total_num});
  CheckGuildInviteTip();
}

void GuildCtrl::OnGuildLeagueReq(const SCGuildLeagueReq& msg) {
  data->AddGuildLeague({msg.guild_id, msg.role_id, msg.guild_name, msg.role_name, msg.cur_member_num,
                        msg.max_member_num});
  CheckGuildLeagueTip();
}

void GuildCtrl::OnOpenCallGuildMember(const SCOpenCallGuildMember& msg) {
  data->AddCallGuildMember({msg.call_type, msg.role_name, msg.scene_id, msg.scene_name, msg.x, msg.y});
  CheckCallGuildMemberTip();
}

// ---- event log and red envelopes ----

void GuildCtrl::OnGuildEventList(const SCGuildEventList& msg) {
  data->SetEventsList(msg.record_list, msg.page_index);
  FlushTabs({TabIndex::guild_events});
}

void GuildCtrl::OnGuildRedEnvelopeInfo(const SCGuildRedEnvelopeInfo& msg) {
  data->SetRedEnvelopeInfo({msg.id, msg.left_num, msg.over_time, msg.sender_name});
  FlushTabs({TabIndex::guild_rob_red_envelope});
  Recount(RemindName::GuildRed);
  CheckRedEnvelopeTip();
}

void GuildCtrl::OnRobGuildEnvelopeResult(const SCRobGuildEnvelopeResult& msg) {
  if (msg.result != 1) return;
  FlushKey(0, "red_envolope_suc");
  GetGuildRedEnvelopeInfo();
}

void GuildCtrl::OnGuildRedLogSingle(const SCSentRedSingleLog& msg) {
  data->AddRedLog(msg.log);
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

void GuildCtrl::OnGuildRedLogAll(const SCSentRedAllLog& msg) {
  data->SetEnvelopeRecordList(msg.red_log_list);
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

// ---- depot, donation and formation ----

void GuildCtrl::OnGuildStorageItem(const SCGuildStorageItem& msg) {
  std::vector<ItemPtr> items;
  items.reserve(msg.item_list.size());
  for (const MsgItemRecord& m : msg.item_list)
    items.push_back(std::make_shared<const ItemRecord>(ItemRecordFromMsg(m)));
  data->SetGuildStorageList(std::move(items));
  FlushTabs({TabIndex::guild_storage});
  GetGuildArray(1);
}

void GuildCtrl::OnMoveToGuildStorageFromBag(const SCMoveToGuildStorageFromBag&) { GetGuildStorageList(); }

void GuildCtrl::OnGetGuildStorageClear(const SCGetGuildStorageClear& msg) {
  data->SetClearId(msg.clear_id);
  FlushTabs({TabIndex::guild_storage});
}

void GuildCtrl::OnGuildDonateVal(const SCGuildDonateVal&) {}

void GuildCtrl::OnSCTodayMyDonateCount(const SCTodayMyDonateCount& msg) {
  data->SetTodayDonateVal(msg.today_donate_val);
  data->today_donate_jb = msg.today_donate_jb;
  data->today_donate_zs = msg.today_donate_zs;
  data->SetGuildGxDataList();
}

void GuildCtrl::OnGetGuildMaxCon(const SCGetGuildMaxCon& msg) { OpenMaxConAlert(msg.max_con); }

void GuildCtrl::OnSCGuildArrayList(const SCGuildArrayList& msg) {
  data->SetGuildArrayData(msg.guild_array_level_list, msg.guild_con);
  if (msg.type == kArrayUpgradeAnswer)
    FlushKey(0, "array_upgrade");
  else
    Recount(RemindName::GuildArray);
  FlushTabs({TabIndex::guild_array});
}

// ---- guild activities, guild boss and pao-dian ----

void GuildCtrl::OnSCGuildActivityInfo(const SCGuildActivityInfo& msg) {
  data->SetGuildActivityData(msg.activity_list);
  Recount(RemindName::GuildActivity);
}

void GuildCtrl::OnGuildBossCount(const SCGuildBossCount& msg) {
  data->SetGuildBossFuBenCount(msg.boss_count);
  FlushKey(TabIndex::guild_activity, "all", ViewValue::List({"OnGuildBossCount"}));
}

void GuildCtrl::OnSCGuildBossRankInfo(const SCGuildBossRankInfo& msg) {
  data->SetGuildActivityRankInfo(msg);
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Guild)) FlushTabs({TabIndex::guild_activity});
  if (guild_activity_left_->IsOpen()) guild_activity_left_->RefreshView(msg.nType);
}

void GuildCtrl::OnSCGuildBossChallengeInfo(const SCGuildBossChallengeInfo& msg) {
  data->SetGuildBossChallengeInfo(msg);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildActivityResultView);
}

void GuildCtrl::OnSCGuildBossActState(const SCGuildBossActState& msg) {
  data->SetGuildBossActState(msg.nRestTime);
  CheckActivityViewOpen();
}

void GuildCtrl::OnSCGuildPaoDianInfo(const SCGuildPaoDianInfo& msg) {
  data->SetGuildPaoDianInfo(msg.addValue, msg.addCoin);
  if (guild_activity_pd_->IsOpen()) guild_activity_pd_->RefreshView();
  if (Scene::Instance)
    if (SceneObj* role = Scene::Instance->GetMainRole()) role->PlayLevelPaoDianEffect(ResPath::GetMainui("txt_bhpd"));
}

void GuildCtrl::OnSCGuildPaoDianState(const SCGuildPaoDianState& msg) {
  data->SetGuildPaoDianState(msg.nRestTime);
  CheckActivityViewOpen();
}

// ---- guild voice channel ----

void GuildCtrl::OnSCGuildSpeechResult(const SCGuildSpeechResult& msg) {
  data->SetSpeechData(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
}
