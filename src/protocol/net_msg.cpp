#include "protocol/net_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(net_msg, CSHeartBeat, SCServerTime, CSTestAllKinds, SCTestAllKinds)
