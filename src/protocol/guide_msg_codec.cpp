// The codec of every guide_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/guide_msg.h"
#include "runtime/net/msg_codec.h"

GUIDE_MESSAGES(MSG_CODEC_INSTANTIATE)
