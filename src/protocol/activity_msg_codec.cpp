// The codec of every activity_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/activity_msg.h"
#include "runtime/net/msg_codec.h"

ACTIVITY_MESSAGES(MSG_CODEC_INSTANTIATE)
