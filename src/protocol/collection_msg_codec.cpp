// The codec of every collection_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/collection_msg.h"
#include "runtime/net/msg_codec.h"

COLLECTION_MESSAGES(MSG_CODEC_INSTANTIATE)
