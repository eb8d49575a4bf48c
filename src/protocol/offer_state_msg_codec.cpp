// The codec of every offer_state_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/offer_state_msg.h"
#include "runtime/net/msg_codec.h"

OFFER_STATE_MESSAGES(MSG_CODEC_INSTANTIATE)
