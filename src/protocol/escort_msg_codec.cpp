// The codec of every escort_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/escort_msg.h"
#include "runtime/net/msg_codec.h"

ESCORT_MESSAGES(MSG_CODEC_INSTANTIATE)
