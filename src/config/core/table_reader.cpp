#include "config/core/table_reader.h"

#include "config/core/table_tree.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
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

namespace {
thread_local ReadPath g_last_path = ReadPath::Whole;
constexpr size_t kPiece = 1 << 20;  // bytes read from the file at a time

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The first byte of [p, p + n) that can change the nesting: a quote, a backslash or a bracket
// (n when there is none). Texts are most of a table's bytes, so this is where the member
// scan spends its time; 32 bytes a step where the processor can.
bool IsSpecial(unsigned char c) {
  return c == '"' || c == '\\' || c == '{' || c == '}' || c == '[' || c == ']';
}
size_t FindSpecialPlain(const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (IsSpecial(static_cast<unsigned char>(p[i]))) return i;
  return n;
}
#if defined(__x86_64__)
__attribute__((target("avx2,bmi"))) size_t FindSpecialAvx2(const char* p, size_t n) {
  const __m256i quote = _mm256_set1_epi8('"'), slash = _mm256_set1_epi8('\\');
  // '{' '}' '[' ']' (0x7B 0x7D 0x5B 0x5D) all become 0x59 with bits 0x26 cleared; so do 'Y' '_'
  // 'y' and 0x7F, which the callers pass over as plain bytes.
  const __m256i fold = _mm256_set1_epi8(static_cast<char>(~0x26)), open = _mm256_set1_epi8(0x59);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i hit = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, quote), _mm256_cmpeq_epi8(v, slash)),
                                        _mm256_cmpeq_epi8(_mm256_and_si256(v, fold), open));
    const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hit));
    if (mask) return i + static_cast<size_t>(__builtin_ctz(mask));
  }
  return i + FindSpecialPlain(p + i, n - i);
}
#endif
// Where one member's text ends. Carried across refills: the bracket depth, whether the scan is
// inside a text, and a byte still to skip after a backslash at the end of the last span.
struct ScanState {
  int depth = 0;
  bool in_text = false;
  size_t skip = 0;
  // The 64-byte scan's carries: whether the next byte is escaped (0 or 1) and whether it is
  // inside a text (0 or all ones).
  uint64_t escaped = 0, in_text_bits = 0;
};
constexpr size_t kGoesOn = static_cast<size_t>(-1);

// One special byte at j of the span; returns j + 1 when it closes the member, else kGoesOn.
inline size_t Step(const char* p, size_t j, ScanState& st, size_t& skip_to) {
  if (j < skip_to) return kGoesOn;
  const char c = p[j];
  if (st.in_text) {
    if (c == '\\') skip_to = j + 2;  // the escaped byte is text, whatever it is
    else if (c == '"') st.in_text = false;
  } else if (c == '"') {
    st.in_text = true;
  } else if (c == '{' || c == '[') {
    ++st.depth;
  } else if (c == '}' || c == ']') {
    if (--st.depth == 0) return j + 1;
  }
  return kGoesOn;
}

// The end of the member within [p, p + n) (just past its closing bracket), or kGoesOn.
size_t ScanSpanPlain(const char* p, size_t n, ScanState& st) {
  size_t skip_to = st.skip;
  for (size_t j = 0; j < n; ++j) {
    if (!IsSpecial(static_cast<unsigned char>(p[j]))) continue;
    if (size_t r = Step(p, j, st, skip_to); r != kGoesOn) return r;
  }
  st.skip = skip_to > n ? skip_to - n : 0;
  return kGoesOn;
}
#if defined(__x86_64__)
// The four masks of the 64 bytes at q: quotes, backslashes, opening and closing brackets ('['
// and '{' (0x5B, 0x7B) are the only bytes that are 0x5B with 0x20 cleared; ']' and '}' the only
// ones that are 0x5D).
struct Masks64 {
  uint64_t quote, slash, open, close;
};
__attribute__((target("avx2,bmi,popcnt"), always_inline)) inline uint64_t Mask64(__m256i a, __m256i b, __m256i k) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, k))) |
         (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, k)))) << 32);
}
__attribute__((target("avx2,bmi,popcnt"), always_inline)) inline Masks64 Classify64(const char* q) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32));
  const __m256i fold = _mm256_set1_epi8(static_cast<char>(~0x20));
  const __m256i fa = _mm256_and_si256(a, fold), fb = _mm256_and_si256(b, fold);
  return {Mask64(a, b, _mm256_set1_epi8('"')), Mask64(a, b, _mm256_set1_epi8('\\')),
          Mask64(fa, fb, _mm256_set1_epi8(0x5B)), Mask64(fa, fb, _mm256_set1_epi8(0x5D))};
}

inline uint64_t PrefixXor(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// The same scan on bit masks of 64 bytes a step, as simdjson finds its structure: the escaped
// bytes from the runs of backslashes, the texts from the unescaped quotes by a prefix xor, and
// the brackets outside texts. A step where fewer brackets close than are open cannot end the
// member and only counts them; most steps are such (texts are most of a row), so the bytes are
// walked one special byte at a time only near the member's end.
// It reads 64 bytes a step, past `n` into the buffer's padding at the last step (those bytes
// are masked off, so they change nothing).
__attribute__((target("avx2,bmi,popcnt"))) size_t ScanSpanBits(const char* p, size_t n, ScanState& st) {
  constexpr uint64_t kEven = 0x5555555555555555ULL;
  for (size_t i = 0; i < n; i += 64) {
    const size_t len = std::min<size_t>(64, n - i);
    const uint64_t valid = len == 64 ? ~uint64_t{0} : (uint64_t{1} << len) - 1;
    const Masks64 m = Classify64(p + i);
    const uint64_t quote = m.quote & valid;
    uint64_t escaped = 0;
    bool carry = false;
    if ((m.slash & valid) | st.escaped) {  // texts seldom hold a backslash
      const uint64_t slash = m.slash & valid & ~st.escaped;  // an escaped backslash escapes nothing
      // Bytes escaped by a backslash: those after the odd runs of backslashes.
      const uint64_t follows = (slash << 1) | st.escaped;
      const uint64_t odd_starts = slash & ~kEven & ~follows;
      uint64_t even_runs;
      carry = __builtin_add_overflow(odd_starts, slash, &even_runs);
      escaped = (kEven ^ (even_runs << 1)) & follows;
    }
    const uint64_t in_text = PrefixXor(quote & ~escaped) ^ st.in_text_bits;
    const uint64_t open = m.open & valid & ~in_text;
    const uint64_t close = m.close & valid & ~in_text;
    if (len == 64) {
      st.escaped = carry ? 1 : 0;
      st.in_text_bits = static_cast<uint64_t>(static_cast<int64_t>(in_text) >> 63);
    } else {
      st.escaped = (escaped >> len) & 1;
      st.in_text_bits = (in_text >> (len - 1)) & 1 ? ~uint64_t{0} : 0;
    }
    const int closes = __builtin_popcountll(close);
    if (closes < st.depth) {
      st.depth += __builtin_popcountll(open) - closes;
      continue;
    }
    for (uint64_t both = open | close; both; both &= both - 1) {
      const int b = __builtin_ctzll(both);
      if ((open >> b) & 1) {
        ++st.depth;
      } else if (--st.depth == 0) {
        return i + static_cast<size_t>(b) + 1;
      }
    }
  }
  return kGoesOn;
}
#endif
size_t ScanSpan(const char* p, size_t n, ScanState& st) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                           __builtin_cpu_supports("popcnt");
  if (avx2) return ScanSpanBits(p, n, st);
#endif
  return ScanSpanPlain(p, n, st);
}

size_t FindSpecial(const char* p, size_t n) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
  if (avx2) return FindSpecialAvx2(p, n);
#endif
  return FindSpecialPlain(p, n);
}
}  // namespace

ReadPath LastReadPath() { return g_last_path; }
void SetLastReadPath(ReadPath p) { g_last_path = p; }

RowStream::RowStream() = default;
RowStream::~RowStream() {
  if (fp_) std::fclose(fp_);
}

bool RowStream::Open(const std::string& file) {
  fp_ = std::fopen(file.c_str(), "rb");
  if (!fp_) return false;
  if (std::fseek(fp_, 0, SEEK_END) == 0) {
    long size = std::ftell(fp_);
    file_size_ = size > 0 ? static_cast<size_t>(size) : 0;
  }
  if (std::fseek(fp_, 0, SEEK_SET) != 0) return false;
  buf_.resize(PieceFor(0) + kTail);
  return true;
}

// A piece is a megabyte, or the rest of a smaller file and one byte (so its end shows at the first
// read): most tables are a few hundred bytes, and a megabyte cleared for each costs the start-up
// more than reading them.
size_t RowStream::PieceFor(size_t keep) const {
  if (file_size_ == 0 || read_total_ >= file_size_) return std::max(kPiece, keep);
  return std::max(std::min(kPiece, file_size_ - read_total_ + 1), keep);
}

bool RowStream::Fill(size_t from) {
  if (eof_) return false;
  // Keep the unread tail at the front (with the members of an open batch and the byte before
  // them, which the batch's text begins with); grow when that is larger than the buffer.
  if (batching_ && mark_ != kNoMark) from = std::min(from, mark_);
  if (from > 0) --from;
  const size_t keep = end_ - from;
  if (from > 0 && keep > 0) std::memmove(buf_.data(), buf_.data() + from, keep);
  pos_ -= from;
  if (batching_ && mark_ != kNoMark) {
    mark_ -= from;
    last_end_ -= from;
  }
  end_ = keep;
  const size_t room_wanted = PieceFor(keep);
  if (buf_.size() < keep + room_wanted + kTail) buf_.resize(keep + room_wanted + kTail);
  const size_t room = buf_.size() - kTail - end_;
  const size_t got = std::fread(buf_.data() + end_, 1, room, fp_);
  end_ += got;
  read_total_ += got;
  if (got < room) eof_ = true;
  std::memset(buf_.data() + end_, 0, kTail);
  return got > 0;
}

void RowStream::BeginBatch() {
  batching_ = true;
  mark_ = kNoMark;
}

std::string_view RowStream::Batch() {
  if (mark_ == kNoMark) return {};
  buf_[mark_ - 1] = close_ == '}' ? '{' : '[';  // a byte already read: a comma, a space or the bracket
  saved_ = buf_[last_end_];
  buf_[last_end_] = close_;
  return std::string_view(buf_.data() + mark_ - 1, last_end_ + 1 - (mark_ - 1));
}

size_t RowStream::BatchRoom(std::string_view batch) const {
  return buf_.size() - static_cast<size_t>(batch.data() - buf_.data());
}

void RowStream::EndBatch() {
  if (mark_ != kNoMark) buf_[last_end_] = saved_;
  batching_ = false;
  mark_ = kNoMark;
}

bool RowStream::SkipSpace() {
  for (;;) {
    while (pos_ < end_ && IsSpace(buf_[pos_])) ++pos_;
    if (pos_ < end_) return true;
    if (!Fill(pos_)) return false;
  }
}

char RowStream::Begin() {
  if (!SkipSpace()) return 0;
  const char c = buf_[pos_];
  if (c != '{' && c != '[') return 0;
  ++pos_;
  close_ = c == '{' ? '}' : ']';
  return c;
}

// `at` indexes buf_ from the start of the member being scanned (pos_), so a refill that moves
// the text keeps it valid.
bool RowStream::ScanString(size_t& at) {
  ++at;  // past the opening quote
  for (;;) {
    if (at >= end_) {
      const size_t off = at - pos_;
      if (!Fill(pos_)) return false;
      at = pos_ + off;
      continue;
    }
    at += FindSpecial(buf_.data() + at, end_ - at);
    if (at >= end_) continue;
    const char c = buf_[at];
    if (c == '"') {
      ++at;
      return true;
    }
    if (c == '\\') {
      // The escaped byte is part of the text, whatever it is; it may lie past a refill.
      if (at + 1 >= end_) {
        const size_t off = at - pos_;
        if (!Fill(pos_)) return false;
        at = pos_ + off;
        if (at + 1 >= end_) return false;
      }
      at += 2;
      continue;
    }
    ++at;  // a bracket inside a text
  }
}

bool RowStream::ScanValue(size_t& at) {
  const char c = buf_[at];
  if (c != '{' && c != '[') return false;  // rows are objects or lists
  ScanState st;
  for (;;) {
    if (at < end_) {
      const size_t r = ScanSpan(buf_.data() + at, end_ - at, st);
      if (r != kGoesOn) {
        at += r;
        return true;
      }
      at = end_;
    }
    const size_t off = at - pos_;
    if (!Fill(pos_)) return false;
    at = pos_ + off;
  }
}

bool RowStream::Next(std::string_view& key, std::string_view& value) {
  if (done_ || !SkipSpace()) return false;
  if (buf_[pos_] == close_ && first_) {
    ++pos_;
    done_ = true;
    return false;
  }
  if (!first_) {
    if (buf_[pos_] == close_) {
      ++pos_;
      done_ = true;
      return false;
    }
    if (buf_[pos_] != ',') return false;
    ++pos_;
    if (!SkipSpace()) return false;
  }
  first_ = false;
  if (batching_ && mark_ == kNoMark) {
    mark_ = pos_;  // the member's first byte; the byte before it is at least the opening bracket
    last_end_ = pos_;
  }
  // Work from the member's first byte, which stays at pos_ (refills move it to the front).
  size_t key_begin = 0, key_len = 0;
  size_t at = pos_;
  if (close_ == '}') {
    if (buf_[at] != '"') return false;
    if (!ScanString(at)) return false;
    key_begin = pos_ + 1 - pos_;
    key_len = at - 1 - (pos_ + 1);
    if (std::memchr(buf_.data() + pos_ + 1, '\\', key_len)) return false;  // escaped keys: the whole reader
    for (;;) {
      while (at < end_ && IsSpace(buf_[at])) ++at;
      if (at < end_) break;
      const size_t off = at - pos_;
      if (!Fill(pos_)) return false;
      at = pos_ + off;
    }
    if (buf_[at] != ':') return false;
    ++at;
    for (;;) {
      while (at < end_ && IsSpace(buf_[at])) ++at;
      if (at < end_) break;
      const size_t off = at - pos_;
      if (!Fill(pos_)) return false;
      at = pos_ + off;
    }
  }
  const size_t value_off = at - pos_;
  if (!ScanValue(at)) return false;
  const size_t value_begin = pos_ + value_off;
  key = std::string_view(buf_.data() + pos_ + key_begin, key_len);
  value = std::string_view(buf_.data() + value_begin, at - value_begin);
  pos_ = at;
  last_end_ = at;
  return true;
}

size_t RowStream::EstimateMembers(size_t members_so_far) const {
  const size_t consumed = read_total_ - (end_ - pos_);
  if (consumed == 0 || file_size_ <= consumed) return members_so_far;
  const double per_member = static_cast<double>(consumed) / static_cast<double>(members_so_far);
  return static_cast<size_t>(static_cast<double>(file_size_) / per_member * 1.03) + 16;
}

bool RowStream::AtEnd() {
  if (SkipSpace()) return false;  // something after the closing bracket
  return true;
}

// --- single values ---

bool ReadBool(od::value& v, bool& out, Failure& f) {
  if (v.get_bool().get(out) != simdjson::SUCCESS) return f.FailType(v, "true or false");
  return true;
}

template <class T>
bool ReadInteger(od::value& v, T& out, Failure& f) {
  // The common case in one parse: a whole number that fits 64 bits and the member. Anything
  // else (a fraction, a text, 2^63 and above, out of the member's range) takes the careful
  // path below, which names the problem.
  int64_t fast;
  if (v.get_int64().get(fast) == simdjson::SUCCESS) {
    if constexpr (std::is_unsigned_v<T>) {
      if (fast >= 0 && static_cast<uint64_t>(fast) <= std::numeric_limits<T>::max()) {
        out = static_cast<T>(fast);
        return true;
      }
    } else {
      if (fast >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
          fast <= static_cast<int64_t>(std::numeric_limits<T>::max())) {
        out = static_cast<T>(fast);
        return true;
      }
    }
    return f.Fail(Str("number ", fast, " out of range"));
  }
  od::number_type nt;
  if (v.get_number_type().get(nt) != simdjson::SUCCESS || nt == od::number_type::floating_point_number)
    return f.FailType(v, "a whole number");
  if (nt == od::number_type::unsigned_integer) {  // 2^63 and above
    uint64_t u;
    if (auto e = v.get_uint64().get(u)) return f.FailCode(e);
    if constexpr (std::is_unsigned_v<T>) {
      if (u <= std::numeric_limits<T>::max()) { out = static_cast<T>(u); return true; }
    }
    return f.Fail(Str("number ", u, " out of range"));
  }
  int64_t i;
  if (auto e = v.get_int64().get(i)) return f.FailCode(e);
  if constexpr (std::is_unsigned_v<T>) {
    if (i < 0 || static_cast<uint64_t>(i) > std::numeric_limits<T>::max())
      return f.Fail(Str("number ", i, " out of range"));
  } else {
    if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) || i > static_cast<int64_t>(std::numeric_limits<T>::max()))
      return f.Fail(Str("number ", i, " out of range"));
  }
  out = static_cast<T>(i);
  return true;
}
template bool ReadInteger<char>(od::value&, char&, Failure&);
template bool ReadInteger<signed char>(od::value&, signed char&, Failure&);
template bool ReadInteger<unsigned char>(od::value&, unsigned char&, Failure&);
template bool ReadInteger<short>(od::value&, short&, Failure&);
template bool ReadInteger<unsigned short>(od::value&, unsigned short&, Failure&);
template bool ReadInteger<int>(od::value&, int&, Failure&);
template bool ReadInteger<unsigned>(od::value&, unsigned&, Failure&);
template bool ReadInteger<long>(od::value&, long&, Failure&);
template bool ReadInteger<unsigned long>(od::value&, unsigned long&, Failure&);
template bool ReadInteger<long long>(od::value&, long long&, Failure&);
template bool ReadInteger<unsigned long long>(od::value&, unsigned long long&, Failure&);
// The number of a LooseNumber of a fraction type takes the whole-number path too.
template bool ReadInteger<float>(od::value&, float&, Failure&);
template bool ReadInteger<double>(od::value&, double&, Failure&);

template <class T>
bool ReadFloating(od::value& v, T& out, Failure& f) {
  double d;
  if (v.get_double().get(d) != simdjson::SUCCESS) return f.FailType(v, "a number");
  if constexpr (!std::is_same_v<T, double>) {
    if (d > std::numeric_limits<T>::max() || d < std::numeric_limits<T>::lowest())
      return f.Fail(Str("number ", d, " out of range"));
  }
  out = static_cast<T>(d);
  return true;
}
template bool ReadFloating<float>(od::value&, float&, Failure&);
template bool ReadFloating<double>(od::value&, double&, Failure&);
template bool ReadFloating<long double>(od::value&, long double&, Failure&);

bool ReadString(od::value& v, std::string& out, Failure& f) {
  std::string_view s;
  if (v.get_string().get(s) != simdjson::SUCCESS) return f.FailType(v, "a text");
  out.assign(s);
  return true;
}

bool ReadTextView(od::value& v, std::string_view& out, Failure& f) {
  std::string_view s;
  if (v.get_string().get(s) != simdjson::SUCCESS) return f.FailType(v, "a text");
  if (!f.texts) return f.Fail("a text view outside a table that keeps its texts");
  out = f.texts->Add(s);  // the parser's copy is overwritten by the next text
  return true;
}

bool ReadIsNull(od::value& v, bool& null, Failure& f) {
  if (auto e = v.is_null().get(null)) return f.FailCode(e);
  return true;
}

// A scalar cell of a mixed list: null, a whole number, a fraction or a text.
bool ReadLooseValue(od::value& v, LooseValue& out, Failure& f) {
  od::json_type t;
  if (auto e = v.type().get(t)) return f.FailCode(e);
  switch (t) {
    case od::json_type::null:
      out.SetNil();
      return true;
    case od::json_type::string: {
      std::string_view s;
      if (auto e = v.get_string().get(s)) return f.FailCode(e);
      out.SetText(s);
      return true;
    }
    case od::json_type::number: {
      int64_t i;
      if (v.get_int64().get(i) == simdjson::SUCCESS) {
        out.SetWhole(i);
        return true;
      }
      double d;
      if (auto e = v.get_double().get(d)) return f.FailCode(e);
      out.SetFraction(d);
      return true;
    }
    default:
      return f.FailType(v, "a number, a text or null");
  }
}

// A mixed list whose one nested element is a list of rows (LooseRow).
bool ReadLooseRow(od::value& v, LooseRow& out, Failure& f) {
  od::array arr;
  if (v.get_array().get(arr) != simdjson::SUCCESS) return f.FailType(v, "a list");
  for (auto el : arr) {
    if (auto e = el.error()) return f.FailCode(e);
    od::value& item = el.value_unsafe();
    od::json_type t;
    if (auto e = item.type().get(t)) return f.FailCode(e);
    if (t == od::json_type::array) {
      if (!Read(item, out.rows, f)) return false;
      out.values.emplace_back();
    } else if (!ReadLooseValue(item, out.values.emplace_back(), f)) {
      return false;
    }
  }
  return true;
}

// --- the loops ---

namespace {
// Whether the key `raw` is `key`, compared as raw_json_string::unsafe_is_equal compares them
// (the raw bytes, then the closing quote). A key of up to 16 bytes is compared in two word
// loads: simdjson's padding makes the 16 bytes from the key's start readable.
inline bool KeyIs(const od::raw_json_string& raw, const FieldKey& key) {
  const size_t n = key.name.size();
  if (std::endian::native != std::endian::little || n > 16) return raw.unsafe_is_equal(key.name);
  const char* const p = raw.raw();
  if (p[n] != '"') return false;
  uint64_t a, b;
  std::memcpy(&a, p, 8);
  std::memcpy(&b, p + 8, 8);
  return ((a & key.mask[0]) == key.word[0]) & ((b & key.mask[1]) == key.word[1]);
}
}  // namespace

bool ReadFields(od::value& v, void* const* members, const FieldKey* keys, const MemberReader* readers, size_t count,
                Failure& f) {
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  // Exported rows list their keys in the members' order, so the member after the last one
  // matched is tried first; a key in another place is looked up among all of them.
  size_t guess = 0;
  for (auto item : obj) {
    // The field is used where the iteration made it: moving it out with get() copies it through
    // the stack in a way that stalls every member's read (a fifth of a big table's load).
    if (auto e = item.error()) return f.FailCode(e);
    od::field& field = item.value_unsafe();
    const od::raw_json_string key = field.key();
    size_t idx = count;
    if (guess < count && KeyIs(key, keys[guess])) {
      idx = guess;
    } else {
      for (size_t k = 0; k < count; ++k)
        if (KeyIs(key, keys[k])) {
          idx = k;
          break;
        }
    }
    if (idx == count) continue;  // an unknown key is skipped
    guess = idx + 1;
    if (!readers[idx](field.value(), members[idx], f)) {
      f.AddKey(keys[idx].name);
      return false;
    }
  }
  return true;
}

bool ReadList(od::value& v, void* list, const ContainerOps& ops, Failure& f) {
  od::array arr;
  if (v.get_array().get(arr) != simdjson::SUCCESS) return f.FailType(v, "a list");
  ops.clear(list);
  size_t count = 0;
  if (arr.count_elements().get(count) == simdjson::SUCCESS) ops.reserve(list, count);
  size_t n = 0;
  for (auto item : arr) {
    ++n;
    if (auto e = item.error()) return f.FailCode(e);
    od::value& ev = item.value_unsafe();
    if (!ops.read_item(ev, ops.emplace_back(list), f)) {
      f.AddIndex(n);
      return false;
    }
  }
  return true;
}

bool ReadMapWith(od::value& v, void* map, const ContainerOps& ops, Failure& f) {
  ops.clear(map);
  od::json_type t;
  if (v.type().get(t) != simdjson::SUCCESS) return f.FailType(v, "an object");
  if (ops.int_keys && t == od::json_type::array) {
    od::array arr;
    if (auto e = v.get_array().get(arr)) return f.FailCode(e);
    unsigned long long n = 0;
    for (auto item : arr) {
      ++n;
      if (auto e = item.error()) return f.FailCode(e);
      od::value& ev = item.value_unsafe();
      if (n > ops.max_key) return f.Fail("too many rows for the key type");
      if (!ops.read_nth(ev, map, n, f)) {
        f.AddIndex(static_cast<size_t>(n));
        return false;
      }
    }
    if (ops.seal) ops.seal(map);
    return true;
  }
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  if (ops.reserve) {
    size_t count = 0;
    if (obj.count_fields().get(count) == simdjson::SUCCESS) ops.reserve(map, count);
  }
  for (auto item : obj) {
    if (auto e = item.error()) return f.FailCode(e);
    od::field& field = item.value_unsafe();
    std::string_view key_text;
    if (auto e = field.unescaped_key().get(key_text)) return f.FailCode(e);
    std::string key_copy(key_text);  // the parser's string buffer is reused by the value's strings
    const int r = ops.read_keyed(field.value(), map, key_copy, f);
    if (r == kBadKey) return false;
    if (r == kBadRow) {
      f.AddKey(key_copy);
      return false;
    }
  }
  if (ops.seal) ops.seal(map);
  return true;
}

#define TABLE_READER_MEMBER(T) template bool ReadMember<T>(od::value&, void*, Failure&);
TABLE_READER_COMMON_MEMBERS(TABLE_READER_MEMBER)
#undef TABLE_READER_MEMBER

bool ReadWholeText(const simdjson::padded_string& json, void* out, MemberReader read, std::string& error) {
  od::parser parser;
  od::document doc;
  Failure f;
  if (auto e = parser.iterate(json).get(doc)) {
    error = simdjson::error_message(e);
    return false;
  }
  od::value root;
  if (auto e = doc.get_value().get(root)) {
    error = simdjson::error_message(e);
    return false;
  }
  if (!read(root, out, f)) {
    error = f.Describe();
    return false;
  }
  // After the top-level value has been read, anything but the end of the text is an error.
  const char* rest = nullptr;
  if (doc.current_location().get(rest) == simdjson::SUCCESS) {
    error = "unexpected content after the table";
    return false;
  }
  return true;
}

bool ReadWholeFile(const std::string& file, void* out, MemberReader read, std::string& error) {
  simdjson::padded_string json;
  if (!LoadFile(file, json, error)) return false;
  if (!ReadWholeText(json, out, read, error)) {
    error = Str(file, ": ", error);
    return false;
  }
  return true;
}

namespace {
// The members of one batch (one JSON object or list, see RowStream::Batch) into the rows; `n`
// counts the rows read so far across batches (the keys of a list read into a map).
bool ReadBatch(od::parser& parser, std::string_view batch, size_t room, void* out, const ContainerOps& ops, bool list,
               char open, size_t members, unsigned long long& n, TextStore* texts) {
  od::document doc;
  if (parser.iterate(simdjson::padded_string_view(batch.data(), batch.size(), room)).get(doc)) return false;
  Failure f;
  f.texts = texts;
  size_t read = 0;
  if (list) {
    od::array arr;
    if (doc.get_array().get(arr)) return false;
    for (auto item : arr) {
      if (item.error()) return false;
      od::value& v = item.value_unsafe();
      if (!ops.read_item(v, ops.emplace_back(out), f)) return false;
      ++read;
    }
  } else if (open == '[') {
    if (!ops.int_keys) return false;
    od::array arr;
    if (doc.get_array().get(arr)) return false;
    for (auto item : arr) {
      if (item.error()) return false;
      od::value& v = item.value_unsafe();
      if (++n > ops.max_key) return false;
      if (!ops.read_nth(v, out, n, f)) return false;
      ++read;
    }
  } else {
    od::object obj;
    if (doc.get_object().get(obj)) return false;
    for (auto item : obj) {
      if (item.error()) return false;
      od::field& field = item.value_unsafe();
      // RowStream has refused escaped keys: the key is its raw text.
      std::string_view key;
      if (field.unescaped_key().get(key)) return false;
      if (ops.read_keyed(field.value(), out, key, f) != kKeyed) return false;
      ++read;
    }
  }
  const char* rest = nullptr;
  return read == members && doc.current_location().get(rest) != simdjson::SUCCESS;
}
}  // namespace

bool ReadStreamedWith(const std::string& file, void* out, const ContainerOps& ops, bool list, TextStore* texts) {
  constexpr size_t kBatchBytes = 128 << 10;
  RowStream rows;
  if (!rows.Open(file)) return false;
  const char open = rows.Begin();
  if (open != '{' && open != '[') return false;
  if (list && open != '[') return false;
  ops.clear(out);
  od::parser parser;
  std::string_view key, text;
  size_t members = 0;
  unsigned long long n = 0;
  bool foreseen = false;
  for (bool more = true; more;) {
    rows.BeginBatch();
    size_t in_batch = 0;
    while (rows.BatchBytes() < kBatchBytes && (more = rows.Next(key, text))) {
      ++in_batch;
      // After the first rows, the rest is reserved from the file's size (a little over, so the
      // vector never doubles and then shrinks, which would briefly hold the rows twice).
      if (++members == 256 && ops.reserve) ops.reserve(out, rows.EstimateMembers(members));
    }
    if (in_batch == 0) break;
    const std::string_view batch = rows.Batch();
    const bool ok = ReadBatch(parser, batch, rows.BatchRoom(batch), out, ops, list, open, in_batch, n, texts);
    rows.EndBatch();
    if (!ok) return false;
    // The texts still to come, from those of the file read so far, go in one block (a little
    // short of the estimate, so it fills up and the rest takes a small one).
    if (texts && !foreseen && members >= 256 && rows.BytesConsumed() > 0) {
      foreseen = true;
      texts->Expect(static_cast<size_t>(0.98 * static_cast<double>(texts->size()) *
                                        static_cast<double>(rows.BytesLeft()) /
                                        static_cast<double>(rows.BytesConsumed())));
    }
  }
  if (!list && ops.seal) ops.seal(out);
  return rows.done() && rows.AtEnd();
}

// --- the walk of a text of any shape ---

namespace {
// Stops at the first failure: a parse error goes to `error`; a refusal is the sink's own.
struct TreeWalker {
  TreeSink& sink;
  std::string& error;
  bool stopped = false;

  bool Fail(simdjson::error_code e) {
    error = simdjson::error_message(e);
    return false;
  }
  bool Give(bool ok) {
    if (!ok) stopped = true;
    return ok;
  }

  // A value or the document itself, when that is a single number: a whole number within int64
  // is one, anything else (a fraction, a whole number past int64) a double.
  template <class V>
  bool Number(V& v) {
    od::number_type nt;
    if (auto e = v.get_number_type().get(nt)) return Fail(e);
    if (nt == od::number_type::signed_integer) {
      int64_t i;
      if (v.get_int64().get(i) == simdjson::SUCCESS) return Give(sink.Int(i));
    } else if (nt == od::number_type::unsigned_integer) {
      uint64_t u;
      if (v.get_uint64().get(u) == simdjson::SUCCESS) return Give(sink.Number(static_cast<double>(u)));
    }
    double d;
    if (auto e = v.get_double().get(d)) return Fail(e);
    return Give(sink.Number(d));
  }

  template <class V>
  bool Scalar(V& v, od::json_type t) {
    switch (t) {
      case od::json_type::string: {
        std::string_view s;
        if (auto e = v.get_string().get(s)) return Fail(e);
        return Give(sink.Text(s));
      }
      case od::json_type::number:
        return Number(v);
      case od::json_type::boolean: {
        bool b;
        if (auto e = v.get_bool().get(b)) return Fail(e);
        return Give(sink.Bool(b));
      }
      case od::json_type::null: {
        bool null = false;
        if (auto e = v.is_null().get(null)) return Fail(e);
        if (!null) return Fail(simdjson::N_ATOM_ERROR);
        return Give(sink.Null());
      }
      default:
        return Fail(simdjson::INCORRECT_TYPE);
    }
  }

  bool Value(od::value& v) {
    od::json_type t;
    if (auto e = v.type().get(t)) return Fail(e);
    if (t == od::json_type::object) {
      od::object obj;
      if (auto e = v.get_object().get(obj)) return Fail(e);
      return Map(obj);
    }
    if (t == od::json_type::array) {
      od::array arr;
      if (auto e = v.get_array().get(arr)) return Fail(e);
      return List(arr);
    }
    return Scalar(v, t);
  }

  bool Map(od::object& obj) {
    if (!Give(sink.BeginMap())) return false;
    for (auto item : obj) {
      if (auto e = item.error()) return Fail(e);
      od::field& field = item.value_unsafe();
      std::string_view key;
      if (auto e = field.unescaped_key().get(key)) return Fail(e);
      if (!Give(sink.Key(key)) || !Value(field.value())) return false;
    }
    return Give(sink.EndMap());
  }

  bool List(od::array& arr) {
    if (!Give(sink.BeginList())) return false;
    for (auto item : arr) {
      if (auto e = item.error()) return Fail(e);
      od::value& v = item.value_unsafe();
      if (!Value(v)) return false;
    }
    return Give(sink.EndList());
  }
};

TreeWalk WalkTree(simdjson::padded_string_view json, TreeSink& sink, std::string& error) {
  od::parser parser;
  od::document doc;
  if (auto e = parser.iterate(json).get(doc)) {
    error = simdjson::error_message(e);
    return TreeWalk::NotJson;
  }
  TreeWalker w{sink, error};
  od::json_type t;
  bool ok = false;
  if (auto e = doc.type().get(t)) {
    ok = w.Fail(e);
  } else if (t == od::json_type::object) {
    od::object obj;
    if (auto e = doc.get_object().get(obj)) ok = w.Fail(e);
    else ok = w.Map(obj);
  } else if (t == od::json_type::array) {
    od::array arr;
    if (auto e = doc.get_array().get(arr)) ok = w.Fail(e);
    else ok = w.List(arr);
  } else {
    ok = w.Scalar(doc, t);
  }
  if (!ok) return w.stopped ? TreeWalk::Stopped : TreeWalk::NotJson;
  const char* rest = nullptr;
  if (doc.current_location().get(rest) == simdjson::SUCCESS) {
    error = "unexpected content after the table";
    return TreeWalk::NotJson;
  }
  return TreeWalk::Done;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

TreeWalk WalkTreeText(std::string_view json, TreeSink& sink, std::string& error) {
  if (json.substr(0, kByteOrderMark.size()) == kByteOrderMark) json.remove_prefix(kByteOrderMark.size());
  simdjson::padded_string text(json);
  return WalkTree(text, sink, error);
}

TreeWalk WalkTreeFile(const std::string& file, TreeSink& sink, std::string& error) {
  simdjson::padded_string text;
  if (!LoadFile(file, text, error)) return TreeWalk::Unreadable;
  const std::string_view all(text.data(), text.size());
  const size_t skip = all.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  return WalkTree(simdjson::padded_string_view(text.data() + skip, text.size() - skip,
                                               text.size() - skip + simdjson::SIMDJSON_PADDING),
                  sink, error);
}

}  // namespace table_reader
