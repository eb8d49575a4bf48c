/*
 * Registers the mail messages; MailItemInfo and MailRewardItem travel only inside them.
 */
#include "protocol/mail_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(mail_msg, MAIL_MESSAGES)
