// The codec of every exchange_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/exchange_msg.h"
#include "runtime/net/msg_codec.h"

EXCHANGE_MESSAGES(MSG_CODEC_INSTANTIATE)
