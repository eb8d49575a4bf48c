// The codec of every golden_body_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/golden_body_msg.h"
#include "runtime/net/msg_codec.h"

GOLDEN_BODY_MESSAGES(MSG_CODEC_INSTANTIATE)
