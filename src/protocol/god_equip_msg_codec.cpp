// The codec of every god_equip_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/god_equip_msg.h"
#include "runtime/net/msg_codec.h"

GOD_EQUIP_MESSAGES(MSG_CODEC_INSTANTIATE)
