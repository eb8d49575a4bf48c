#include "protocol/guild_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(guild_msg,
                CSGuildHelpReq, SCGuildHelpInfo, CSCreateGuildReq, CSSubmitJoinGuildReq, CSGetGuildDetailedInfoReq,
                CSGetGuildList, CSSetGuildAffiche, CSGuildBidRank, CSUpgradeGuild, CSLeaveGuild, CSDeleteGuildReq,
                CSGuildDeclarationWar, CSSetGuildRelationship, CSGuildLeaguesAnswer, CSGetGuildMemberList,
                CSJoinGuildReqInfo, CSGuildAuditingResult, CSSetJoinHandle, CSSearchGuildQualifiedPlayer,
                CSInviteJoinGuildReq, CSGuildInviteAnswer, CSCallGuildMember, CSGuildCallAnswer, CSGuildExpelMember,
                CSGuildPositionChange, CSGuildLeaderYield, CSGetGuildEvents, CSSentRedEnvelope, CSRobRedEnvelope,
                CSGetGuildRedEnvelopeInfo, CSGetGuildStorageList, CSMoveToGuildStorageFromBag,
                CSMoveToBagFromGuildStorage, CSClearGuildStorage, CSGuildStorageClearReq,
                CSGuildStorageEquipRecycle, CSDelGuildStorageItem, CSGetGuildStorageRecord, CSDonateGuildBankroll,
                CSGetGuildArray, CSGuildBossReq, CSGuildSpeechOpen, CSGuildSpeechClose, CSGuildSpeechEnter,
                CSGuildSpeechExit, SCGuildDetailedInfo, SCUpdateGuildInfo, SCCreateGuildResult,
                SCCurServerGuildList, SCGuildListUpdate, SCOnWarGuildList, SCGuildTitleResult, SCGEnterFubenReq,
                SCGuildMemberList, SCEditGuildMemberInfo, SCGuildMemberInfoChange, SCGuildPositionChange,
                SCFireSomeMemberResult, SCJoinGuildReqList, SCFeedbackSomebodyReqJoinGuild, SCJoinHandleResult,
                SCQualifiedInvitePlayer, SCJoinGuildInvite, SCGuildLeagueReq, SCOpenCallGuildMember,
                SCGuildEventList, SCGuildRedEnvelopeInfo, SCRobGuildEnvelopeResult, SCSentRedSingleLog,
                SCSentRedAllLog, SCGuildStorageItem, SCMoveToGuildStorageFromBag, SCGetGuildStorageClear,
                SCGuildDonateVal, SCTodayMyDonateCount, SCGetGuildMaxCon, SCGuildArrayList, SCGuildActivityInfo,
                SCGuildBossCount, SCGuildBossRankInfo, SCGuildBossChallengeInfo, SCGuildBossActState,
                SCGuildPaoDianInfo, SCGuildPaoDianState, SCGuildSpeechResult)
