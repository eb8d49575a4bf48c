// The codec of every yue_ling_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/yue_ling_msg.h"
#include "runtime/net/msg_codec.h"

YUE_LING_MESSAGES(MSG_CODEC_INSTANTIATE)
