#include "protocol/festival_records.h"

#include <exception>

#include "base/fields_json.h"
#include "runtime/net/msg_codec.h"

namespace {
template <class Record>
bool EncodeRecord(const nlohmann::json& fields, std::string& bytes, std::string& error) {
  Record r;
  try {
    refl::FromJson(fields, r);
  } catch (const std::exception& ex) {
    error = ex.what();
    return false;
  }
  bytes.clear();
  netcodec::EncodeBody(r, bytes);
  return true;
}
}  // namespace

void RegisterFestivalRecordEncoders() {
#define FESTIVAL_RECORD_ENCODER(name, T) raw_record::RegisterEncoder(#name, &EncodeRecord<T>);
  FESTIVAL_RECORD_KINDS(FESTIVAL_RECORD_ENCODER)
#undef FESTIVAL_RECORD_ENCODER
}
