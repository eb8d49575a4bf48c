#include "protocol/boss_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(boss_msg, SCGetBossRewardResponse, SCWorldBossInfo, SCShenShouBossInfo,
                SCCrossBossInfo, SCZhuanShengBossInfo, CSShenShouBossReq, CSZhuanShengBossReq)
