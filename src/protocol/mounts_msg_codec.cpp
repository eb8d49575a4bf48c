// The codec of every mounts_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/mounts_msg.h"
#include "runtime/net/msg_codec.h"

MOUNTS_MESSAGES(MSG_CODEC_INSTANTIATE)
