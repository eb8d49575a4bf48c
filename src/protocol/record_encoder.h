#pragma once
// The named-field encoder of a record type (base/raw_record.h): the JSON fields read into the
// record with the JSON form, then written with the message codec. Included by the files that
// register a family's encoders.
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/raw_record.h"
#include "runtime/net/msg_codec.h"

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
