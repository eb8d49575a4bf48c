#include "protocol/boss_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(boss_msg, SCGetBossRewardResponse, CSGetBossRewardAwardReq, SCWorldBossInfo, SCShenShouBossInfo,
                SCCrossBossInfo, SCZhuanShengBossInfo, CSShenShouBossReq, CSZhuanShengBossReq, CSWildBossReq,
                CSPersonalBossReq, CSShanHaiBossReq, CSWorldBossReq, CSTreasureBossReq, CSCrossBossReq,
                CSHistoryBossReq, SCPersonalBossInfo, SCWildBossBossCountInfo, SCPersonalBossRefreshInfo,
                SCPersonalBossFirstEnterInfo, SCShanHaiBossCountInfo, SCShanHaiBossInfo, SCShanHaiBossKillRecord,
                SCTreasureBossInfo, SCTreasureBossKillRecord, SCFuBenBossReward, SCQunXiongBossInfo,
                SCHistoryBossInfo, SCBossFirstKillInfo, SCBossFirstBurstInfo, CSKillBossActivityReq)
