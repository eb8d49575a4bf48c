// GuildCtrl's server messages of membership, the guild list, members, join requests,
// invitations and member calls (registered first, from RegisterAllProtocals).
#include "base/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_ctrl_msg_notify.h"
#include "game/guild/guild_view.h"
#include "game/setting/setting_data.h"
#include "protocol/guild_msg.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

using guild_msg_notify::FlushKey;
using guild_msg_notify::FlushTabs;
using guild_msg_notify::Recount;

// Binds the membership messages to handlers that keep the shared model, data, in step with the
// server. Messages that carry data are stored and the tabs showing it are flushed; bare change
// notices, such as those for the guild record, the guild list and an answered join request, only
// send a request, and the reply comes back through another handler here. Invitations, alliance
// requests and member calls are added to the model and then raised as tips.
void GuildCtrl::RegisterMemberProtocals() {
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
}

// ---- membership, guild record and guild list ----

void GuildCtrl::OnGuildDetailedInfo(const SCGuildDetailedInfo& msg) {
  data->SetGuildInfo(msg.info, msg.is_join_guild);
  // The guild record feeds four tabs, so all of them are flushed in one call; a new tab that reads
  // the record needs its index added here.
  FlushTabs({TabIndex::guild_info, TabIndex::guild_build, TabIndex::guild_storage, TabIndex::guild_join_req_list});
}

// Carries nothing that is used here. It asks for the whole record again, and OnGuildDetailedInfo
// then does the write and the redraw.
void GuildCtrl::OnUpdateGuildInfo(const SCUpdateGuildInfo&) { GetGuildDetailedInfo(); }

void GuildCtrl::OnCreateGuildResult(const SCCreateGuildResult&) {}

// The guild list arrives in pages, and each page is handed to the model with its index and the
// page total.
void GuildCtrl::OnCurServerGuildList(const SCCurServerGuildList& msg) {
  data->SetGuildList(msg.apply_cd, msg.cur_page_index, msg.max_page_num, msg.list);
  // Redraws only on the last page, so the windows do not show a half-filled list. With
  // max_page_num 3, pages 1 and 2 are stored silently and page 3 flushes both tabs.
  if (msg.cur_page_index == msg.max_page_num) FlushTabs({TabIndex::guild_join_list, TabIndex::guild_list});
}

void GuildCtrl::OnGuildListUpdate(const SCGuildListUpdate&) { GetGuildList(); }

// Flushes only guild_list, whereas a completed paged list also flushes guild_join_list.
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

// The same edit can touch the member list and the join requests on screen, so both tabs are
// flushed whatever opt_type says.
void GuildCtrl::OnEditGuildMemberInfo(const SCEditGuildMemberInfo& msg) {
  data->ChangeGuildMemberList(msg.opt_type, msg.data);
  FlushTabs({TabIndex::guild_member, TabIndex::guild_join_req_list});
}

void GuildCtrl::OnGuildMemberInfoChange(const SCGuildMemberInfoChange& msg) {
  data->FlushGuildMemberInfo(msg.role_id, msg.is_online, msg.level, msg.contribution, msg.position);
  FlushTabs({TabIndex::guild_member});
}

// Narrower than OnGuildMemberInfoChange: it passes only the position, so the member's online
// state, level and contribution are not part of this update.
void GuildCtrl::OnGuildPositionChange(const SCGuildPositionChange& msg) {
  data->FlushGuildMemberPosition(msg.role_id, msg.position);
  FlushTabs({TabIndex::guild_member});
}

void GuildCtrl::OnFireSomeMemberResult(const SCFireSomeMemberResult& msg) {
  // role_id is optional; without it there is nobody to remove, and it must not be dereferenced
  // below.
  if (!msg.role_id) return;
  // The removal keeps the order; the list without the player and the invite list are rebuilt
  // and the change is fired, so an expelled member is no longer offered anywhere.
  if (data->RemoveGuildMember(*msg.role_id)) FlushTabs({TabIndex::guild_member});
}

// Every signal of pending requests hangs on this list: the tab, the tip, the window's tab
// reminders and the global reminder. All four follow the write, so they work from the same list.
void GuildCtrl::OnJoinGuildReqList(const SCJoinGuildReqList& msg) {
  data->SetJoinReqList(msg.join_req_list);
  FlushTabs({TabIndex::guild_join_req_list});
  CheckGuildApplyTip();
  view_->FlushTabRemind();
  Recount(RemindName::GuilJoinReqList);
}

// Requests the list again instead of editing it. SentGuildAuditingResult also does so right after
// sending a decision, so one decision can lead to two list requests.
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
  // Refusal needs a definite true. With no settings object, or with a checkbox state that has no
  // value, value_or(false) lets the invitation through. A refused one is dropped here without
  // storing it, raising a tip or sending an answer.
  if (settings && settings->GetCheckBoxState(CHECK_BOX_TYPE::REFUSE_GUILD_INVITE).value_or(false)) return;
  // Filled by position: obj_id sits second here, where the alliance record in OnGuildLeagueReq has
  // role_id. Both are ids, so a mix-up could compile unnoticed.
  data->AddGuildInvite({msg.guild_id, msg.obj_id, msg.guild_name, msg.role_name, msg.cur_member_num,
                        msg.guild_total_num});
  CheckGuildInviteTip();
}

// Unlike a guild invitation, an alliance request is not filtered by the refuse setting.
void GuildCtrl::OnGuildLeagueReq(const SCGuildLeagueReq& msg) {
  data->AddGuildLeague({msg.guild_id, msg.role_id, msg.guild_name, msg.role_name, msg.cur_member_num,
                        msg.max_member_num});
  CheckGuildLeagueTip();
}

void GuildCtrl::OnOpenCallGuildMember(const SCOpenCallGuildMember& msg) {
  // Keeps scene_id, x and y with the call; these are the same three values that GuildCallAnswer
  // takes.
  data->AddCallGuildMember({msg.call_type, msg.role_name, msg.scene_id, msg.scene_name, msg.x, msg.y});
  CheckCallGuildMemberTip();
}
