// The codec of every cool_chat_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/cool_chat_msg.h"
#include "runtime/net/msg_codec.h"

COOL_CHAT_MESSAGES(MSG_CODEC_INSTANTIATE)
