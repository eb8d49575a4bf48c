#include "protocol/charge_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(charge_msg, SCHeavenGoodGiftInfo, CSRefreshHeavenGoodGift)
