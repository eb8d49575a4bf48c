// The codec of every lilian_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/lilian_msg.h"
#include "runtime/net/msg_codec.h"

LILIAN_MESSAGES(MSG_CODEC_INSTANTIATE)
