// The codec of every comp_pack_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/comp_pack_msg.h"
#include "runtime/net/msg_codec.h"

COMP_PACK_MESSAGES(MSG_CODEC_INSTANTIATE)
