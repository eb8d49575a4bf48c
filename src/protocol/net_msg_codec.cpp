// The codec of every net_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/net_msg.h"
#include "runtime/net/msg_codec.h"

NET_MESSAGES(MSG_CODEC_INSTANTIATE)
