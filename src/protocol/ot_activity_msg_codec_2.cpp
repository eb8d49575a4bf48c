// The codec of the second part of the ot_activity_msg.h messages, compiled here once (see
// base/msg_codec_decl.h).
#include "protocol/ot_activity_msg.h"
#include "runtime/net/msg_codec.h"

OT_ACTIVITY_MESSAGES_2(MSG_CODEC_INSTANTIATE)
