// The codec of every equip_sys_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/equip_sys_msg.h"
#include "runtime/net/msg_codec.h"

EQUIP_SYS_MESSAGES(MSG_CODEC_INSTANTIATE)
