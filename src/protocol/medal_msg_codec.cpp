// The codec of every medal_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/medal_msg.h"
#include "runtime/net/msg_codec.h"

MEDAL_MESSAGES(MSG_CODEC_INSTANTIATE)
