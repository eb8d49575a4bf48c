#include "protocol/role_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(role_msg, SCMainRoleInfo, SCMainRoleAttr)
