#include "protocol/lantern_msg.h"

#include "protocol/record_encoder.h"
#include "runtime/net/msg_registration.h"

void RegisterLanternRecordEncoders() {
#define LANTERN_RECORD_ENCODER(T) raw_record::RegisterEncoder(#T, &EncodeRecordFields<T>);
  LANTERN_RECORD_KINDS(LANTERN_RECORD_ENCODER)
#undef LANTERN_RECORD_ENCODER
}

// The messages, and the encoders that write the Info's records from named fields.
namespace protocol {
void RegisterMessages_lantern_msg(MsgRegistry& registry);
}
void protocol::RegisterMessages_lantern_msg(MsgRegistry& registry) {
  LANTERN_MESSAGES(CLIENT_MESSAGE_ADD)
  RegisterLanternRecordEncoders();
}
