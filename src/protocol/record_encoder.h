#pragma once
// The named-field encoder of a record type (base/raw_record.h): the JSON fields read into the
// record with the JSON form, then written with the message codec. Included by the source files
// that register a family's encoders (the operation and festival sub-records), which include the
// codec itself (runtime/net/msg_codec.h) for the record types they instantiate it with.
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/msg_codec_decl.h"
#include "base/raw_record.h"

template <class Record>
bool EncodeRecordFields(const nlohmann::json& fields, std::string& bytes, std::string& error) {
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
