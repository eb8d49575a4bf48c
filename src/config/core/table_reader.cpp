#include "config/core/table_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace table_reader {

namespace {
const char* KindName(od::json_type t) {
  switch (t) {
    case od::json_type::array: return "a list";
    case od::json_type::object: return "an object";
    case od::json_type::number: return "a number";
    case od::json_type::string: return "a text";
    case od::json_type::boolean: return "true or false";
    case od::json_type::null: return "null";
  }
  return "something else";
}
}  // namespace

bool Failure::FailType(od::value& v, const char* wanted) {
  od::json_type t;
  if (v.type().get(t) != simdjson::SUCCESS) return Fail(Str("expected ", wanted, ", found malformed JSON"));
  if (t == od::json_type::number) {
    od::number_type nt;
    if (v.get_number_type().get(nt) == simdjson::SUCCESS && nt == od::number_type::floating_point_number)
      return Fail(Str("expected ", wanted, ", found a fraction"));
  }
  return Fail(Str("expected ", wanted, ", found ", KindName(t)));
}

void Failure::AddKey(std::string_view key) { segs_.emplace_back(key); }
void Failure::AddIndex(size_t index_from_1) { segs_.push_back(Str("[", index_from_1, "]")); }

std::string Failure::field() const {
  std::string out;
  for (auto it = segs_.rbegin(); it != segs_.rend(); ++it) {
    if (!out.empty() && (*it)[0] != '[') out.push_back('.');
    out += *it;
  }
  return out;
}

std::string Failure::Describe() const {
  std::string path = field();
  if (path.empty()) return reason_;
  return Str("field ", path, ": ", reason_);
}

bool LoadFile(const std::string& file, simdjson::padded_string& out, std::string& error) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> fp(std::fopen(file.c_str(), "rb"));
  if (!fp) {
    error = Str(file, ": ", std::strerror(errno));
    return false;
  }
  if (std::fseek(fp.get(), 0, SEEK_END) != 0) {
    error = Str(file, ": cannot seek");
    return false;
  }
  long size = std::ftell(fp.get());
  if (size < 0 || std::fseek(fp.get(), 0, SEEK_SET) != 0) {
    error = Str(file, ": cannot tell its size (a folder?)");
    return false;
  }
  simdjson::padded_string buf(static_cast<size_t>(size));
  if (size > 0 && std::fread(buf.data(), 1, static_cast<size_t>(size), fp.get()) != static_cast<size_t>(size)) {
    error = Str(file, ": read error");
    return false;
  }
  out = std::move(buf);
  return true;
}

}  // namespace table_reader
