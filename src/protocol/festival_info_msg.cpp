#include "protocol/festival_info_msg.h"
#include "runtime/net/msg_registration.h"

// The first part of the messages, and the encoders that write their Info messages' records from
// named fields.
namespace protocol {
void RegisterMessages_festival_info_msg(MsgRegistry& registry);
}
void protocol::RegisterMessages_festival_info_msg(MsgRegistry& registry) {
  FESTIVAL_INFO_MESSAGES_1(CLIENT_MESSAGE_ADD)
  RegisterFestivalRecordEncoders();
}
