/*
 * Registers the preview state and the reward claim; their codec is instantiated in a separate
 * source.
 */
#include "protocol/func_open_preview_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(func_open_preview_msg, FUNC_OPEN_PREVIEW_MESSAGES)
