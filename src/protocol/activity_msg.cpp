#include "protocol/activity_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(activity_msg, SCActivityCallBack, SCLegendRoadInfo, CSReqLegendRoad, SCParticipateActivity, SCRefreActivityData,
                 SCExitActivity, SCMoveToEsCarNear, SCQuitEscortResultPost, CSExitActivity, CSQuitEscortReq,
                 CSContinueEscortReq)
