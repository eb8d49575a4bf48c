// The codec of every browse_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/browse_msg.h"
#include "runtime/net/msg_codec.h"

BROWSE_MESSAGES(MSG_CODEC_INSTANTIATE)
