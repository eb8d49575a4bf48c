/*
 * Registers the HUD's messages, requests and server messages alike, from one list.
 */
#include "protocol/mainui_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(mainui_msg, MAINUI_MESSAGES)
