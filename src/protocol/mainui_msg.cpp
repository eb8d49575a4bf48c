#include "protocol/mainui_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(mainui_msg, SCPKModeChange, SCOpenOnHookGuide, SCEquipReliveRingCd, SCUseTreasureMap,
                SCDailyRecord, SCWabao, CSSetPKMode, CSRideMountReq, CSDailyRecordReq, CSCancelDoubleRide,
                CSWabaofly, SCGetShowExpEffect)
