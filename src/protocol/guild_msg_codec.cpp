// The codec of part 1 of the guild_msg.h messages, compiled here once (see base/msg_codec_decl.h).
#include "protocol/guild_msg.h"
#include "runtime/net/msg_codec.h"

GUILD_MESSAGES_1(MSG_CODEC_INSTANTIATE)
