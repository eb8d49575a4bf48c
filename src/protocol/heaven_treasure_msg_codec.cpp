// The codec of every heaven_treasure_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/heaven_treasure_msg.h"
#include "runtime/net/msg_codec.h"

HEAVEN_TREASURE_MESSAGES(MSG_CODEC_INSTANTIATE)
