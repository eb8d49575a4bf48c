// The codec of every shop_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/shop_msg.h"
#include "runtime/net/msg_codec.h"

SHOP_MESSAGES(MSG_CODEC_INSTANTIATE)
