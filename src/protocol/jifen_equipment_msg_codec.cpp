// The codec of every jifen_equipment_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/jifen_equipment_msg.h"
#include "runtime/net/msg_codec.h"

JIFEN_EQUIPMENT_MESSAGES(MSG_CODEC_INSTANTIATE)
