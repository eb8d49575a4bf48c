// The codec of every mail_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/mail_msg.h"
#include "runtime/net/msg_codec.h"

MAIL_MESSAGES(MSG_CODEC_INSTANTIATE)
