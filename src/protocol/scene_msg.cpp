/*
 * Registers the first part of the scene messages, CSObjMove through SCChongFeng.
 */
#include "protocol/scene_msg.h"
#include "runtime/net/msg_registration.h"

// A message added to SCENE_MESSAGES_2 is not registered by this line.
CLIENT_MESSAGES(scene_msg, SCENE_MESSAGES_1)
