// The codec of every hua_shen_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/hua_shen_msg.h"
#include "runtime/net/msg_codec.h"

HUA_SHEN_MESSAGES(MSG_CODEC_INSTANTIATE)
