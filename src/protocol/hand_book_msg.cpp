/*
 * Registers the card book's request and level push; a message added to HAND_BOOK_MESSAGES needs no
 * edit here.
 */
#include "protocol/hand_book_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(hand_book_msg, HAND_BOOK_MESSAGES)
