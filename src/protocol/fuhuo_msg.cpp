#include "protocol/fuhuo_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(fuhuo_msg, SCFuhuoAck, SCPlaceReliveConsumeDouble, CSFuhuoReq)
