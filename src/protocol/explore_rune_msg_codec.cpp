// The codec of every explore_rune_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/explore_rune_msg.h"
#include "runtime/net/msg_codec.h"

EXPLORE_RUNE_MESSAGES(MSG_CODEC_INSTANTIATE)
