#include "protocol/login_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(login_msg, CSLoginReq, CSCreateAccountReq, CSRoleListReq, CSLoginRoleReq, CSCreateRoleReq,
                CSDelRoleReq, SCLoginFailAck, SCRoleListAck, SCCreateRoleAck, SCDelRoleAck,
                SCDisconnectServerNotice, SCTransmitBegin)
