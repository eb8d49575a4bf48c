// The codec of every gift_pack_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/gift_pack_msg.h"
#include "runtime/net/msg_codec.h"

GIFT_PACK_MESSAGES(MSG_CODEC_INSTANTIATE)
