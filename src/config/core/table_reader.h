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
#include <bit>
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

// ---------------------------------------------------------------------------------------------
// The loops of the reader (over an object's keys, a list's items, a table's rows) and the reads
// of single values are compiled once, in table_reader.cpp. A row type reaches them through plain
// pointers: its members' addresses and, for each member type, one reader function and for each
// container type a few small operations (ContainerOps). So a file that registers tables compiles
// a table of pointers per row type, not its own copy of every loop with simdjson inlined in it.
// ---------------------------------------------------------------------------------------------

// Reads a value into the object at `member`, of the type the function was made for.
using MemberReader = bool (*)(od::value& v, void* member, Failure& f);

template <class M>
bool ReadMember(od::value& v, void* member, Failure& f) {
  return Read(v, *static_cast<M*>(member), f);
}

// Single values.
bool ReadBool(od::value& v, bool& out, Failure& f);
// A whole number of the member's type (every integer type; also the numbers of LooseNumber).
template <class T>
bool ReadInteger(od::value& v, T& out, Failure& f);
template <class T>
bool ReadFloating(od::value& v, T& out, Failure& f);  // float, double, long double
bool ReadString(od::value& v, std::string& out, Failure& f);
bool ReadTextView(od::value& v, std::string_view& out, Failure& f);  // into f.texts
bool ReadLooseValue(od::value& v, LooseValue& out, Failure& f);
bool ReadLooseRow(od::value& v, LooseRow& out, Failure& f);
bool ReadIsNull(od::value& v, bool& null, Failure& f);

// A member's key with its first 16 bytes as two little-endian words and their masks (the bytes
// past its end cleared), so that the loop over an object's keys compares a key with two loads.
struct FieldKey {
  std::string_view name;
  uint64_t word[2] = {0, 0};
  uint64_t mask[2] = {0, 0};
};
template <size_t N>
constexpr std::array<FieldKey, N> FieldKeys(const std::array<std::string_view, N>& names) {
  std::array<FieldKey, N> keys{};
  for (size_t k = 0; k < N; ++k) {
    keys[k].name = names[k];
    for (size_t i = 0; i < names[k].size() && i < 16; ++i) {
      keys[k].word[i / 8] |= static_cast<uint64_t>(static_cast<unsigned char>(names[k][i])) << (8 * (i % 8));
      keys[k].mask[i / 8] |= uint64_t{0xff} << (8 * (i % 8));
    }
  }
  return keys;
}

// An object's members: the key keys[i] is read by readers[i] into members[i].
bool ReadFields(od::value& v, void* const* members, const FieldKey* keys, const MemberReader* readers, size_t count,
                Failure& f);

// What the shared loops need of one container type: a list (std::vector) or a keyed table.
struct ContainerOps {
  void (*clear)(void* c);
  void (*reserve)(void* c, size_t n);  // null: not reserved ahead
  void (*seal)(void* c);               // null: nothing to do after the last row
  // Lists: a new last item and its reader.
  void* (*emplace_back)(void* c);
  MemberReader read_item;
  // Keyed tables. With integer keys (int_keys), a JSON list gives the keys 1..n: read_nth puts
  // the n-th row in; n above max_key is refused. read_keyed parses a key's text and reads its
  // row: kKeyed (done), kBadKey (the key's failure is in f) or kBadRow (the row's).
  bool int_keys;
  unsigned long long max_key;
  bool (*read_nth)(od::value& v, void* c, unsigned long long n, Failure& f);
  int (*read_keyed)(od::value& v, void* c, std::string_view key, Failure& f);
};
inline constexpr int kKeyed = 0, kBadKey = 1, kBadRow = 2;

bool ReadList(od::value& v, void* list, const ContainerOps& ops, Failure& f);
bool ReadMapWith(od::value& v, void* map, const ContainerOps& ops, Failure& f);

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

// The operations of one container type.
template <class C>
struct OpsOf {
  static void Clear(void* c) { static_cast<C*>(c)->clear(); }
  static void Reserve(void* c, size_t n) { static_cast<C*>(c)->reserve(n); }
  static void Seal(void* c) { static_cast<C*>(c)->Seal(); }
  static void* EmplaceBack(void* c) { return &static_cast<C*>(c)->emplace_back(); }
  static bool ReadNth(od::value& v, void* c, unsigned long long n, Failure& f) {
    return ReadRowInto(v, *static_cast<C*>(c), static_cast<typename C::key_type>(n), f);
  }
  static int ReadKeyed(od::value& v, void* c, std::string_view text, Failure& f) {
    typename C::key_type key{};
    if (!ParseKey(text, key, f)) return kBadKey;
    return ReadRowInto(v, *static_cast<C*>(c), std::move(key), f) ? kKeyed : kBadRow;
  }
  static constexpr ContainerOps List() {
    return {&Clear, &Reserve, nullptr, &EmplaceBack, &ReadMember<typename C::value_type>, false, 0, nullptr, nullptr};
  }
  static constexpr ContainerOps Map() {
    using K = typename C::key_type;
    ContainerOps ops{&Clear, nullptr, nullptr, nullptr, nullptr, false, 0, nullptr, &ReadKeyed};
    if constexpr (IsKeyedRows<C>::value) {
      ops.reserve = &Reserve;
      ops.seal = &Seal;
    }
    if constexpr (std::is_integral_v<K>) {
      ops.int_keys = true;
      ops.max_key = static_cast<unsigned long long>(std::numeric_limits<K>::max());
      ops.read_nth = &ReadNth;
    }
    return ops;
  }
};
template <class Vec>
inline constexpr ContainerOps kListOps = OpsOf<Vec>::List();
template <class Map>
inline constexpr ContainerOps kMapOps = OpsOf<Map>::Map();

template <class T>
bool ReadStruct(od::value& v, T& out, Failure& f) {
  static constexpr auto keys = FieldKeys(T::field_names());
  return out.fields_apply([&](auto&... m) {
    static constexpr MemberReader readers[] = {&ReadMember<std::remove_reference_t<decltype(m)>>...};
    void* const members[] = {static_cast<void*>(&m)...};
    return ReadFields(v, members, keys.data(), readers, sizeof...(m), f);
  });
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
    if (auto e = item.error()) return f.FailCode(e);
    od::value& ev = item.value_unsafe();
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
    if (!ReadIsNull(v, null, f)) return false;
    if (null) {
      out.reset();
      return true;
    }
    return Read(v, out.emplace(), f);
  } else if constexpr (IsRowsWithTexts<T>::value) {
    TextStore* outer = f.texts;
    f.texts = &out.text_store();
    const bool ok = Read(v, out.table(), f);
    f.texts = outer;
    return ok;
  } else if constexpr (refl::Reflected<T>) {
    return ReadStruct(v, out, f);
  } else if constexpr (IsTableList<T>::value) {
    return ReadList(v, &out.rows, kListOps<decltype(out.rows)>, f);
  } else if constexpr (IsListView<T>::value) {
    return ReadListView(v, out, f);
  } else if constexpr (IsVector<T>::value) {
    return ReadList(v, &out, kListOps<T>, f);
  } else if constexpr (IsMap<T>::value) {
    return ReadMapWith(v, &out, kMapOps<T>, f);
  } else if constexpr (std::is_same_v<T, bool>) {
    return ReadBool(v, out, f);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(v, out, f);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadFloating(v, out, f);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadString(v, out, f);
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    return ReadTextView(v, out, f);
  } else {
    static_assert(sizeof(T) == 0, "the table reader has no form for this member type");
  }
}

// The readers of the commonest member types are compiled once, in table_reader.cpp.
#define TABLE_READER_COMMON_MEMBERS(X)                                                            \
  X(bool) X(int8_t) X(uint8_t) X(int16_t) X(uint16_t) X(int32_t) X(uint32_t) X(int64_t) X(uint64_t) \
  X(float) X(double) X(std::string) X(std::string_view) X(LooseValue) X(LooseRow)                 \
  X(std::optional<bool>) X(std::optional<int32_t>) X(std::optional<int64_t>) X(std::optional<double>) \
  X(std::optional<std::string>) X(std::optional<std::string_view>)                               \
  X(std::vector<int32_t>) X(std::vector<int64_t>) X(std::vector<double>) X(std::vector<std::string>) \
  X(std::vector<std::vector<int32_t>>) X(std::vector<LooseValue>) X(std::vector<std::vector<LooseValue>>) \
  X(std::optional<std::vector<int32_t>>)
#define TABLE_READER_EXTERN_MEMBER(T) extern template bool ReadMember<T>(od::value&, void*, Failure&);
TABLE_READER_COMMON_MEMBERS(TABLE_READER_EXTERN_MEMBER)
#undef TABLE_READER_EXTERN_MEMBER

// Reads a whole JSON text into the object at `out` with `read`. On failure `error` names the
// field and the reason.
bool ReadWholeText(const simdjson::padded_string& json, void* out, MemberReader read, std::string& error);

// Reads a whole JSON text into `out`. On failure `error` names the field and the reason.
template <class T>
bool ReadText(const simdjson::padded_string& json, T& out, std::string& error) {
  static_assert(kReadable<T>, "rows with std::string_view texts belong in a RowsWithTexts (KeyedTextRows, TextRowList)");
  return ReadWholeText(json, &out, &ReadMember<T>, error);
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

// The member-by-member read of a table of rows (`rows`: the list or the keyed table itself, a
// TableList's vector); false when the whole-text reader must decide. The members are found by
// RowStream and parsed a batch of them at a time, so simdjson's start-up per text is paid once
// per batch rather than once per row.
bool ReadStreamedWith(const std::string& file, void* rows, const ContainerOps& ops, bool list, TextStore* texts);

template <class T>
bool ReadStreamedRows(const std::string& file, T& out, TextStore* texts) {
  if constexpr (IsTableList<T>::value) {
    return ReadStreamedWith(file, &out.rows, kListOps<decltype(out.rows)>, true, texts);
  } else if constexpr (IsVector<T>::value) {
    return ReadStreamedWith(file, &out, kListOps<T>, true, texts);
  } else {
    return ReadStreamedWith(file, &out, kMapOps<T>, false, texts);
  }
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

// Loads `file` and reads it whole into the object at `out` with `read`; the error names the file.
bool ReadWholeFile(const std::string& file, void* out, MemberReader read, std::string& error);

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
  return ReadWholeFile(file, &out, &ReadMember<T>, error);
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
