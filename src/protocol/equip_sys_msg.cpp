#include "protocol/equip_sys_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(equip_sys_msg, CSEquipPosStrong, CSEquipAdvanceInfoReq, CSJueXingEquip, CSMoHuaEquip,
                CSEquipGMAttachSoul, SCEquipstrengthenInfo, SCEquipstrengthenResult, SCEquipPosStrongSendAppear,
                SCComposeResult, SCEquipAdvanceInfo, SCEquipAdvanceResult, SCEquipJueXingInfo, SCEquipMoHuaInfo,
                SCEquipStrongSuit, SCGMAttachSoulInfo, CSComposeEquipGem, SCComposeEquipResult)
