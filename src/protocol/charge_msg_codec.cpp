// The codec of every charge_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/charge_msg.h"
#include "runtime/net/msg_codec.h"

CHARGE_MESSAGES(MSG_CODEC_INSTANTIATE)
