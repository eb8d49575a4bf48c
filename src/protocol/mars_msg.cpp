#include "protocol/mars_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(mars_msg, SCMarsList, SCMarsUpdate, CSSetMarsState, CSMarsOperate, CSMarsSkillUse,
                CSTakeOnRideEquip)
