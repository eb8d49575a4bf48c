// The codec of every setting_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/setting_msg.h"
#include "runtime/net/msg_codec.h"

SETTING_MESSAGES(MSG_CODEC_INSTANTIATE)
