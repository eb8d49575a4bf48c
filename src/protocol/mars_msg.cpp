#include "protocol/mars_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(mars_msg, SCMarsList, SCMarsUpdate, SCMarsLllusionOpInfo, SCMarsPromptBox, SCHolyBeastData,
                SCMarsLiveStoneLevel, SCMarsLiveStoneStoneShop, SCMarsZhanlingAttr, SCMarsSkillCdTime,
                SCUseFightGodItem, CSGetMarsList, CSSetMarsState, CSMarsOperate, CSMarsLianTiOperate,
                CSMarsLllusionOperate, CSHolyBeastSysReq, CSWarriorSpiritOperate, CSMarsZhanlingAttr,
                CSMarsSkillUse)
