// The codec of every four_inages_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/four_inages_msg.h"
#include "runtime/net/msg_codec.h"

FOUR_INAGES_MESSAGES(MSG_CODEC_INSTANTIATE)
