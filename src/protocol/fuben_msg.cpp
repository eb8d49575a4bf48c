#include "protocol/fuben_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(fuben_msg, CSExpFbReq, CSEnterTaskFubenReq, CSAncientCreatorBattleReq, CSFubenStoryOperReq,
                SCBattleBossInfo, SCCreatorBattleHuiChengType, CSGEnterFubenReq, CSGuildTreasureReq,
                CSGuildDefenseReq)
