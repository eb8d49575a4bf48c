// The codec of every wraithstone_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/wraithstone_msg.h"
#include "runtime/net/msg_codec.h"

WRAITHSTONE_MESSAGES(MSG_CODEC_INSTANTIATE)
