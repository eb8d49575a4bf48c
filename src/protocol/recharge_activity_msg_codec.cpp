// The codec of every recharge_activity_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/recharge_activity_msg.h"
#include "runtime/net/msg_codec.h"

RECHARGE_ACTIVITY_MESSAGES(MSG_CODEC_INSTANTIATE)
