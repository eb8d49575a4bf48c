// The codec of every god_domain_temporal_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/god_domain_temporal_msg.h"
#include "runtime/net/msg_codec.h"

GOD_DOMAIN_TEMPORAL_MESSAGES(MSG_CODEC_INSTANTIATE)
