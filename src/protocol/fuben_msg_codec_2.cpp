// The codec of part 2 of the fuben_msg.h messages, compiled here once (see base/msg_codec_decl.h).
#include "protocol/fuben_msg.h"
#include "runtime/net/msg_codec.h"

FUBEN_MESSAGES_2(MSG_CODEC_INSTANTIATE)
