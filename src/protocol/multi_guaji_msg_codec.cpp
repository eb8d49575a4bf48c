// The codec of every multi_guaji_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/multi_guaji_msg.h"
#include "runtime/net/msg_codec.h"

MULTI_GUAJI_MESSAGES(MSG_CODEC_INSTANTIATE)
