// The codec of every camp_flag_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/camp_flag_msg.h"
#include "runtime/net/msg_codec.h"

CAMP_FLAG_MESSAGES(MSG_CODEC_INSTANTIATE)
