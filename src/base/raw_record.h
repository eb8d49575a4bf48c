#pragma once
// RawRecord: a message member that holds the MessagePack bytes of one value as they came, to be
// decoded later into a type that the message itself cannot name. An activity's info message
// carries one entry per sub-activity, and which record type an entry is depends on a page
// configuration loaded at run time; the positional arrays carry no tag, so the message keeps each
// entry whole and the feature decodes it with the same codec and limits once it knows the type.
//
// The codec (runtime/net/msg_codec.h) copies one whole value out of the body, checked against the
// body's unpack limits, and writes the bytes back unchanged. The JSON form (base/fields_json.h)
// is {"raw_hex": "<hex of the bytes>"}; a JSON reader also takes {"kind": K, "fields": {...}},
// which the encoder registered for kind K (a number or a text) turns into the bytes, so that
// development scenarios write records by their field names.
#include <string>

#include <nlohmann/json_fwd.hpp>

struct RawRecord {
  std::string bytes;  // one MessagePack value
  friend bool operator==(const RawRecord&, const RawRecord&) = default;
};

namespace raw_record {
// Writes the bytes of a record of its kind from named fields; false with `error` naming the field.
using Encoder = bool (*)(const nlohmann::json& fields, std::string& bytes, std::string& error);
// Registers the encoder of kind `kind` (a kind id's decimal text, or a kind's name). A second
// encoder of the same kind is refused with a log line naming the kind; false then.
bool RegisterEncoder(const std::string& kind, Encoder encoder);
// Null when no encoder is registered for the kind.
Encoder FindEncoder(const std::string& kind);

// The bytes as lowercase hex, and back (false for an odd length or a character that is not hex).
std::string ToHex(const std::string& bytes);
bool FromHex(const std::string& hex, std::string& bytes);
}  // namespace raw_record
