#pragma once
// Message bodies on the wire: MessagePack in array form, one element per FIELDS member in
// order. Fields are only ever appended to a message, so:
//   - a body with fewer elements than the struct has fields decodes; the missing trailing
//     fields keep their defaults (an older peer);
//   - a body with more elements decodes; the extra ones are ignored (a newer peer).
// Supported members: bool, integers of every width (a value outside the member's range is an
// error, never a silent wrap), float/double (integers are accepted too), std::string,
// std::vector of any of these, std::map with integer or text keys, nested FIELDS records
// (also in array form), and std::optional of any of these (nil on the wire when absent). A body is read with limits on text, list and map sizes and on nesting
// depth, so a hostile length cannot make us allocate without bound.
//
// LooseValue (base/loose_value.h) is the member for a value the peer sends as a number or a
// text, whichever it has: it packs as the MessagePack value it holds (nil, an integer, a
// float64, a str) and unpacks from nil, any integer format within the signed 64-bit range, a
// float32/64 and a str or bin; a boolean, list or map in its place is a field of the wrong kind
// and fails the message like any other. A list of them (LooseList) and a map keyed by text
// (LooseMap) are ordinary lists and maps, under the same size and depth limits.
//
// NumberOrList (base/number_or_list.h) packs as the integer or the array of integers it holds
// and unpacks by the kind that arrives: an integer gives the number, an array of integers the
// list (under the list limit); nil, a text or an array holding anything but integers fails the
// message naming the field.
//
// RawRecord (base/raw_record.h) packs as the bytes it holds, unchanged, and unpacks as a copy of
// the bytes of one whole value, checked against the body's limits like the rest of the body
// (sizes, and nesting counted from the body's top); DecodeRecord later reads them into a type.
//
// Decoding reads the bytes straight into the message, with no tree of values in between, so a
// message decoded again into the same object keeps the memory of its texts and lists and
// allocates nothing. msgpack-cxx does the packing; its headers stay in msg_codec.cpp.
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/container_traits.h"
#include "base/msg_codec_decl.h"
#include "base/fields.h"
#include "base/loose_value.h"
#include "base/number_or_list.h"
#include "base/raw_record.h"

// The reads a record's fields make most are inlined where the record names them, when optimising:
// without optimisation (the sanitized build) each stays one function, shared by every record.
#if defined(__OPTIMIZE__)
#define NETCODEC_INLINE [[gnu::always_inline]]
#else
#define NETCODEC_INLINE
#endif

namespace netcodec {

// Appends MessagePack to a text buffer.
class Packer {
 public:
  explicit Packer(std::string& out) : out_(out) {}
  void Bool(bool v);
  void Int(int64_t v);
  void Uint(uint64_t v);
  void Float(float v);
  void Double(double v);
  void Str(std::string_view v);
  void Array(uint32_t n);
  void Map(uint32_t n);
  void Nil();
  // Bytes that are already MessagePack (a RawRecord's).
  void Raw(std::string_view bytes) { out_.append(bytes); }

 private:
  std::string& out_;
};

// Decode failures collect the path of the field that did not fit, innermost first.
struct DecodeError {
  std::vector<std::string> path;
  std::string what;
  std::string Describe() const;
};

// ---- reading the bytes ----
// What a value is, by its header (a signed format holding a value >= 0 counts as PosInt).
enum class WireKind : uint8_t { Nil, Bool, PosInt, NegInt, Float, Str, Bin, Array, Map, Ext };
const char* KindName(WireKind k);

// Why the bytes are not one MessagePack value within the limits; the first problem in byte
// order wins, so the reason does not depend on which fields the reader wanted.
enum class Broken : uint8_t { None, Truncated, BadByte, StrSize, BinSize, ExtSize, ArraySize, MapSize, Depth };
std::string BrokenReason(Broken b);

// One value's header, read by WireIn::Head.
struct WireHead {
  WireKind kind = WireKind::Nil;
  uint32_t size = 0;  // bytes of a Str / Bin / Ext, elements of an Array, pairs of a Map
  union {
    bool b;
    uint64_t u;    // PosInt
    int64_t i;     // NegInt
    double f;      // Float (a float32 widened)
    const char* data;  // Str / Bin
  };
  WireHead() : u(0) {}
};

// A cursor over one body's bytes. Every read checks the bytes it needs and the limits; on the
// first problem it marks the cursor broken and every later read fails.
class WireIn {
 public:
  WireIn(std::string_view body, const UnpackLimits& limits)
      : p_(reinterpret_cast<const uint8_t*>(body.data())), end_(p_ + body.size()), lim_(limits) {}

  bool broken() const { return broken_ != Broken::None; }
  Broken why() const { return broken_; }
  size_t left() const { return static_cast<size_t>(end_ - p_); }
  // Where the next value starts.
  const char* pos() const { return reinterpret_cast<const char*>(p_); }

  // Reads the next value's header; a Str / Bin / Ext is consumed whole, an Array / Map only up
  // to its first element (the caller reads the elements inside Enter / Leave). The forms a
  // message mostly holds are read here, inline; the rest in Long.
  NETCODEC_INLINE bool Head(WireHead& h) {
    if (p_ == end_) return Break(Broken::Truncated);
    const uint8_t c = *p_++;
    if (c <= 0x7f) {
      h.kind = WireKind::PosInt;
      h.u = c;
      return true;
    }
    if (c >= 0xe0) {
      h.kind = WireKind::NegInt;
      h.i = static_cast<int8_t>(c);
      return true;
    }
    if ((c & 0xe0) == 0xa0) return Bytes(h, WireKind::Str, c & 0x1fu);
    if ((c & 0xf0) == 0x90) return Container(h, WireKind::Array, c & 0x0fu);
    if (c == 0xcc && left() >= 1) {
      h.kind = WireKind::PosInt;
      h.u = Load<uint8_t>();
      return true;
    }
    if (c == 0xcd && left() >= 2) {
      h.kind = WireKind::PosInt;
      h.u = Load<uint16_t>();
      return true;
    }
    if (c == 0xce && left() >= 4) {
      h.kind = WireKind::PosInt;
      h.u = Load<uint32_t>();
      return true;
    }
    if ((c & 0xf0) == 0x80) return Container(h, WireKind::Map, c & 0x0fu);
    return Long(c, h);
  }
  // Inside an array or map whose header was just read; Leave after its elements.
  void Enter() { ++open_; }
  void Leave() { --open_; }
  // Skips one whole value (checking it all).
  bool Skip();
  // Stops the read: the bytes cannot hold what the header announced (the caller learns why from
  // RefusalReason, which checks the whole body in byte order).
  bool Stop() { return Break(Broken::Truncated); }

 private:
  bool Break(Broken b) {
    if (broken_ == Broken::None) broken_ = b;
    p_ = end_;
    return false;
  }
  template <class U>
  NETCODEC_INLINE U Load() {  // big-endian, the bytes already checked
    U v;
    std::memcpy(&v, p_, sizeof v);
    p_ += sizeof v;
    if constexpr (sizeof(U) == 2) v = static_cast<U>(__builtin_bswap16(v));
    else if constexpr (sizeof(U) == 4) v = __builtin_bswap32(v);
    else if constexpr (sizeof(U) == 8) v = __builtin_bswap64(v);
    return v;
  }
  NETCODEC_INLINE bool Bytes(WireHead& h, WireKind k, uint32_t n) {
    if (left() < n) return Break(Broken::Truncated);
    if (k == WireKind::Str && n > lim_.max_str) return Break(Broken::StrSize);
    if (k == WireKind::Bin && n > lim_.max_bin) return Break(Broken::BinSize);
    h.kind = k;
    h.size = n;
    h.data = reinterpret_cast<const char*>(p_);
    p_ += n;
    return true;
  }
  NETCODEC_INLINE bool Container(WireHead& h, WireKind k, uint32_t n) {
    if (k == WireKind::Array && n > lim_.max_array) return Break(Broken::ArraySize);
    if (k == WireKind::Map && n > lim_.max_map) return Break(Broken::MapSize);
    if (open_ >= lim_.max_depth) return Break(Broken::Depth);
    h.kind = k;
    h.size = n;
    return true;
  }
  bool Long(uint8_t c, WireHead& h);  // the formats with a length or a payload after the byte

  const uint8_t* p_;
  const uint8_t* end_;
  const UnpackLimits& lim_;
  size_t open_ = 0;
  Broken broken_ = Broken::None;
};

// ---- encoding ----
template <class T>
void Encode(Packer& p, const T& v) {
  if constexpr (refl::Reflected<T>) {
    p.Array(static_cast<uint32_t>(refl::FieldCount<T>()));
    refl::ForEachField(v, [&](std::string_view, const auto& m) { Encode(p, m); });
  } else if constexpr (refl::IsOptional<T>::value) {
    if (v) Encode(p, *v);
    else p.Nil();
  } else if constexpr (std::is_same_v<T, LooseValue>) {
    if (v.IsWhole()) p.Int(v.whole());
    else if (v.IsFraction()) p.Double(v.fraction());
    else if (v.IsText()) p.Str(v.text());
    else p.Nil();
  } else if constexpr (std::is_same_v<T, NumberOrList>) {
    if (v.IsList()) Encode(p, v.list());
    else p.Int(v.number());
  } else if constexpr (std::is_same_v<T, RawRecord>) {
    if (v.bytes.empty()) p.Nil();  // a record never filled: still one value
    else p.Raw(v.bytes);
  } else if constexpr (std::is_same_v<T, bool>) {
    p.Bool(v);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    p.Int(v);
  } else if constexpr (std::is_integral_v<T>) {
    p.Uint(v);
  } else if constexpr (std::is_same_v<T, float>) {
    p.Float(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    p.Double(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    p.Str(v);
  } else if constexpr (refl::IsVector<T>::value) {
    p.Array(static_cast<uint32_t>(v.size()));
    for (const auto& e : v) Encode(p, e);
  } else if constexpr (refl::IsMap<T>::value) {
    p.Map(static_cast<uint32_t>(v.size()));
    for (const auto& [k, e] : v) {
      Encode(p, k);
      Encode(p, e);
    }
  } else {
    static_assert(sizeof(T) == 0, "no wire form for this member type");
  }
}

// ---- decoding ----
bool Fail(DecodeError& err, const char* want, WireKind got);
// "[3]", "{key 3}": the path part of a list element or map entry.
std::string PathPart(const char* open, uint32_t i, const char* close);

template <class T>
NETCODEC_INLINE inline bool DecodeInt(const WireHead& h, T& out, DecodeError& err) {
  if (h.kind == WireKind::PosInt) {
    if (h.u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Fail(err, "a number in range", h.kind);
    out = static_cast<T>(h.u);
    return true;
  }
  if (h.kind == WireKind::NegInt) {
    if constexpr (std::is_unsigned_v<T>) {
      return Fail(err, "a number in range", h.kind);
    } else {
      if (h.i < static_cast<int64_t>(std::numeric_limits<T>::min())) return Fail(err, "a number in range", h.kind);
      out = static_cast<T>(h.i);
      return true;
    }
  }
  return Fail(err, "a whole number", h.kind);
}

template <class T>
NETCODEC_INLINE inline bool Decode(WireIn& in, T& out, DecodeError& err);
template <class T>
NETCODEC_INLINE inline bool DecodeAfterHead(WireIn& in, const WireHead& h, T& out, DecodeError& err);

// Puts `out` back to `def` (its defaults) keeping the memory its texts and lists hold, so a
// message decoded again and again into the same object stops allocating.
template <class T>
void ResetKeepingCapacity(T& out, const T& def) {
  if constexpr (refl::Reflected<T>) {
    auto dst = refl::Tie(out);
    auto src = refl::Tie(def);
    [&]<size_t... I>(std::index_sequence<I...>) {
      (ResetKeepingCapacity(refl::Get<I>(dst), refl::Get<I>(src)), ...);
    }(std::make_index_sequence<decltype(dst)::kSize>{});
  } else if constexpr (refl::IsVector<T>::value || std::is_same_v<T, std::string>) {
    out.assign(def.begin(), def.end());
  } else {
    out = def;
  }
}

// Every field of `out` is written: from the body, or its default when the body has fewer
// elements (an older peer). So a record decoded over an earlier one keeps nothing stale, and
// keeps the memory of its texts and lists. Elements past the last field (a newer peer) are
// skipped, but still checked.
template <class T>
bool DecodeRecordAfterHead(WireIn& in, const WireHead& h, T& out, DecodeError& err) {
  if (h.kind != WireKind::Array) return Fail(err, "a record (array)", h.kind);
  static const T kDefaults{};
  static constexpr auto names = T::field_names();
  const uint32_t n = h.size;
  auto refs = refl::Tie(out);
  auto defs = refl::Tie(kDefaults);
  bool ok = true;
  in.Enter();
  [&]<size_t... I>(std::index_sequence<I...>) {
    (void)((I < n ? (Decode(in, refl::Get<I>(refs), err) || (err.path.emplace_back(names[I]), ok = false))
                  : (ResetKeepingCapacity(refl::Get<I>(refs), refl::Get<I>(defs)), true)) &&
           ...);
  }(std::make_index_sequence<names.size()>{});
  for (uint32_t i = static_cast<uint32_t>(names.size()); ok && i < n; ++i) ok = in.Skip();
  in.Leave();
  return ok;
}

template <class T>
bool DecodeList(WireIn& in, const WireHead& h, T& out, DecodeError& err) {
  if (h.kind != WireKind::Array) return Fail(err, "a list", h.kind);
  const uint32_t n = h.size;
  // Each element takes at least one byte: a count beyond the bytes left is a broken body,
  // found without sizing the list for it.
  if (n > in.left()) return in.Stop();
  // Elements already there are decoded over (each is fully rewritten), keeping their memory.
  out.resize(n);
  in.Enter();
  for (uint32_t i = 0; i < n; ++i) {
    if (!Decode(in, out[i], err)) {
      err.path.push_back(PathPart("[", i, "]"));
      in.Leave();
      return false;
    }
  }
  in.Leave();
  return true;
}

// One entry of a map being decoded, through the general road: into a node the map lent
// (`spare`), else into a new one. A later duplicate key wins.
template <class T>
bool DecodeMapEntry(WireIn& in, const WireHead* key_head, uint32_t i, T& out, T& spare, DecodeError& err) {
  typename T::node_type node;
  typename T::key_type key{};
  typename T::mapped_type val{};
  if (!spare.empty()) node = spare.extract(spare.begin());
  auto& k = node ? node.key() : key;
  auto& v = node ? node.mapped() : val;
  if (!(key_head ? DecodeAfterHead(in, *key_head, k, err) : Decode(in, k, err))) {
    err.path.push_back(PathPart("{key ", i, "}"));
    return false;
  }
  if (!Decode(in, v, err)) {
    err.path.push_back(PathPart("{", i, "}"));
    return false;
  }
  // Keys mostly come in order (a sorted map on the other side): the end is the place.
  if (!node) {
    out.insert_or_assign(out.end(), std::move(key), std::move(val));
  } else {
    auto it = out.insert(out.end(), std::move(node));
    if (node) it->second = std::move(node.mapped());
  }
  return true;
}

// A map decoded again into the same message mostly brings the same keys: while they come as
// the map holds them, each value is decoded over the one already there (keeping the memory of
// its texts), and nothing of the map itself changes. From the first other key on, the entries
// left lend their nodes to the new ones, so once warm nothing is allocated either way.
template <class T>
bool DecodeMap(WireIn& in, const WireHead& h, T& out, DecodeError& err) {
  if (h.kind != WireKind::Map) return Fail(err, "a map", h.kind);
  using Key = typename T::key_type;
  const uint32_t n = h.size;
  in.Enter();
  bool ok = true;
  uint32_t i = 0;
  auto it = out.begin();
  WireHead kh;
  bool held_key = false;  // `kh` is read and is not the key at `it` (a head holds the whole key)
  for (; i < n && it != out.end(); ++i, ++it) {
    if (!in.Head(kh)) {
      in.Leave();
      return false;
    }
    bool same;
    if constexpr (std::is_same_v<Key, std::string>) {
      same = (kh.kind == WireKind::Str || kh.kind == WireKind::Bin) && std::string_view(kh.data, kh.size) == it->first;
    } else {
      Key k{};
      if (!DecodeAfterHead(in, kh, k, err)) {
        err.path.push_back(PathPart("{key ", i, "}"));
        in.Leave();
        return false;
      }
      same = k == it->first;
    }
    if (!same) {
      held_key = true;
      break;
    }
    if (!Decode(in, it->second, err)) {
      err.path.push_back(PathPart("{", i, "}"));
      in.Leave();
      return false;
    }
  }
  if (i == n) {
    out.erase(it, out.end());
  } else {
    T spare;
    while (it != out.end()) spare.insert(out.extract(it++));
    for (; ok && i < n; ++i) {
      ok = DecodeMapEntry(in, held_key ? &kh : nullptr, i, out, spare, err);
      held_key = false;
    }
  }
  in.Leave();
  return ok;
}

// A LooseValue from one value's header (out of line: it is the uncommon member).
bool DecodeLoose(const WireHead& h, LooseValue& out, DecodeError& err);

// A NumberOrList by the kind its header shows (out of line, as DecodeLoose).
bool DecodeNumberOrList(WireIn& in, const WireHead& h, NumberOrList& out, DecodeError& err);

// A RawRecord: the next whole value's bytes (read before its header, so not through
// DecodeAfterHead).
bool DecodeRaw(WireIn& in, RawRecord& out, DecodeError& err);

// Scalars are read inline where the record names them; lists, maps and records are calls.
template <class T>
NETCODEC_INLINE inline bool DecodeAfterHead(WireIn& in, const WireHead& h, T& out, DecodeError& err) {
  using K = WireKind;
  if constexpr (refl::IsOptional<T>::value) {
    if (h.kind == K::Nil) {
      out.reset();
      return true;
    }
    if (!out) out.emplace();
    return DecodeAfterHead(in, h, *out, err);
  } else if constexpr (refl::Reflected<T>) {
    return DecodeRecordAfterHead(in, h, out, err);
  } else if constexpr (refl::IsVector<T>::value) {
    return DecodeList(in, h, out, err);
  } else if constexpr (refl::IsMap<T>::value) {
    return DecodeMap(in, h, out, err);
  } else if constexpr (std::is_same_v<T, LooseValue>) {
    return DecodeLoose(h, out, err);
  } else if constexpr (std::is_same_v<T, NumberOrList>) {
    return DecodeNumberOrList(in, h, out, err);
  } else if constexpr (std::is_same_v<T, RawRecord>) {
    static_assert(sizeof(T) == 0, "a RawRecord is read whole through Decode: it cannot be optional or a map key");
    return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (h.kind != K::Bool) return Fail(err, "a boolean", h.kind);
    out = h.b;
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return DecodeInt(h, out, err);
  } else if constexpr (std::is_floating_point_v<T>) {
    switch (h.kind) {
      case K::Float: out = static_cast<T>(h.f); return true;
      case K::PosInt: out = static_cast<T>(h.u); return true;
      case K::NegInt: out = static_cast<T>(h.i); return true;
      default: return Fail(err, "a number", h.kind);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (h.kind != K::Str && h.kind != K::Bin) return Fail(err, "a text", h.kind);
    out.assign(h.data, h.size);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no wire form for this member type");
  }
}

template <class T>
NETCODEC_INLINE inline bool Decode(WireIn& in, T& out, DecodeError& err) {
  if constexpr (std::is_same_v<T, RawRecord>) {
    return DecodeRaw(in, out, err);
  } else {
    WireHead h;
    if (!in.Head(h)) return false;
    return DecodeAfterHead(in, h, out, err);
  }
}

// The reason a body that did not decode into `T` is refused: a problem of the bytes themselves
// (anywhere in the body) before the first field that did not fit.
std::string RefusalReason(std::string_view body, const DecodeError& err, const UnpackLimits& limits);

// Whole bodies, as base/msg_codec_decl.h declares them (with the default limits there). A
// message header's list declares its messages' instantiations extern, so these are compiled for
// a message once, in its header's <name>_msg_codec.cpp.
template <class T>
void EncodeBody(const T& msg, std::string& out) {
  Packer p(out);
  Encode(p, msg);
}

template <class T>
bool DecodeBody(std::string_view body, T& out, std::string& reason, const UnpackLimits& limits) {
  static const T kDefaults{};
  if (body.empty()) {
    reason = "empty body";
    ResetKeepingCapacity(out, kDefaults);
    return false;
  }
  WireIn in(body, limits);
  DecodeError err;
  WireHead h;
  if (in.Head(h) && DecodeRecordAfterHead(in, h, out, err) && in.left() == 0) return true;
  ResetKeepingCapacity(out, kDefaults);  // nothing half-decoded is left behind
  reason = RefusalReason(body, err, limits);
  return false;
}

// The bytes of a RawRecord read into the record type T, with the same rules and limits as a
// body (a FIELDS record in array form, nothing after it); false with `reason` as DecodeBody
// gives it, `out` then left at its defaults.
template <class T>
bool DecodeRecord(const RawRecord& raw, T& out, std::string& reason, const UnpackLimits& limits = {}) {
  return DecodeBody(std::string_view(raw.bytes), out, reason, limits);
}
// Whether the bytes are one array within the limits (the shape of every record), for a record
// whose type is not known here; false with the reason.
bool IsRecordShape(std::string_view bytes, std::string& reason, const UnpackLimits& limits = {});

}  // namespace netcodec
