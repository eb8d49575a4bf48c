// The codec of every artifact_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/artifact_msg.h"
#include "runtime/net/msg_codec.h"

ARTIFACT_MESSAGES(MSG_CODEC_INSTANTIATE)
