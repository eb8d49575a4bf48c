#include "protocol/achieve_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(achieve_msg, SCAchieveInfo, SCFinishOneAchieve, SCAchieveFinishEventtRigger, SCAchieveRewardResult,
                SCAchieveBadgeList, SCExperimentPassInfo, SCExperimentInfo, CSAchieveInfoReq, CSAchieveRewardReq,
                CSAchieveBadgeInfoReq, CSAchieveUpgradeMedal, CSExperimentReq)
