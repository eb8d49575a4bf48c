// The codec of every bag_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/bag_msg.h"
#include "runtime/net/msg_codec.h"

BAG_MESSAGES(MSG_CODEC_INSTANTIATE)
