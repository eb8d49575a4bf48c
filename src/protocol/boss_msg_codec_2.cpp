// The codec of part 2 of the boss_msg.h messages, compiled here once (see base/msg_codec_decl.h).
#include "protocol/boss_msg.h"
#include "runtime/net/msg_codec.h"

BOSS_MESSAGES_2(MSG_CODEC_INSTANTIATE)
