// The codec of every cross_boss_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/cross_boss_msg.h"
#include "runtime/net/msg_codec.h"

CROSS_BOSS_MESSAGES(MSG_CODEC_INSTANTIATE)
