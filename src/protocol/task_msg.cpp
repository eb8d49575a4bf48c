/*
 * Registers the task, NPC talk, party and power tower messages.
 */
#include "protocol/task_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(task_msg, TASK_MESSAGES)
