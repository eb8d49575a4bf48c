/*
 * Registers the messages SCENE_MESSAGES_2 lists; scene_msg_codec_2.cpp compiles their codec.
 */
#include "protocol/scene_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(scene_msg_2, SCENE_MESSAGES_2)
