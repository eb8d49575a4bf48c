// The codec of every myth_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/myth_msg.h"
#include "runtime/net/msg_codec.h"

MYTH_MESSAGES(MSG_CODEC_INSTANTIATE)
