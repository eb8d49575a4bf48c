// The codec of every merge_server_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/merge_server_msg.h"
#include "runtime/net/msg_codec.h"

MERGE_SERVER_MESSAGES(MSG_CODEC_INSTANTIATE)
