#include "protocol/ot_entries.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/raw_record.h"
#include "runtime/net/msg_codec.h"

namespace {
template <class Entry>
bool EncodeEntry(const nlohmann::json& fields, std::string& bytes, std::string& error) {
  Entry e;
  try {
    refl::FromJson(fields, e);
  } catch (const std::exception& ex) {
    error = ex.what();
    return false;
  }
  bytes.clear();
  netcodec::EncodeBody(e, bytes);
  return true;
}
}  // namespace

void RegisterOtEntryEncoders() {
#define OT_ENTRY_ENCODER(kind, T) raw_record::RegisterEncoder(std::to_string(kind), &EncodeEntry<T>);
  OT_ENTRY_KINDS(OT_ENTRY_ENCODER)
#undef OT_ENTRY_ENCODER
}
