#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_registration.h"

// The first part of the messages, and the encoders that write their Info messages' entries from
// named fields.
namespace protocol {
void RegisterMessages_ot_activity_msg(MsgRegistry& registry);
}
void protocol::RegisterMessages_ot_activity_msg(MsgRegistry& registry) {
  OT_ACTIVITY_MESSAGES_1(CLIENT_MESSAGE_ADD)
  RegisterOtEntryEncoders();
}
