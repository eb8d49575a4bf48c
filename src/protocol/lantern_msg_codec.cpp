// The codec of every lantern_msg.h message and lantern record, compiled here once (see base/msg_codec_decl.h).
#include "protocol/lantern_msg.h"
#include "runtime/net/msg_codec.h"

LANTERN_MESSAGES(MSG_CODEC_INSTANTIATE)
LANTERN_RECORD_KINDS(MSG_CODEC_INSTANTIATE)
