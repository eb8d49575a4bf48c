// The codec of every bright_firework_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/bright_firework_msg.h"
#include "runtime/net/msg_codec.h"

BRIGHT_FIREWORK_MESSAGES(MSG_CODEC_INSTANTIATE)
