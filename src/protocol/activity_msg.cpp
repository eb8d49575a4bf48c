#include "protocol/activity_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(activity_msg, SCActivityCallBack)
