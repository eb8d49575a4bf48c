// The codec of part 2 of the guild_msg.h messages, compiled here once (see base/msg_codec_decl.h).
#include "protocol/guild_msg.h"
#include "runtime/net/msg_codec.h"

GUILD_MESSAGES_2(MSG_CODEC_INSTANTIATE)
