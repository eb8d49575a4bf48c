// The codec of every boss_illustrated_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/boss_illustrated_msg.h"
#include "runtime/net/msg_codec.h"

BOSS_ILLUSTRATED_MESSAGES(MSG_CODEC_INSTANTIATE)
