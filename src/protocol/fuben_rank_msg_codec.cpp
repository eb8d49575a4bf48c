// The codec of every fuben_rank_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/fuben_rank_msg.h"
#include "runtime/net/msg_codec.h"

FUBEN_RANK_MESSAGES(MSG_CODEC_INSTANTIATE)
