#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(fuben_scenes_msg, CSExpFbReq, CSAncientCreatorBattleReq, CSFubenStoryOperReq,
                SCBattleBossInfo, SCCreatorBattleHuiChengType, CSGuildTreasureReq,
                CSGuildDefenseReq, CSExitTszc, CSTafangStartReq, CSShowMarsStory,
                CSWityWarPlotFubenReq, CSSendTreasureLand, CSReqFengmoTaOp, CSBuyExepFuBenReq,
                CSMountEquipFbRollingDice, CSGuardFuBenBuyCount, CSWingGodFubenCardReq,
                CSReqBabyHomeOperate, SCWityWarPlotInfo, SCSendTreasureLand, SCGetFengMoTaInfo,
                SCTreasureFbInfo, SCShowMarsStory, SCGuardFuBenInfo, SCRideFuBenInfo, SCWingGodInfo,
                SCStoryIndexInfo, SCMergeAttackGuide)
