#include "protocol/cool_chat_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(cool_chat_msg, CSCoolChatReq, CSLoginEffectReq, SCCoolChatInfo, SCLoginEffectInfo,
                SCLoginOtherEffectInfo)
