// GuildCtrl's message table: the server messages it handles, in two groups
// (guild_ctrl_msg_members.cpp: membership, members, invitations; guild_ctrl_msg_activity.cpp:
// event log, red envelopes, depot, activities, voice), then the requests it sends, in that
// registration order. Each handler writes the model first and only then notifies (tab flushes,
// reminders, tips, panels, requests), so every redraw sees the new state.
#include "game/guild/guild_ctrl.h"
#include "protocol/guild_msg.h"

void GuildCtrl::RegisterAllProtocals() {
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterMemberProtocals();
  RegisterActivityProtocals();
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
