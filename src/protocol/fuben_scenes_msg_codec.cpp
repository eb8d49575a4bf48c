// The codec of every fuben_scenes_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/msg_codec.h"

FUBEN_SCENES_MESSAGES(MSG_CODEC_INSTANTIATE)
