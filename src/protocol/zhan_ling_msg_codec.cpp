// The codec of every zhan_ling_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/zhan_ling_msg.h"
#include "runtime/net/msg_codec.h"

ZHAN_LING_MESSAGES(MSG_CODEC_INSTANTIATE)
