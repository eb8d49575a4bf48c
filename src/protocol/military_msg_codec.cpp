// The codec of every military_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/military_msg.h"
#include "runtime/net/msg_codec.h"

MILITARY_MESSAGES(MSG_CODEC_INSTANTIATE)
