// The codec of part 2 of the scene_msg.h messages, compiled here once (see base/msg_codec_decl.h).
#include "protocol/scene_msg.h"
#include "runtime/net/msg_codec.h"

SCENE_MESSAGES_2(MSG_CODEC_INSTANTIATE)
