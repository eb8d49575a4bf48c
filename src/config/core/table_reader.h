#pragma once
// The table reader: JSON read with simdjson's on-demand parser straight into typed rows.
// HEAVY HEADER (simdjson): include it only in the .cpp files that register table loaders.
//
// Keyed tables are KeyedRows<K, Row> (config/core/keyed_rows.h): rows in one vector sorted by
// key, so lookups are a few cache lines (a std::map costs about 580 ns a lookup on a 50,000-row
// item table, from cache misses) and iteration stays in key order.
//
// Member types: bool, every integer width, float/double, std::string, structs with FIELDS,
// std::vector, std::optional (null or absent: empty), KeyedRows / std::map / std::unordered_map
// keyed by an integer or a text, TableList<Row>, and in the rows of a RowsWithTexts
// (KeyedTextRows, TextRowList: config/core/text_rows.h) std::string_view, whose text is copied,
// unescaped, into the table's one text store, and std::span<const T> of plain records, a list
// kept there too. An object's unknown keys are ignored and absent keys keep
// the member's default. A JSON list read into a map keyed by integers gets the keys 1..n.
// A value of the wrong kind or a number out of range of its member fails the whole read with
// the field's path ("101.award[2].count": keys joined by ".", list positions from 1) and the
// reason; the output is then unusable and is dropped by the callers below.
//
//   struct ItemRow { int32_t id = 0; std::string name; std::optional<int> bind; FIELDS(id, name, bind) };
//   RegisterTable<KeyedRows<int32_t, ItemRow>>(registry, "scripts/config/auto_new/item/other_auto");
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "base/container_traits.h"
#include "base/fields.h"
#include "base/loose_value.h"
#include "config/core/loose_row.h"
#include "base/text.h"
#include "config/core/keyed_rows.h"
#include "config/core/loose_number.h"
#include "config/core/module_registry.h"
#include "config/core/table_list.h"
#include "config/core/text_rows.h"

namespace table_reader {

namespace od = simdjson::ondemand;

// Why a read failed: the field's path (built from the inside out) and the reason. It also
// carries where the texts of the rows being read go: the store of the innermost RowsWithTexts.
class Failure {
 public:
  TextStore* texts = nullptr;

  bool Fail(std::string reason) {
    reason_ = std::move(reason);
    return false;
  }
  bool FailCode(simdjson::error_code code) { return Fail(simdjson::error_message(code)); }
  bool FailType(od::value& v, const char* wanted);
  // Called on the way out of a failed read, innermost first.
  void AddKey(std::string_view key);
  void AddIndex(size_t index_from_1);

  std::string field() const;  // empty for the whole table
  const std::string& reason() const { return reason_; }
  std::string Describe() const;  // "field <path>: <reason>" or just the reason

 private:
  std::vector<std::string> segs_;
  std::string reason_;
};

using refl::IsMap;
using refl::IsOptional;
using refl::IsVector;
template <class T> struct IsTableList : std::false_type {};
template <class R> struct IsTableList<TableList<R>> : std::true_type {};
template <class T> struct IsKeyedRows : std::false_type {};
template <class K, class V> struct IsKeyedRows<KeyedRows<K, V>> : std::true_type {};
template <class T> struct IsRowsWithTexts : std::false_type {};
template <class R> struct IsRowsWithTexts<RowsWithTexts<R>> : std::true_type {};
template <class T> struct IsListView : std::false_type {};
template <class T> struct IsListView<std::span<const T>> : std::true_type {};

// True when T holds a std::string_view that no RowsWithTexts within T keeps the text of: such a
// value has nowhere to put its texts, and reading it is refused at compile time.
template <class T>
constexpr bool HasLooseViews();
struct AnyLooseViews {
  template <class... M>
  constexpr auto operator()(M&...) const {
    return std::bool_constant<(HasLooseViews<std::remove_cv_t<M>>() || ... || false)>{};
  }
};
template <class T>
constexpr bool HasLooseViews() {
  if constexpr (std::is_same_v<T, std::string_view> || IsListView<T>::value) return true;
  else if constexpr (IsRowsWithTexts<T>::value) return false;
  else if constexpr (IsOptional<T>::value || IsVector<T>::value) return HasLooseViews<typename T::value_type>();
  else if constexpr (IsTableList<T>::value) return HasLooseViews<std::remove_cv_t<typename decltype(T::rows)::value_type>>();
  else if constexpr (IsMap<T>::value)
    return HasLooseViews<std::remove_cv_t<typename T::key_type>>() || HasLooseViews<typename T::mapped_type>();
  else if constexpr (refl::Reflected<T>) return decltype(std::declval<T&>().fields_apply(AnyLooseViews{}))::value;
  else return false;
}
template <class T>
inline constexpr bool kReadable = !HasLooseViews<T>();

template <class T>
bool Read(od::value& v, T& out, Failure& f);

// Puts one row into a keyed container: KeyedRows appends and sorts once at the end (Seal);
// the node-based maps insert in place, the last row of a repeated key winning.
template <class Map>
bool ReadRowInto(od::value& v, Map& out, typename Map::key_type key, Failure& f) {
  if constexpr (IsKeyedRows<Map>::value) {
    return Read(v, out.AppendUnsorted(std::move(key)), f);
  } else {
    typename Map::mapped_type row{};
    if (!Read(v, row, f)) return false;
    out.insert_or_assign(std::move(key), std::move(row));
    return true;
  }
}
template <class Map>
void SealRows(Map& out) {
  if constexpr (IsKeyedRows<Map>::value) out.Seal();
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

template <class K>
bool ParseKey(std::string_view text, K& key, Failure& f) {
  if constexpr (std::is_integral_v<K>) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, key);
    if (r.ec == std::errc::result_out_of_range) return f.Fail(Str("key ", text, " out of range"));
    if (r.ec != std::errc() || r.ptr != end) return f.Fail(Str("key \"", text, "\" is not a whole number"));
    return true;
  } else {
    key = K(text);
    return true;
  }
}

template <class T>
bool ReadStruct(od::value& v, T& out, Failure& f) {
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  static constexpr auto names = T::field_names();
  constexpr size_t kCount = names.size();
  using Reader = bool (*)(od::value&, T&, Failure&);
  static constexpr auto readers = []<size_t... I>(std::index_sequence<I...>) {
    return std::array<Reader, kCount>{
        +[](od::value& fv, T& row, Failure& ff) { return Read(fv, refl::Get<I>(refl::Tie(row)), ff); }...};
  }(std::make_index_sequence<kCount>{});
  // Exported rows list their keys in the members' order, so the member after the last one
  // matched is tried first; a key in another place is looked up among all of them.
  size_t guess = 0;
  for (auto item : obj) {
    od::field field;
    if (auto e = std::move(item).get(field)) return f.FailCode(e);
    const od::raw_json_string key = field.key();
    size_t idx = kCount;
    if (guess < kCount && key.unsafe_is_equal(names[guess])) {
      idx = guess;
    } else {
      for (size_t k = 0; k < kCount; ++k)
        if (key.unsafe_is_equal(names[k])) {
          idx = k;
          break;
        }
    }
    if (idx == kCount) continue;  // an unknown key is skipped
    guess = idx + 1;
    if (!readers[idx](field.value(), out, f)) {
      f.AddKey(names[idx]);
      return false;
    }
  }
  return true;
}

template <class Vec>
bool ReadVector(od::value& v, Vec& out, Failure& f) {
  od::array arr;
  if (v.get_array().get(arr) != simdjson::SUCCESS) return f.FailType(v, "a list");
  out.clear();
  size_t count = 0;
  if (arr.count_elements().get(count) == simdjson::SUCCESS) out.reserve(count);
  size_t n = 0;
  for (auto item : arr) {
    ++n;
    od::value ev;
    if (auto e = std::move(item).get(ev)) return f.FailCode(e);
    if (!Read(ev, out.emplace_back(), f)) {
      f.AddIndex(n);
      return false;
    }
  }
  return true;
}

// A list of plain records into the table's store, exactly sized: read into slots on the stack
// (a vector past the first 16), then copied there at once.
template <class T>
bool ReadListView(od::value& v, std::span<const T>& out, Failure& f) {
  static_assert(std::is_trivially_copyable_v<T>, "a list view holds plain records");
  od::array arr;
  if (v.get_array().get(arr) != simdjson::SUCCESS) return f.FailType(v, "a list");
  if (!f.texts) return f.Fail("a list view outside a table that keeps its texts");
  constexpr size_t kSmall = 16;
  alignas(T) std::byte raw[kSmall * sizeof(T)];
  T* const small = reinterpret_cast<T*>(raw);
  std::vector<T> more;
  size_t n = 0;
  for (auto item : arr) {
    od::value ev;
    if (auto e = std::move(item).get(ev)) return f.FailCode(e);
    T* slot;
    if (n < kSmall) {
      slot = new (small + n) T{};
    } else {
      if (n == kSmall) more.assign(small, small + kSmall);
      slot = &more.emplace_back();
    }
    ++n;
    if (!Read(ev, *slot, f)) {
      f.AddIndex(n);
      return false;
    }
  }
  out = f.texts->AddList(n <= kSmall ? small : more.data(), n);
  return true;
}

template <class Map>
bool ReadMap(od::value& v, Map& out, Failure& f) {
  using K = typename Map::key_type;
  out.clear();
  od::json_type t;
  if (v.type().get(t) != simdjson::SUCCESS) return f.FailType(v, "an object");
  if constexpr (std::is_integral_v<K>) {
    if (t == od::json_type::array) {
      od::array arr;
      if (auto e = v.get_array().get(arr)) return f.FailCode(e);
      long long n = 0;
      for (auto item : arr) {
        ++n;
        od::value ev;
        if (auto e = std::move(item).get(ev)) return f.FailCode(e);
        if (static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<K>::max()))
          return f.Fail("too many rows for the key type");
        if (!ReadRowInto(ev, out, static_cast<K>(n), f)) {
          f.AddIndex(static_cast<size_t>(n));
          return false;
        }
      }
      SealRows(out);
      return true;
    }
  }
  od::object obj;
  if (v.get_object().get(obj) != simdjson::SUCCESS) return f.FailType(v, "an object");
  if constexpr (IsKeyedRows<Map>::value) {
    size_t count = 0;
    if (obj.count_fields().get(count) == simdjson::SUCCESS) out.reserve(count);
  }
  for (auto item : obj) {
    od::field field;
    if (auto e = std::move(item).get(field)) return f.FailCode(e);
    std::string_view key_text;
    if (auto e = field.unescaped_key().get(key_text)) return f.FailCode(e);
    K key{};
    std::string key_copy(key_text);  // the parser's string buffer is reused by the value's strings
    if (!ParseKey(key_copy, key, f)) return false;
    if (!ReadRowInto(field.value(), out, std::move(key), f)) {
      f.AddKey(key_copy);
      return false;
    }
  }
  SealRows(out);
  return true;
}

template <class T>
bool ReadLooseNumber(od::value& v, T& out, Failure& f) {
  od::json_type t;
  if (auto e = v.type().get(t)) return f.FailCode(e);
  if (t == od::json_type::null) {
    out.reset();
    return true;
  }
  if (t != od::json_type::string) return ReadInteger(v, out.emplace(), f);
  std::string_view s;
  if (auto e = v.get_string().get(s)) return f.FailCode(e);
  // "" is a blank cell where the cell may be blank; a numeric-text cell needs its number.
  if (s.empty() && !T::kAcceptsNumericText) {
    out.reset();
    return true;
  }
  if constexpr (T::kAcceptsNumericText) {
    typename T::value_type n{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
      out.emplace(n);
      return true;
    }
    return f.Fail(Str("\"", s, "\" is neither a number nor a numeric text"));
  } else {
    return f.Fail(Str("\"", s, "\" is neither a number nor \"\""));
  }
}

// A scalar cell of a mixed list: null, a whole number, a fraction or a text.
inline bool ReadLooseValue(od::value& v, LooseValue& out, Failure& f) {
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
inline bool ReadLooseRow(od::value& v, LooseRow& out, Failure& f) {
  od::array arr;
  if (v.get_array().get(arr) != simdjson::SUCCESS) return f.FailType(v, "a list");
  for (auto el : arr) {
    od::value item;
    if (auto e = el.get(item)) return f.FailCode(e);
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

template <class T>
bool Read(od::value& v, T& out, Failure& f) {
  if constexpr (std::is_same_v<T, LooseValue>) {
    return ReadLooseValue(v, out, f);
  } else if constexpr (std::is_same_v<T, LooseRow>) {
    return ReadLooseRow(v, out, f);
  } else if constexpr (requires { T::kLooseNumber; }) {
    return ReadLooseNumber(v, out, f);
  } else if constexpr (IsOptional<T>::value) {
    bool null = false;
    if (auto e = v.is_null().get(null)) return f.FailCode(e);
    if (null) {
      out.reset();
      return true;
    }
    if (!Read(v, out.emplace(), f)) return false;
    return true;
  } else if constexpr (IsRowsWithTexts<T>::value) {
    TextStore* outer = f.texts;
    f.texts = &out.text_store();
    const bool ok = Read(v, out.table(), f);
    f.texts = outer;
    return ok;
  } else if constexpr (refl::Reflected<T>) {
    return ReadStruct(v, out, f);
  } else if constexpr (IsTableList<T>::value) {
    return ReadVector(v, out.rows, f);
  } else if constexpr (IsListView<T>::value) {
    return ReadListView(v, out, f);
  } else if constexpr (IsVector<T>::value) {
    return ReadVector(v, out, f);
  } else if constexpr (IsMap<T>::value) {
    return ReadMap(v, out, f);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (v.get_bool().get(out) != simdjson::SUCCESS) return f.FailType(v, "true or false");
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(v, out, f);
  } else if constexpr (std::is_floating_point_v<T>) {
    double d;
    if (v.get_double().get(d) != simdjson::SUCCESS) return f.FailType(v, "a number");
    if constexpr (!std::is_same_v<T, double>) {
      if (d > std::numeric_limits<T>::max() || d < std::numeric_limits<T>::lowest())
        return f.Fail(Str("number ", d, " out of range"));
    }
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    std::string_view s;
    if (v.get_string().get(s) != simdjson::SUCCESS) return f.FailType(v, "a text");
    out.assign(s);
    return true;
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    std::string_view s;
    if (v.get_string().get(s) != simdjson::SUCCESS) return f.FailType(v, "a text");
    if (!f.texts) return f.Fail("a text view outside a table that keeps its texts");
    out = f.texts->Add(s);  // the parser's copy is overwritten by the next text
    return true;
  } else {
    static_assert(sizeof(T) == 0, "the table reader has no form for this member type");
  }
}

// Reads a whole JSON text into `out`. On failure `error` names the field and the reason.
template <class T>
bool ReadText(const simdjson::padded_string& json, T& out, std::string& error) {
  static_assert(kReadable<T>, "rows with std::string_view texts belong in a RowsWithTexts (KeyedTextRows, TextRowList)");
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
  if (!Read(root, out, f)) {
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

bool LoadFile(const std::string& file, simdjson::padded_string& out, std::string& error);

// Reads a file holding one JSON object or list member by member, a piece of the file at a
// time, so a big table never has the whole text (and the parser's index of all of it) in
// memory beside the rows. It only finds where each member's text begins and ends; the text
// itself is checked and read by simdjson. Anything it does not expect (an escaped key, a
// scalar member, a syntax error) stops it, and the caller reads the file whole instead, so
// results and error texts are those of the whole-text reader.
class RowStream {
 public:
  RowStream();
  ~RowStream();
  RowStream(const RowStream&) = delete;
  RowStream& operator=(const RowStream&) = delete;
  bool Open(const std::string& file);
  // The opening bracket of the top level: '{', '[' or 0 for anything else.
  char Begin();
  // The next member: `key` (objects only, raw between its quotes) and `value`, a view with
  // simdjson's padding readable after it, valid until the next call. False at the closing
  // bracket (done() true) or when the text is not as expected (done() false).
  bool Next(std::string_view& key, std::string_view& value);
  bool done() const { return done_; }
  // After the closing bracket: true when only white space follows.
  bool AtEnd();
  // How many members a table of `members_so_far` members over the bytes read so far would
  // have in the whole file, so the rows can be reserved once instead of growing.
  size_t EstimateMembers(size_t members_so_far) const;
  // Bytes of the file up to the end of the last member read, and after it.
  size_t BytesConsumed() const { return read_total_ - (end_ - pos_); }
  size_t BytesLeft() const { return file_size_ > BytesConsumed() ? file_size_ - BytesConsumed() : 0; }

  // Several members read as one text: BeginBatch, Next for each member, then Batch gives those
  // members as one JSON object or list (an opening bracket written over the byte before the
  // first, the closing one over the byte after the last), with simdjson's padding readable
  // in BatchRoom bytes from its start; EndBatch puts the byte after the last back, before the
  // next Next. Nothing read since BeginBatch is dropped by a refill meanwhile.
  void BeginBatch();
  std::string_view Batch();  // empty when no member was read since BeginBatch
  size_t BatchRoom(std::string_view batch) const;
  size_t BatchBytes() const { return mark_ == kNoMark ? 0 : last_end_ - mark_; }
  void EndBatch();

 private:
  static constexpr size_t kNoMark = static_cast<size_t>(-1);
  // After the data: simdjson's padding and the byte a batch's closing bracket may take.
  static constexpr size_t kTail = simdjson::SIMDJSON_PADDING + 1;
  bool Fill(size_t from);  // keeps buf_[from..] and reads more; false when nothing more came
  size_t PieceFor(size_t keep) const;  // how much room the next read wants beside the kept tail
  bool SkipSpace();        // false at the end of the file
  bool ScanValue(size_t& end);
  bool ScanString(size_t& at);  // `at` on the opening quote; leaves it after the closing one

  std::FILE* fp_ = nullptr;
  size_t file_size_ = 0, read_total_ = 0;
  std::vector<char> buf_;
  size_t pos_ = 0, end_ = 0;
  bool eof_ = false;
  bool done_ = false;
  bool first_ = true;
  char close_ = 0;
  bool batching_ = false;
  size_t mark_ = kNoMark, last_end_ = 0;  // the batch's first member and the end of its last
  char saved_ = 0;
};

// How the last ReadFile on this thread read its file, for tests of the member-by-member path.
enum class ReadPath { Whole, Streamed, StreamedFellBack };
ReadPath LastReadPath();
void SetLastReadPath(ReadPath p);

template <class T>
struct StreamableRows : std::false_type {};
template <class R>
constexpr bool kRowIsContainer = refl::Reflected<R> || IsVector<R>::value || IsMap<R>::value;
template <class K, class V>
struct StreamableRows<KeyedRows<K, V>> : std::bool_constant<kRowIsContainer<V>> {};
template <class K, class V, class C, class A>
struct StreamableRows<std::map<K, V, C, A>> : std::bool_constant<kRowIsContainer<V>> {};
template <class K, class V, class H, class E, class A>
struct StreamableRows<std::unordered_map<K, V, H, E, A>> : std::bool_constant<kRowIsContainer<V>> {};
template <class V, class A>
struct StreamableRows<std::vector<V, A>> : std::bool_constant<kRowIsContainer<V>> {};
template <class R>
struct StreamableRows<TableList<R>> : std::bool_constant<kRowIsContainer<R>> {};
template <class R>
struct StreamableRows<RowsWithTexts<R>> : StreamableRows<R> {};

// The members of one batch (one JSON object or list, see RowStream::Batch) into the rows; `n`
// counts the rows read so far across batches (the keys of a list read into a map).
template <class T>
bool ReadBatch(od::parser& parser, std::string_view batch, size_t room, T& out, char open, size_t members,
               unsigned long long& n, TextStore* texts) {
  od::document doc;
  if (parser.iterate(simdjson::padded_string_view(batch.data(), batch.size(), room)).get(doc)) return false;
  Failure f;
  f.texts = texts;
  size_t read = 0;
  if constexpr (IsTableList<T>::value || IsVector<T>::value) {
    auto& list = [&]() -> auto& {
      if constexpr (IsTableList<T>::value) return out.rows;
      else return out;
    }();
    od::array arr;
    if (doc.get_array().get(arr)) return false;
    for (auto item : arr) {
      od::value v;
      if (std::move(item).get(v) || !Read(v, list.emplace_back(), f)) return false;
      ++read;
    }
  } else {
    using K = typename T::key_type;
    if (open == '[') {
      if constexpr (!std::is_integral_v<K>) {
        return false;
      } else {
        od::array arr;
        if (doc.get_array().get(arr)) return false;
        for (auto item : arr) {
          od::value v;
          if (std::move(item).get(v)) return false;
          if (++n > static_cast<unsigned long long>(std::numeric_limits<K>::max())) return false;
          if (!ReadRowInto(v, out, static_cast<K>(n), f)) return false;
          ++read;
        }
      }
    } else {
      od::object obj;
      if (doc.get_object().get(obj)) return false;
      for (auto item : obj) {
        od::field field;
        if (std::move(item).get(field)) return false;
        // RowStream has refused escaped keys: the key is its raw text.
        std::string_view key;
        if (field.unescaped_key().get(key)) return false;
        K k{};
        if (!ParseKey(key, k, f) || !ReadRowInto(field.value(), out, std::move(k), f)) return false;
        ++read;
      }
    }
  }
  const char* rest = nullptr;
  return read == members && doc.current_location().get(rest) != simdjson::SUCCESS;
}

// The member-by-member read of a table of rows; false when the whole-text reader must decide.
// The members are found by RowStream and parsed a batch of them at a time, so simdjson's
// start-up per text is paid once per batch rather than once per row.
template <class T>
bool ReadStreamedRows(const std::string& file, T& out, TextStore* texts) {
  constexpr size_t kBatchBytes = 128 << 10;
  RowStream rows;
  if (!rows.Open(file)) return false;
  const char open = rows.Begin();
  if (open != '{' && open != '[') return false;
  if constexpr (IsTableList<T>::value || IsVector<T>::value) {
    if (open != '[') return false;
  }
  auto& list_or_map = [&]() -> auto& {
    if constexpr (IsTableList<T>::value) return out.rows;
    else return out;
  }();
  list_or_map.clear();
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
      if (++members == 256) {
        if constexpr (IsTableList<T>::value || IsVector<T>::value || IsKeyedRows<T>::value)
          list_or_map.reserve(rows.EstimateMembers(members));
      }
    }
    if (in_batch == 0) break;
    const std::string_view batch = rows.Batch();
    const bool ok = ReadBatch(parser, batch, rows.BatchRoom(batch), out, open, in_batch, n, texts);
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
  if constexpr (!(IsTableList<T>::value || IsVector<T>::value)) SealRows(out);
  return rows.done() && rows.AtEnd();
}

template <class T>
bool ReadStreamed(const std::string& file, T& out) {
  if constexpr (IsRowsWithTexts<T>::value) {
    out.text_store().clear();
    return ReadStreamedRows(file, out.table(), &out.text_store());
  } else {
    return ReadStreamedRows(file, out, nullptr);
  }
}

template <class T>
bool ReadFile(const std::string& file, T& out, std::string& error) {
  static_assert(kReadable<T>, "rows with std::string_view texts belong in a RowsWithTexts (KeyedTextRows, TextRowList)");
  if constexpr (StreamableRows<T>::value) {
    if (ReadStreamed(file, out)) {
      SetLastReadPath(ReadPath::Streamed);
      return true;
    }
    SetLastReadPath(ReadPath::StreamedFellBack);
    out = T{};
  } else {
    SetLastReadPath(ReadPath::Whole);
  }
  simdjson::padded_string json;
  if (!LoadFile(file, json, error)) return false;
  if (!ReadText(json, out, error)) {
    error = Str(file, ": ", error);
    return false;
  }
  return true;
}

}  // namespace table_reader

// A module that yields one table of type T read from its file.
template <class T>
ModuleRegistry::Loader TableLoader() {
  return [](const ModuleSource& src, std::string& error) -> ModuleValue {
    auto table = std::make_shared<T>();
    if (!table_reader::ReadFile(src.file, *table, error)) return {};
    return ModuleValue::Table<T>(std::move(table));
  };
}

// A module that defines globals: its file is read as a T and handed to `define` (which stores
// it where its readers look); it yields the loaded mark. Nothing is defined when the read fails.
template <class T, class Define>
ModuleRegistry::Loader GlobalsLoader(Define define) {
  return [define = std::move(define)](const ModuleSource& src, std::string& error) -> ModuleValue {
    T value{};
    if (!table_reader::ReadFile(src.file, value, error)) return {};
    define(src.path, std::move(value));
    return ModuleValue::LoadedMark();
  };
}

template <class T>
void RegisterTable(ModuleRegistry& registry, std::string path) {
  registry.Register(std::move(path), TableLoader<T>(), /*yields_table=*/true);
}

template <class T, class Define>
void RegisterGlobals(ModuleRegistry& registry, std::string path, Define define) {
  registry.Register(std::move(path), GlobalsLoader<T>(std::move(define)));
}
