// The codec of every best_fall_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/best_fall_msg.h"
#include "runtime/net/msg_codec.h"

BEST_FALL_MESSAGES(MSG_CODEC_INSTANTIATE)
