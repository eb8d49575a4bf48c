// The codec of every recycle_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/recycle_msg.h"
#include "runtime/net/msg_codec.h"

RECYCLE_MESSAGES(MSG_CODEC_INSTANTIATE)
