#include "protocol/recycle_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(recycle_msg, CSEquipRecycle, CSReqSetAutoRecycleData, CSRecycleSettingInfo,
                SCRecycleSettingInfo, SCRecycleTaskInfo)
