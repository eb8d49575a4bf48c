// The codec of every hund_red_activity_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/hund_red_activity_msg.h"
#include "runtime/net/msg_codec.h"

HUND_RED_ACTIVITY_MESSAGES(MSG_CODEC_INSTANTIATE)
