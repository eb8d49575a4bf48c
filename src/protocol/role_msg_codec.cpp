// The codec of every role_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/role_msg.h"
#include "runtime/net/msg_codec.h"

ROLE_MESSAGES(MSG_CODEC_INSTANTIATE)
