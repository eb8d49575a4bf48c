#include "protocol/ot_activity_msg.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/msg_registration.h"

namespace {

// The carnival extras' state of an op from named fields ({"nInfo": [...]}): op 1 whole numbers,
// op 2 {killFlag, awardFlag} records.
template <class List>
bool EncodeCelGiftInfo(const nlohmann::json& fields, std::string& bytes, std::string& error) {
  List list;
  try {
    refl::FromJson(fields.at("nInfo"), list);
  } catch (const std::exception& ex) {
    error = ex.what();
    return false;
  }
  bytes.clear();
  netcodec::EncodeBody(list, bytes);
  return true;
}

}  // namespace

// The first part of the messages, and the encoders that write their Info messages' entries and
// the carnival extras' states from named fields.
namespace protocol {
void RegisterMessages_ot_activity_msg(MsgRegistry& registry);
}
void protocol::RegisterMessages_ot_activity_msg(MsgRegistry& registry) {
  OT_ACTIVITY_MESSAGES_1(CLIENT_MESSAGE_ADD)
  RegisterOtEntryEncoders();
  raw_record::RegisterEncoder("OSCelGift1", &EncodeCelGiftInfo<OtCelGiftGears>);
  raw_record::RegisterEncoder("OSCelGift2", &EncodeCelGiftInfo<OtCelFirstKills>);
}
