// The codec of part 1 of the equipment_msg.h messages, compiled here once (see base/msg_codec_decl.h).
#include "protocol/equipment_msg.h"
#include "runtime/net/msg_codec.h"

EQUIPMENT_MESSAGES_1(MSG_CODEC_INSTANTIATE)
