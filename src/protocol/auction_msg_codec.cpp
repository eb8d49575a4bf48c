// The codec of every auction_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/auction_msg.h"
#include "runtime/net/msg_codec.h"

AUCTION_MESSAGES(MSG_CODEC_INSTANTIATE)
