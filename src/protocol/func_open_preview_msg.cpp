#include "protocol/func_open_preview_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(func_open_preview_msg, SCFuncOpenAward, CSFuncOpenAwardReq)
