/*
 * Registers a named-field encoder for each listed festival page kind.
 */
#include "protocol/festival_records.h"

#include "protocol/record_encoder.h"
#include "runtime/net/msg_codec.h"

void RegisterFestivalRecordEncoders() {
// The key is the kind's name, so kinds may share a record type: Marble gives "Marble" with
// EncodeRecordFields<FestivalWheelRecord>.
#define FESTIVAL_RECORD_ENCODER(name, T) raw_record::RegisterEncoder(#name, &EncodeRecordFields<T>);
  FESTIVAL_RECORD_KINDS(FESTIVAL_RECORD_ENCODER)
#undef FESTIVAL_RECORD_ENCODER
}
