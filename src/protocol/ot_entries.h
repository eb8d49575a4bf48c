#pragma once
// The server entries of the operation activities: the record of one sub-activity inside a host
// view's Info message (`tData` [act type]), one FIELDS struct per page kind that reads one,
// shared by the client and the devserver. The Info message carries each entry as its bytes
// (RawRecord); the client decodes them into the entry type of the tab's page kind, and the
// devserver writes them from named fields ({"kind": <page kind id>, "fields": {...}} in a
// scenario or /dev/send) through the encoders this header's list registers.
//
// An entry type lists its wire fields with FIELDS and only ever appends to them. It also has
// `std::optional<int32_t> nGear` outside FIELDS: the client writes the Info message's gear into
// the entries of the geared act types (the kinds table refuses an entry type without it).
//
// OT_ENTRY_KINDS lists (page kind id, entry type) once; the client's kinds table takes a kind's
// entry type from it (OtEntryOf), so the two sides never disagree on a kind's shape. Kinds
// without a line have no entry type yet: their records carry the framework's fields only.
#include <cstdint>
#include <optional>
#include <string>

#include "base/fields.h"

// (kind id, entry type) of every kind with an entry type; a kind's entry type adds its line.
#define OT_ENTRY_KINDS(X)

// The entry type of a page kind; void for a kind without one.
template <int Kind>
struct OtEntryOf {
  using type = void;
};
#define OT_ENTRY_OF(kind, T) \
  template <>                \
  struct OtEntryOf<kind> {   \
    using type = T;          \
  };
OT_ENTRY_KINDS(OT_ENTRY_OF)
#undef OT_ENTRY_OF

// Registers the named-field encoder of every listed kind under its id's decimal text (see
// base/raw_record.h); the message registry calls it with the operation messages.
void RegisterOtEntryEncoders();
