// The codec of every treasure_evaluation_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/treasure_evaluation_msg.h"
#include "runtime/net/msg_codec.h"

TREASURE_EVALUATION_MESSAGES(MSG_CODEC_INSTANTIATE)
