// The codec of every hand_book_msg.h message, compiled here once (see base/msg_codec_decl.h).
#include "protocol/hand_book_msg.h"
#include "runtime/net/msg_codec.h"

HAND_BOOK_MESSAGES(MSG_CODEC_INSTANTIATE)
