/*
 * Registers the artifact and three-kingdoms treasure messages for the client.
 */
#include "protocol/artifact_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(artifact_msg, ARTIFACT_MESSAGES)
