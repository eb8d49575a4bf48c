/*
 * Registers a named-field encoder for each page kind listed in OT_ENTRY_KINDS.
 */
#include "protocol/ot_entries.h"

#include <string>

#include "protocol/record_encoder.h"
#include "runtime/net/msg_codec.h"

void RegisterOtEntryEncoders() {
// Kinds 1 and 9 share OtLoginEntry but register separately, under "1" and "9".
#define OT_ENTRY_ENCODER(kind, T) raw_record::RegisterEncoder(std::to_string(kind), &EncodeRecordFields<T>);
  OT_ENTRY_KINDS(OT_ENTRY_ENCODER)
#undef OT_ENTRY_ENCODER
}
