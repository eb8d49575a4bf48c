#pragma once
// Message bodies on the wire: MessagePack in array form, one element per FIELDS member in
// order. Fields are only ever appended to a message, so:
//   - a body with fewer elements than the struct has fields decodes; the missing trailing
//     fields keep their defaults (an older peer);
//   - a body with more elements decodes; the extra ones are ignored (a newer peer).
// Supported members: bool, integers of every width (a value outside the member's range is an
// error, never a silent wrap), float/double (integers are accepted too), std::string,
// std::vector of any of these, std::map with integer or text keys, and nested FIELDS records
// (also in array form). A body is unpacked with limits on text, list and map sizes and on
// nesting depth, so a hostile length cannot make us allocate without bound.
//
// msgpack-cxx does the packing and unpacking; its headers stay in msg_codec.cpp, and the
// per-type walk here only calls the small Packer / MsgValue interfaces.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/container_traits.h"
#include "base/fields.h"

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

 private:
  std::string& out_;
};

// The layout of an unpacked MessagePack value, so the per-field readers below inline without
// the library's headers; msg_codec.cpp checks it against the library's own type.
namespace wire {
struct Obj;
struct Kv;
struct Seq {
  uint32_t size;
  const Obj* ptr;
};
struct Pairs {
  uint32_t size;
  const Kv* ptr;
};
struct Bytes {
  uint32_t size;
  const char* ptr;
};
union Via {
  bool boolean;
  uint64_t u64;
  int64_t i64;
  double f64;
  Seq array;
  Pairs map;
  Bytes str;
  Bytes bin;
};
// Type codes as the library numbers them.
enum Type : int { kNil = 0, kBool = 1, kPosInt = 2, kNegInt = 3, kFloat64 = 4, kStr = 5, kBin = 6, kArray = 7, kMap = 8,
                  kExt = 9, kFloat32 = 10 };
struct Obj {
  Type type;
  Via via;
};
struct Kv {
  Obj key;
  Obj val;
};
}  // namespace wire

// A view of one unpacked value; valid while the UnpackedBody that produced it lives.
class MsgValue {
 public:
  enum class Kind { Nil, Bool, PosInt, NegInt, Float, Str, Bin, Array, Map, Ext };
  MsgValue() = default;
  explicit MsgValue(const void* obj) : obj_(static_cast<const wire::Obj*>(obj)) {}
  Kind kind() const {
    switch (obj_->type) {
      case wire::kNil: return Kind::Nil;
      case wire::kBool: return Kind::Bool;
      case wire::kPosInt: return Kind::PosInt;
      case wire::kNegInt: return Kind::NegInt;
      case wire::kFloat32:
      case wire::kFloat64: return Kind::Float;
      case wire::kStr: return Kind::Str;
      case wire::kBin: return Kind::Bin;
      case wire::kArray: return Kind::Array;
      case wire::kMap: return Kind::Map;
      default: return Kind::Ext;
    }
  }
  const char* KindName() const;
  bool GetBool() const { return obj_->via.boolean; }
  uint64_t GetUint() const { return obj_->via.u64; }    // PosInt
  int64_t GetInt() const { return obj_->via.i64; }      // NegInt
  double GetDouble() const { return obj_->via.f64; }    // Float
  std::string_view GetStr() const {                     // Str or Bin
    const wire::Bytes& b = obj_->type == wire::kBin ? obj_->via.bin : obj_->via.str;
    return {b.ptr, b.size};
  }
  uint32_t Size() const { return obj_->type == wire::kMap ? obj_->via.map.size : obj_->via.array.size; }  // Array / Map
  MsgValue At(uint32_t i) const { return MsgValue(&obj_->via.array.ptr[i]); }        // Array element
  MsgValue KeyAt(uint32_t i) const { return MsgValue(&obj_->via.map.ptr[i].key); }   // Map key
  MsgValue ValueAt(uint32_t i) const { return MsgValue(&obj_->via.map.ptr[i].val); } // Map value

 private:
  const wire::Obj* obj_ = nullptr;
};

struct UnpackLimits {
  size_t max_array = 65536;
  size_t max_map = 65536;
  size_t max_str = 1 << 20;
  size_t max_bin = 1 << 20;
  size_t max_depth = 16;
};

// Holds the unpacked tree of one body. Reuse one object for many bodies: its memory is kept.
// Texts in the tree point into the body bytes, which must outlive the decode.
class UnpackedBody {
 public:
  UnpackedBody();
  ~UnpackedBody();
  UnpackedBody(const UnpackedBody&) = delete;
  UnpackedBody& operator=(const UnpackedBody&) = delete;
  // False with `reason` when the bytes are not exactly one MessagePack value within the limits.
  bool Unpack(std::string_view body, std::string& reason, const UnpackLimits& limits = {});
  MsgValue root() const { return root_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  MsgValue root_;
};

// Decode failures collect the path of the field that did not fit, innermost first.
struct DecodeError {
  std::vector<std::string> path;
  std::string what;
  std::string Describe() const;
};


// ---- encoding ----
template <class T>
void Encode(Packer& p, const T& v) {
  if constexpr (refl::Reflected<T>) {
    p.Array(static_cast<uint32_t>(refl::FieldCount<T>()));
    refl::ForEachField(v, [&](std::string_view, const auto& m) { Encode(p, m); });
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
bool Fail(DecodeError& err, const char* want, MsgValue got);
// "[3]", "{key 3}": the path part of a list element or map entry.
std::string PathPart(const char* open, uint32_t i, const char* close);

template <class T>
bool DecodeInt(MsgValue v, T& out, DecodeError& err) {
  auto k = v.kind();
  if (k == MsgValue::Kind::PosInt) {
    uint64_t u = v.GetUint();
    if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Fail(err, "a number in range", v);
    out = static_cast<T>(u);
    return true;
  }
  if (k == MsgValue::Kind::NegInt) {
    int64_t s = v.GetInt();
    if constexpr (std::is_unsigned_v<T>) {
      return Fail(err, "a number in range", v);
    } else {
      if (s < static_cast<int64_t>(std::numeric_limits<T>::min())) return Fail(err, "a number in range", v);
      out = static_cast<T>(s);
      return true;
    }
  }
  return Fail(err, "a whole number", v);
}

template <class T>
bool Decode(MsgValue v, T& out, DecodeError& err);

// Puts `out` back to `def` (its defaults) keeping the memory its texts and lists hold, so a
// message decoded again and again into the same object stops allocating.
template <class T>
void ResetKeepingCapacity(T& out, const T& def) {
  if constexpr (refl::Reflected<T>) {
    auto dst = out.fields_tie();
    auto src = def.fields_tie();
    [&]<size_t... I>(std::index_sequence<I...>) {
      (ResetKeepingCapacity(std::get<I>(dst), std::get<I>(src)), ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(dst)>>{});
  } else if constexpr (refl::IsVector<T>::value || std::is_same_v<T, std::string>) {
    out.assign(def.begin(), def.end());
  } else {
    out = def;
  }
}

// Every field of `out` is written: from the body, or its default when the body has fewer
// elements (an older peer). So a record decoded over an earlier one keeps nothing stale, and
// keeps the memory of its texts and lists.
template <class T>
bool DecodeRecord(MsgValue v, T& out, DecodeError& err) {
  if (v.kind() != MsgValue::Kind::Array) return Fail(err, "a record (array)", v);
  static const T kDefaults{};
  constexpr auto names = T::field_names();
  const uint32_t n = v.Size();
  auto refs = out.fields_tie();
  auto defs = kDefaults.fields_tie();
  bool ok = true;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (void)((I < n ? (Decode(v.At(static_cast<uint32_t>(I)), std::get<I>(refs), err) ||
                     (err.path.emplace_back(names[I]), ok = false))
                  : (ResetKeepingCapacity(std::get<I>(refs), std::get<I>(defs)), true)) &&
           ...);
  }(std::make_index_sequence<names.size()>{});
  return ok;
}

template <class T>
bool Decode(MsgValue v, T& out, DecodeError& err) {
  using K = MsgValue::Kind;
  if constexpr (refl::Reflected<T>) {
    return DecodeRecord(v, out, err);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (v.kind() != K::Bool) return Fail(err, "a boolean", v);
    out = v.GetBool();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return DecodeInt(v, out, err);
  } else if constexpr (std::is_floating_point_v<T>) {
    switch (v.kind()) {
      case K::Float: out = static_cast<T>(v.GetDouble()); return true;
      case K::PosInt: out = static_cast<T>(v.GetUint()); return true;
      case K::NegInt: out = static_cast<T>(v.GetInt()); return true;
      default: return Fail(err, "a number", v);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.kind() != K::Str && v.kind() != K::Bin) return Fail(err, "a text", v);
    out.assign(v.GetStr());
    return true;
  } else if constexpr (refl::IsVector<T>::value) {
    if (v.kind() != K::Array) return Fail(err, "a list", v);
    const uint32_t n = v.Size();
    // Elements already there are decoded over (each is fully rewritten), keeping their memory.
    out.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
      if (!Decode(v.At(i), out[i], err)) {
        err.path.push_back(PathPart("[", i, "]"));
        return false;
      }
    }
    return true;
  } else if constexpr (refl::IsMap<T>::value) {
    if (v.kind() != K::Map) return Fail(err, "a map", v);
    out.clear();
    const uint32_t n = v.Size();
    for (uint32_t i = 0; i < n; ++i) {
      typename T::key_type key{};
      typename T::mapped_type val{};
      if (!Decode(v.KeyAt(i), key, err)) {
        err.path.push_back(PathPart("{key ", i, "}"));
        return false;
      }
      if (!Decode(v.ValueAt(i), val, err)) {
        err.path.push_back(PathPart("{", i, "}"));
        return false;
      }
      out[std::move(key)] = std::move(val);
    }
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no wire form for this member type");
  }
}

// Whole bodies. EncodeBody appends to `out`. DecodeBody writes every field of `out` (defaults
// for those the body lacks), keeping the memory a reused message already holds; on failure
// `out` is left at its defaults with a readable reason ("field records[2].name: expected a
// text, got a whole number").
template <class T>
void EncodeBody(const T& msg, std::string& out) {
  Packer p(out);
  Encode(p, msg);
}

template <class T>
bool DecodeBody(UnpackedBody& tree, std::string_view body, T& out, std::string& reason) {
  static const T kDefaults{};
  if (!tree.Unpack(body, reason)) {
    ResetKeepingCapacity(out, kDefaults);
    return false;
  }
  DecodeError err;
  if (DecodeRecord(tree.root(), out, err)) return true;
  ResetKeepingCapacity(out, kDefaults);  // nothing half-decoded is left behind
  reason = err.Describe();
  return false;
}

template <class T>
bool DecodeBody(std::string_view body, T& out, std::string& reason) {
  UnpackedBody tree;
  return DecodeBody(tree, body, out, reason);
}

}  // namespace netcodec
