// The codec of every ghost_equipment_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/ghost_equipment_msg.h"
#include "runtime/net/msg_codec.h"

GHOST_EQUIPMENT_MESSAGES(MSG_CODEC_INSTANTIATE)
