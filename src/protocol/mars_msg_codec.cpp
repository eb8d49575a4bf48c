// The codec of every mars_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/mars_msg.h"
#include "runtime/net/msg_codec.h"

MARS_MESSAGES(MSG_CODEC_INSTANTIATE)
