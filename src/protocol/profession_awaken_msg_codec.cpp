// The codec of every profession_awaken_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/profession_awaken_msg.h"
#include "runtime/net/msg_codec.h"

PROFESSION_AWAKEN_MESSAGES(MSG_CODEC_INSTANTIATE)
