// The codec of every task_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/task_msg.h"
#include "runtime/net/msg_codec.h"

TASK_MESSAGES(MSG_CODEC_INSTANTIATE)
