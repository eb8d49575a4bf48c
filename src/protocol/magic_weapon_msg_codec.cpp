// The codec of every magic_weapon_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/magic_weapon_msg.h"
#include "runtime/net/msg_codec.h"

MAGIC_WEAPON_MESSAGES(MSG_CODEC_INSTANTIATE)
