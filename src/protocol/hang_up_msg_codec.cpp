// The codec of every hang_up_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/hang_up_msg.h"
#include "runtime/net/msg_codec.h"

HANG_UP_MESSAGES(MSG_CODEC_INSTANTIATE)
