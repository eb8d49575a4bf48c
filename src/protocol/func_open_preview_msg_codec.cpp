// The codec of every func_open_preview_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/func_open_preview_msg.h"
#include "runtime/net/msg_codec.h"

FUNC_OPEN_PREVIEW_MESSAGES(MSG_CODEC_INSTANTIATE)
