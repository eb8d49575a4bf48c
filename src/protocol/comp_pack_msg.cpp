#include "protocol/comp_pack_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(comp_pack_msg, CSCompPackGetAward, SCCompPackGetAwardRet)
