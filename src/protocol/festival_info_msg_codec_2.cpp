// The codec of part 2 of the festival_info_msg.h messages, compiled here once (see
// base/msg_codec_decl.h).
#include "protocol/festival_info_msg.h"
#include "runtime/net/msg_codec.h"

FESTIVAL_INFO_MESSAGES_2(MSG_CODEC_INSTANTIATE)
