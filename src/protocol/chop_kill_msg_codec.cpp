// The codec of every chop_kill_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/chop_kill_msg.h"
#include "runtime/net/msg_codec.h"

CHOP_KILL_MESSAGES(MSG_CODEC_INSTANTIATE)
