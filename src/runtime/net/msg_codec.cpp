#include "runtime/net/msg_codec.h"

#include <msgpack.hpp>

namespace netcodec {
namespace {
struct StringSink {
  std::string& s;
  void write(const char* d, size_t n) { s.append(d, n); }
};
inline const msgpack::object& Obj(const void* p) { return *static_cast<const msgpack::object*>(p); }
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

MsgValue::Kind MsgValue::kind() const {
  switch (Obj(obj_).type) {
    case msgpack::type::NIL: return Kind::Nil;
    case msgpack::type::BOOLEAN: return Kind::Bool;
    case msgpack::type::POSITIVE_INTEGER: return Kind::PosInt;
    case msgpack::type::NEGATIVE_INTEGER: return Kind::NegInt;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return Kind::Float;
    case msgpack::type::STR: return Kind::Str;
    case msgpack::type::BIN: return Kind::Bin;
    case msgpack::type::ARRAY: return Kind::Array;
    case msgpack::type::MAP: return Kind::Map;
    default: return Kind::Ext;
  }
}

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

bool MsgValue::GetBool() const { return Obj(obj_).via.boolean; }
uint64_t MsgValue::GetUint() const { return Obj(obj_).via.u64; }
int64_t MsgValue::GetInt() const { return Obj(obj_).via.i64; }
double MsgValue::GetDouble() const { return Obj(obj_).via.f64; }
std::string_view MsgValue::GetStr() const {
  const auto& o = Obj(obj_);
  if (o.type == msgpack::type::BIN) return {o.via.bin.ptr, o.via.bin.size};
  return {o.via.str.ptr, o.via.str.size};
}
uint32_t MsgValue::Size() const {
  const auto& o = Obj(obj_);
  return o.type == msgpack::type::MAP ? o.via.map.size : o.via.array.size;
}
MsgValue MsgValue::At(uint32_t i) const { return MsgValue(&Obj(obj_).via.array.ptr[i]); }
MsgValue MsgValue::KeyAt(uint32_t i) const { return MsgValue(&Obj(obj_).via.map.ptr[i].key); }
MsgValue MsgValue::ValueAt(uint32_t i) const { return MsgValue(&Obj(obj_).via.map.ptr[i].val); }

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
