// The codec of every map_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/map_msg.h"
#include "runtime/net/msg_codec.h"

MAP_MESSAGES(MSG_CODEC_INSTANTIATE)
