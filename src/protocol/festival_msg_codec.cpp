// The codec of every festival_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/festival_msg.h"
#include "runtime/net/msg_codec.h"

FESTIVAL_MESSAGES(MSG_CODEC_INSTANTIATE)
