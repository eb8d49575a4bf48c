#include "runtime/net/msg_codec.h"

#include <cstddef>

#include <msgpack.hpp>

namespace netcodec {
namespace {
struct StringSink {
  std::string& s;
  void write(const char* d, size_t n) { s.append(d, n); }
};
// Texts and binaries point into the body instead of being copied into the zone.
bool ReferenceAll(msgpack::type::object_type, std::size_t, void*) { return true; }
}  // namespace

void Packer::Bool(bool v) {
  StringSink s{out_};
  msgpack::packer<StringSink> p(s);
  if (v) p.pack_true();
  else p.pack_false();
}
void Packer::Int(int64_t v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_int64(v); }
void Packer::Uint(uint64_t v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_uint64(v); }
void Packer::Float(float v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_float(v); }
void Packer::Double(double v) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_double(v); }
void Packer::Str(std::string_view v) {
  StringSink s{out_};
  msgpack::packer<StringSink> p(s);
  p.pack_str(static_cast<uint32_t>(v.size()));
  p.pack_str_body(v.data(), static_cast<uint32_t>(v.size()));
}
void Packer::Array(uint32_t n) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_array(n); }
void Packer::Map(uint32_t n) { StringSink s{out_}; msgpack::packer<StringSink>(s).pack_map(n); }

// The inline readers in the header rely on this layout.
static_assert(sizeof(msgpack::object) == sizeof(wire::Obj));
static_assert(offsetof(msgpack::object, type) == offsetof(wire::Obj, type));
static_assert(offsetof(msgpack::object, via) == offsetof(wire::Obj, via));
static_assert(sizeof(msgpack::object::union_type) == sizeof(wire::Via));
static_assert(sizeof(msgpack::object_kv) == sizeof(wire::Kv));
static_assert(offsetof(msgpack::object_kv, val) == offsetof(wire::Kv, val));
static_assert(offsetof(msgpack::object_array, ptr) == offsetof(wire::Seq, ptr));
static_assert(offsetof(msgpack::object_map, ptr) == offsetof(wire::Pairs, ptr));
static_assert(offsetof(msgpack::object_str, ptr) == offsetof(wire::Bytes, ptr));
static_assert(offsetof(msgpack::object_bin, ptr) == offsetof(wire::Bytes, ptr));
static_assert(sizeof(msgpack::type::object_type) == sizeof(wire::Type));
static_assert(int(msgpack::type::NIL) == wire::kNil && int(msgpack::type::BOOLEAN) == wire::kBool &&
              int(msgpack::type::POSITIVE_INTEGER) == wire::kPosInt && int(msgpack::type::NEGATIVE_INTEGER) == wire::kNegInt &&
              int(msgpack::type::FLOAT64) == wire::kFloat64 && int(msgpack::type::FLOAT32) == wire::kFloat32 &&
              int(msgpack::type::STR) == wire::kStr && int(msgpack::type::BIN) == wire::kBin &&
              int(msgpack::type::ARRAY) == wire::kArray && int(msgpack::type::MAP) == wire::kMap &&
              int(msgpack::type::EXT) == wire::kExt);

const char* MsgValue::KindName() const {
  switch (kind()) {
    case Kind::Nil: return "nil";
    case Kind::Bool: return "a boolean";
    case Kind::PosInt:
    case Kind::NegInt: return "a whole number";
    case Kind::Float: return "a fraction";
    case Kind::Str: return "a text";
    case Kind::Bin: return "binary data";
    case Kind::Array: return "a list";
    case Kind::Map: return "a map";
    case Kind::Ext: return "an extension value";
  }
  return "?";
}

struct UnpackedBody::Impl {
  msgpack::zone zone;
  msgpack::object root;
};

UnpackedBody::UnpackedBody() : impl_(std::make_unique<Impl>()) {}
UnpackedBody::~UnpackedBody() = default;

bool UnpackedBody::Unpack(std::string_view body, std::string& reason, const UnpackLimits& limits) {
  impl_->zone.clear();
  root_ = MsgValue();
  if (body.empty()) {
    reason = "empty body";
    return false;
  }
  try {
    std::size_t off = 0;
    bool referenced = false;
    msgpack::unpack_limit lim(limits.max_array, limits.max_map, limits.max_str, limits.max_bin,
                              0, limits.max_depth);
    impl_->root = msgpack::unpack(impl_->zone, body.data(), body.size(), off, referenced, ReferenceAll,
                                  nullptr, lim);
    if (off != body.size()) {
      reason = "trailing bytes after the body (" + std::to_string(body.size() - off) + ")";
      return false;
    }
  } catch (const msgpack::insufficient_bytes&) {
    reason = "truncated body";
    return false;
  } catch (const msgpack::depth_size_overflow&) {
    reason = "nested too deep";
    return false;
  } catch (const msgpack::size_overflow& e) {
    reason = std::string("size over the limit (") + e.what() + ")";
    return false;
  } catch (const std::exception& e) {
    reason = std::string("not MessagePack (") + e.what() + ")";
    return false;
  }
  root_ = MsgValue(&impl_->root);
  return true;
}

bool Fail(DecodeError& err, const char* want, MsgValue got) {
  err.what = std::string("expected ") + want + ", got " + got.KindName();
  return false;
}

std::string PathPart(const char* open, uint32_t i, const char* close) {
  std::string p(open);
  p += std::to_string(i);
  p += close;
  return p;
}

std::string DecodeError::Describe() const {
  if (path.empty()) return what;
  std::string p;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (!p.empty() && (*it)[0] != '[' && (*it)[0] != '{') p += '.';
    p += *it;
  }
  return "field " + p + ": " + what;
}

}  // namespace netcodec
