#include "protocol/multi_guaji_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(multi_guaji_msg, CSMultiGuaJiReq, SCMultiGuaJiInfo)
