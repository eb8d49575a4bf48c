#include "protocol/fuben_rank_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_rank_msg, CSFactionBattleList, CSGetXLHJRankInfo, CSShengYuRankingReq,
                CSReqFkcRank, CSTianYuLordsReq, SCWorldBossHurtInfo, SCFactionBattleList,
                SCXLHJRankList, SCShengYuRanking, SCGuildSpeedRankInfo, SCGuildtreasureInfo,
                SCGuildDefenseInfo, SCCreatorBattleRankInfo, SCFkcRankInfo, SCTianYuLordsRankInfo)
