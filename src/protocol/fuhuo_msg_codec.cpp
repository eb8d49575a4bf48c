// The codec of every fuhuo_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/fuhuo_msg.h"
#include "runtime/net/msg_codec.h"

FUHUO_MESSAGES(MSG_CODEC_INSTANTIATE)
