// The codec of every lucky_turntable_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/lucky_turntable_msg.h"
#include "runtime/net/msg_codec.h"

LUCKY_TURNTABLE_MESSAGES(MSG_CODEC_INSTANTIATE)
