/*
 * Holds the parts of the MessagePack codec that are not templates: packing through msgpack-cxx,
 * reading the less common value headers, skipping whole values and wording refusals. Bytes that
 * cannot be read mark the WireIn cursor broken, while a value of the wrong kind fills a
 * DecodeError instead. Neither settles the final reason: RefusalReason walks the body again from
 * its first byte and chooses between the two.
 */
#include "runtime/net/msg_codec.h"

#include <cstddef>

#include <msgpack.hpp>

namespace netcodec {
namespace {
// msgpack::packer asks its stream only for write(data, size), so packed bytes go straight onto the
// caller's string.
struct StringSink {
  std::string& s;
  void write(const char* d, size_t n) { s.append(d, n); }
};
}  // namespace

void Packer::Bool(bool v) {
  StringSink s{out_};
  msgpack::packer<StringSink> p(s);
  if (v) p.pack_true();
  else p.pack_false();
}
// The packer picks the shortest format for the value: 5 takes one byte, 300 takes three (0xcd 0x01
// 0x2c).
void Packer::Int(int64_t v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_int64(v); }
void Packer::Uint(uint64_t v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_uint64(v); }
void Packer::Float(float v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_float(v); }
void Packer::Double(double v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_double(v); }
void Packer::Str(std::string_view v) {
  StringSink s{out_};
  msgpack::packer<StringSink> p(s);
  // This writes only the header with the length; exactly that many body bytes must follow, or a
  // reader would take the next value from the wrong place.
  p.pack_str(static_cast<uint32_t>(v.size()));
  p.pack_str_body(v.data(), static_cast<uint32_t>(v.size()));
}
void Packer::Array(uint32_t n) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_array(n); }
// Like Array, this writes the header only. n counts pairs, so Map(3) must be followed by 6 values,
// each key before its value.
void Packer::Map(uint32_t n) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_map(n); }
void Packer::Nil() { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_nil(); }

const char* KindName(WireKind k) {
  switch (k) {
    case WireKind::Nil: return "nil";
    case WireKind::Bool: return "a boolean";
    case WireKind::PosInt:
    case WireKind::NegInt: return "a whole number";
    case WireKind::Float: return "a fraction";
    case WireKind::Str: return "a text";
    case WireKind::Bin: return "binary data";
    case WireKind::Array: return "a list";
    case WireKind::Map: return "a map";
    case WireKind::Ext: return "an extension value";
  }
  return "?";
}

std::string BrokenReason(Broken b) {
  switch (b) {
    case Broken::None: return {};
    case Broken::Truncated: return "truncated body";
    case Broken::BadByte: return "not MessagePack (parse error)";
    case Broken::StrSize: return "size over the limit (str size overflow)";
    case Broken::BinSize: return "size over the limit (bin size overflow)";
    case Broken::ExtSize: return "size over the limit (ext size overflow)";
    case Broken::ArraySize: return "size over the limit (array size overflow)";
    case Broken::MapSize: return "size over the limit (map size overflow)";
    case Broken::Depth: return "nested too deep";
  }
  return "not MessagePack";
}

// The formats 0xc0..0xdf: nil, booleans, and those with a length or payload after the byte.
// Extension values are refused (no message carries one): they count as over the size limit
// once their bytes are there.
bool WireIn::Long(uint8_t c, WireHead& h) {
  // Indexed by c - 0xc4. For str, bin and ext 8/16/32 it counts the length field alone: 0xda gives
  // kTrail[22] = 2, and the text itself is checked in Bytes.
  static constexpr uint8_t kTrail[] = {
      1, 2, 4,        // bin 8/16/32         0xc4..0xc6
      1, 2, 4,        // ext 8/16/32         0xc7..0xc9
      4, 8,           // float 32/64         0xca, 0xcb
      1, 2, 4, 8,     // uint 8..64          0xcc..0xcf
      1, 2, 4, 8,     // int 8..64           0xd0..0xd3
      2, 3, 5, 9, 17, // fixext 1..16        0xd4..0xd8 (type byte + data)
      1, 2, 4,        // str 8/16/32         0xd9..0xdb
      2, 4,           // array 16/32         0xdc, 0xdd
      2, 4,           // map 16/32           0xde, 0xdf
  };
  switch (c) {
    case 0xc0: h.kind = WireKind::Nil; return true;
    case 0xc2: h.kind = WireKind::Bool; h.b = false; return true;
    case 0xc3: h.kind = WireKind::Bool; h.b = true; return true;
    case 0xc1: return Break(Broken::BadByte);
    default: break;
  }
  // 0xc0 to 0xc3 have returned above and Head passes on nothing over 0xdf, so the index stays
  // within 0 to 27.
  const size_t trail = kTrail[c - 0xc4];
  // Load does no check of its own; this one covers every Load below.
  if (left() < trail) return Break(Broken::Truncated);
  switch (c) {
    // The argument is loaded before Bytes runs, so the cursor already stands on the payload when
    // Bytes compares the length with what is left.
    case 0xc4: return Bytes(h, WireKind::Bin, Load<uint8_t>());
    case 0xc5: return Bytes(h, WireKind::Bin, Load<uint16_t>());
    case 0xc6: return Bytes(h, WireKind::Bin, Load<uint32_t>());
    case 0xc7:
    case 0xc8:
    case 0xc9: {
      // n is 64 bits wide so that adding 1 for the type byte cannot wrap: a length of 0xffffffff
      // would otherwise become 0 and pass the check.
      const uint64_t n = c == 0xc7 ? Load<uint8_t>() : c == 0xc8 ? Load<uint16_t>() : Load<uint32_t>();
      if (left() < n + 1) return Break(Broken::Truncated);
      return Break(Broken::ExtSize);
    }
    case 0xca: {
      // Loaded as an integer so that Load can swap the byte order; memcpy then turns the bits into
      // a float.
      const uint32_t bits = Load<uint32_t>();
      float f;
      std::memcpy(&f, &bits, sizeof f);
      h.kind = WireKind::Float;
      h.f = f;
      return true;
    }
    case 0xcb: {
      const uint64_t bits = Load<uint64_t>();
      h.kind = WireKind::Float;
      std::memcpy(&h.f, &bits, sizeof h.f);
      return true;
    }
    case 0xcc: h.kind = WireKind::PosInt; h.u = Load<uint8_t>(); return true;
    case 0xcd: h.kind = WireKind::PosInt; h.u = Load<uint16_t>(); return true;
    case 0xce: h.kind = WireKind::PosInt; h.u = Load<uint32_t>(); return true;
    case 0xcf: h.kind = WireKind::PosInt; h.u = Load<uint64_t>(); return true;
    case 0xd0:
    case 0xd1:
    case 0xd2:
    case 0xd3: {
      // Each load is narrowed to the signed type of its own width first, so the sign carries over:
      // 0xd0 0xff becomes -1, not 255.
      const int64_t v = c == 0xd0   ? static_cast<int8_t>(Load<uint8_t>())
                        : c == 0xd1 ? static_cast<int16_t>(Load<uint16_t>())
                        : c == 0xd2 ? static_cast<int32_t>(Load<uint32_t>())
                                    : static_cast<int64_t>(Load<uint64_t>());
      // A signed format holding a value >= 0 is a positive number, as the packer writes it.
      if (v >= 0) {
        // DecodeInt refuses NegInt for unsigned members, so 0xd0 0x05 has to count as PosInt 5 to
        // fit one.
        h.kind = WireKind::PosInt;
        h.u = static_cast<uint64_t>(v);
      } else {
        h.kind = WireKind::NegInt;
        h.i = v;
      }
      return true;
    }
    case 0xd4:
    case 0xd5:
    case 0xd6:
    case 0xd7:
    case 0xd8: return Break(Broken::ExtSize);
    case 0xd9: return Bytes(h, WireKind::Str, Load<uint8_t>());
    case 0xda: return Bytes(h, WireKind::Str, Load<uint16_t>());
    case 0xdb: return Bytes(h, WireKind::Str, Load<uint32_t>());
    case 0xdc: return Container(h, WireKind::Array, Load<uint16_t>());
    case 0xdd: return Container(h, WireKind::Array, Load<uint32_t>());
    case 0xde: return Container(h, WireKind::Map, Load<uint16_t>());
    default: return Container(h, WireKind::Map, Load<uint32_t>());
  }
}

// Reads one header and, for a container, every value inside it. Other kinds are finished after
// Head, which has already moved past their bytes. On failure the cursor stays broken and why()
// gives the first problem.
bool WireIn::Skip() {
  WireHead h;
  if (!Head(h)) return false;
  if (h.kind != WireKind::Array && h.kind != WireKind::Map) return true;
  // Depth is bounded by the limit (Head refuses to open more), so the recursion is too.
  const uint64_t n = h.kind == WireKind::Map ? 2 * uint64_t{h.size} : h.size;
  Enter();
  bool ok = true;
  // Keys and values are skipped alike, so a map of 3 pairs gives n = 6.
  for (uint64_t i = 0; ok && i < n; ++i) ok = Skip();
  Leave();
  return ok;
}

std::string RefusalReason(std::string_view body, const DecodeError& err, const UnpackLimits& limits) {
  // The bytes are checked whole first: a broken body is refused for that, wherever the problem
  // sits, and only a well-formed one for the field that did not fit.
  WireIn check(body, limits);
  // A body whose first field has the wrong kind and whose last text is cut short is therefore
  // reported as truncated, without naming the field.
  if (!check.Skip()) return BrokenReason(check.why());
  // Skip stops after one value, so 0x90 0x01, an empty array and one more byte, reports 1 trailing
  // byte.
  if (check.left() != 0) return "trailing bytes after the body (" + std::to_string(check.left()) + ")";
  if (!err.what.empty()) return err.Describe();
  return "not MessagePack";
}

// Copies everything between the cursor's positions before and after Skip, header included, so the
// copy can be decoded later as a value of its own. When Skip fails, `out` is left untouched.
bool DecodeRaw(WireIn& in, RawRecord& out, DecodeError&) {
  const char* start = in.pos();
  if (!in.Skip()) return false;  // RefusalReason says why, from the whole body
  out.bytes.assign(start, in.pos());
  return true;
}

// Takes two passes: `whole` checks every byte, then `first` reads the outer header again for its
// kind. Empty input fails the first pass as truncated.
bool IsRecordShape(std::string_view bytes, std::string& reason, const UnpackLimits& limits) {
  WireIn whole(bytes, limits);
  if (!whole.Skip()) {
    reason = BrokenReason(whole.why());
    return false;
  }
  if (whole.left() != 0) {
    reason = "trailing bytes after the record (" + std::to_string(whole.left()) + ")";
    return false;
  }
  WireIn first(bytes, limits);
  WireHead h;
  // The result needs no test, since this header has just passed under the same limits.
  first.Head(h);
  if (h.kind != WireKind::Array) {
    reason = std::string("expected a record (array), got ") + KindName(h.kind);
    return false;
  }
  return true;
}

bool DecodeLoose(const WireHead& h, LooseValue& out, DecodeError& err) {
  switch (h.kind) {
    case WireKind::Nil: out.SetNil(); return true;
    case WireKind::PosInt:
      // The cast below would turn 9223372036854775808 (2^63) negative, so anything above the
      // int64_t maximum is refused.
      if (h.u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Fail(err, "a number in range", h.kind);
      out.SetWhole(static_cast<int64_t>(h.u));
      return true;
    case WireKind::NegInt: out.SetWhole(h.i); return true;
    case WireKind::Float: out.SetFraction(h.f); return true;
    case WireKind::Str:
    case WireKind::Bin: out.SetText(std::string_view(h.data, h.size)); return true;
    default: return Fail(err, "nil, a number or a text", h.kind);
  }
}

bool DecodeNumberOrList(WireIn& in, const WireHead& h, NumberOrList& out, DecodeError& err) {
  switch (h.kind) {
    case WireKind::PosInt:
      if (h.u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Fail(err, "a number in range", h.kind);
      out.SetNumber(static_cast<int64_t>(h.u));
      return true;
    case WireKind::NegInt: out.SetNumber(h.i); return true;
    // The header is already read, so the cursor stands on the first element, where DecodeList
    // starts.
    case WireKind::Array: return DecodeList(in, h, out.MutableList(), err);
    default: return Fail(err, "a whole number or a list of whole numbers", h.kind);
  }
}

// Returns false so a decoder can record the mismatch and leave in one statement. The cursor is not
// marked broken, and callers add their path parts as they return.
bool Fail(DecodeError& err, const char* want, WireKind got) {
  err.what = std::string("expected ") + want + ", got " + KindName(got);
  return false;
}

// `i` is the position in wire order, even for a map entry, and not the key's value.
std::string PathPart(const char* open, uint32_t i, const char* close) {
  std::string p(open);
  p += std::to_string(i);
  p += close;
  return p;
}

// The path is stored innermost first, so it is walked backwards: "id", "[3]", "roles" reads as
// "field roles[3].id: ...". With no path, as when the body itself is not an array, the text stands
// alone.
std::string DecodeError::Describe() const {
  if (path.empty()) return what;
  std::string p;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    // Only a field name gets a dot before it; an index or map part attaches directly to the name
    // it belongs to.
    if (!p.empty() && (*it)[0] != '[' && (*it)[0] != '{') p += '.';
    p += *it;
  }
  return "field " + p + ": " + what;
}

}  // namespace netcodec
