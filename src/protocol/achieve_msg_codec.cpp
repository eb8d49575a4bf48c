// The codec of every achieve_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/achieve_msg.h"
#include "runtime/net/msg_codec.h"

ACHIEVE_MESSAGES(MSG_CODEC_INSTANTIATE)
