// The codec of every login_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/login_msg.h"
#include "runtime/net/msg_codec.h"

LOGIN_MESSAGES(MSG_CODEC_INSTANTIATE)
