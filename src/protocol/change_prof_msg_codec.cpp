// The codec of every change_prof_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/change_prof_msg.h"
#include "runtime/net/msg_codec.h"

CHANGE_PROF_MESSAGES(MSG_CODEC_INSTANTIATE)
