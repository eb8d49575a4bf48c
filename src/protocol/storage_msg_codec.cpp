// The codec of every storage_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/storage_msg.h"
#include "runtime/net/msg_codec.h"

STORAGE_MESSAGES(MSG_CODEC_INSTANTIATE)
