// The codec of every ling_long_explore_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/ling_long_explore_msg.h"
#include "runtime/net/msg_codec.h"

LING_LONG_EXPLORE_MESSAGES(MSG_CODEC_INSTANTIATE)
