#include "protocol/map_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(map_msg, SCDoorConfig, SCNpcConfig, SCMapBossInfo, CSCommonTelePort, CSMapBossInfoReq,
                CSWorldBossBackReq)
