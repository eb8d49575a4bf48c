#include "base/raw_record.h"

#include <map>

#include "base/log.h"

namespace raw_record {
namespace {
std::map<std::string, Encoder, std::less<>>& Encoders() {
  static std::map<std::string, Encoder, std::less<>> encoders;
  return encoders;
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool RegisterEncoder(const std::string& kind, Encoder encoder) {
  auto [it, added] = Encoders().emplace(kind, encoder);
  if (!added && it->second != encoder) {
    ErrorLog("raw record: a second encoder for kind " + kind + " refused");
    return false;
  }
  return true;
}

Encoder FindEncoder(const std::string& kind) {
  auto it = Encoders().find(kind);
  return it == Encoders().end() ? nullptr : it->second;
}

std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

bool FromHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  bytes = std::move(out);
  return true;
}
}  // namespace raw_record
