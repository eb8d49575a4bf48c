#include "protocol/fuben_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(fuben_msg, CSExpFbReq, CSEnterTaskFubenReq, CSAncientCreatorBattleReq,
                CSFubenStoryOperReq, SCBattleBossInfo, SCCreatorBattleHuiChengType, CSGEnterFubenReq,
                CSGuildTreasureReq, CSGuildDefenseReq, CSExitFubenAsk, CSExitTszc,
                CSDrawFubenAwardAsk, CSRecMaterialFubenReward, CSFastCompleteFuBenReq,
                CSCommonTimesRewardReq, CSFubenResultReq, CSGetFubenEnterInfo, CSComLeftViewOnClkBtn,
                CSTafangStartReq, CSShowMarsStory, CSWityWarPlotFubenReq, CSFactionBattleList,
                CSGetXLHJRankInfo, CSSendTreasureLand, CSShengYuRankingReq, CSReqFkcRank,
                CSReqFengmoTaOp, CSBuyExepFuBenReq, CSMountEquipFbRollingDice, CSGuardFuBenBuyCount,
                CSWingGodFubenCardReq, CSTianYuLordsReq, CSReqBabyHomeOperate, CSMyTeamFubenInfoAsk,
                CSTeamFubenKickOutAsk, CSExitTeamFubenAsk, SCEnterFubenInit, SCFubenMonsterNum,
                SCFuBenEnterTimers, SCFastCompleteFuBenRet, SCForceCloseCommonLeftViewRet,
                SCFuBenEnterInfo, SCFuBenExit, SCIntoMaterialFBDataInfo, SCFuBenKillMonsterInfo,
                SCKillMonsterNum, SCCommonLeftViewInfo, SCWorldBossHurtInfo, SCFactionBattleList,
                SCXLHJRankList, SCShengYuRanking, SCAutomaticFightingRet, SCWityWarPlotInfo,
                SCSendTreasureLand, SCGetFengMoTaInfo, SCTreasureFbInfo, SCShowMarsStory,
                SCGuildSpeedRankInfo, SCGuildtreasureInfo, SCGuildDefenseInfo, SCGuardFuBenInfo,
                SCRideFuBenInfo, SCWingGodInfo, SCCreatorBattleRankInfo, SCStoryIndexInfo,
                SCFkcRankInfo, SCFubenCountTime, SCTianYuLordsRankInfo, SCMergeAttackGuide,
                SCMyTeamFuBenInfo)
