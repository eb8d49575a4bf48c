// The codec of every holy_clothes_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/holy_clothes_msg.h"
#include "runtime/net/msg_codec.h"

HOLY_CLOTHES_MESSAGES(MSG_CODEC_INSTANTIATE)
