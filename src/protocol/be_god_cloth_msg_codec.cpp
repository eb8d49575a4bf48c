// The codec of every be_god_cloth_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/be_god_cloth_msg.h"
#include "runtime/net/msg_codec.h"

BE_GOD_CLOTH_MESSAGES(MSG_CODEC_INSTANTIATE)
