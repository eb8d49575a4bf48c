#include "protocol/cool_chat_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(cool_chat_msg, CSCoolChatReq, CSLoginEffectReq, SCCoolChatInfo, SCLoginEffectInfo,
                SCLoginOtherEffectInfo)
