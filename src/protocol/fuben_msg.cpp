#include "protocol/fuben_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_msg, CSEnterTaskFubenReq, CSGEnterFubenReq, CSExitFubenAsk,
                CSDrawFubenAwardAsk, CSRecMaterialFubenReward, CSFastCompleteFuBenReq,
                CSCommonTimesRewardReq, CSFubenResultReq, CSGetFubenEnterInfo,
                CSComLeftViewOnClkBtn, CSMyTeamFubenInfoAsk, CSTeamFubenKickOutAsk,
                CSExitTeamFubenAsk, SCEnterFubenInit, SCFubenMonsterNum, SCFuBenEnterTimers,
                SCFastCompleteFuBenRet, SCForceCloseCommonLeftViewRet, SCFuBenEnterInfo,
                SCFuBenExit, SCIntoMaterialFBDataInfo, SCFuBenKillMonsterInfo, SCKillMonsterNum,
                SCCommonLeftViewInfo, SCAutomaticFightingRet, SCFubenCountTime, SCMyTeamFuBenInfo,
                CSBraveMakingBreakthroughReq, SCStrengthFbResult, SCMountEquipFbDiceInfo,
                SCYuanshuBattleInfo, SCBabyHomeInfo)
