// The codec of every invest_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/invest_msg.h"
#include "runtime/net/msg_codec.h"

INVEST_MESSAGES(MSG_CODEC_INSTANTIATE)
