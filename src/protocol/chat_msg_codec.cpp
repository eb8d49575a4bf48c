// The codec of every chat_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/chat_msg.h"
#include "runtime/net/msg_codec.h"

CHAT_MESSAGES(MSG_CODEC_INSTANTIATE)
