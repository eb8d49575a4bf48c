#include "protocol/mail_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(mail_msg, CSMailOpt, CSGetMail, CSGetAllMail, CSDeleteMail, SCMailInfo, SCAddOneMail,
                SCDeleteMail, SCGetMainItem)
