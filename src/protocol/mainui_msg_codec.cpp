// The codec of every mainui_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/mainui_msg.h"
#include "runtime/net/msg_codec.h"

MAINUI_MESSAGES(MSG_CODEC_INSTANTIATE)
