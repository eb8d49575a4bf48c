// The codec of every bubble_point_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/bubble_point_msg.h"
#include "runtime/net/msg_codec.h"

BUBBLE_POINT_MESSAGES(MSG_CODEC_INSTANTIATE)
