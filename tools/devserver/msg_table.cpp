/*
 * Binds the message lookups to the registry that protocol::Messages() returns.
 */
#include "msg_table.h"

MsgTable::MsgTable() : registry_(protocol::Messages()) {}
