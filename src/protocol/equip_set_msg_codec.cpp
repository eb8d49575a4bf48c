// The codec of every equip_set_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/equip_set_msg.h"
#include "runtime/net/msg_codec.h"

EQUIP_SET_MESSAGES(MSG_CODEC_INSTANTIATE)
