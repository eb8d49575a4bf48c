#pragma once
// ViewValue: the small keyed value that callers hand to windows, as flush values
// (`FlushView` (view, tab, key, value)) and as the opener's parameter (`SetViewParam`).
//
// Why a type of our own and not nlohmann::json: this header is included by every window, and
// the values are tiny tables whose entries are keyed either by position (1, 2, ... as in the
// default flush value {"all"}) or by name ({nIndex = 3}); merging two flushes replaces entries
// of the same key, which a JSON array cannot express. A typed record (a reward list, a boss
// result) travels as an Object and is read back with AsObject<T>().
//
//   ViewValue::List({"all"})                      // {"all"}: entry 1 = "all"
//   ViewValue::Map({{"nIndex", 3}})               // {nIndex = 3}
//   v["nIndex"].AsInt()                           // 3; a missing entry reads as nil
//   ViewValue::Object(PersonalBossResult{...})    // v.AsObject<PersonalBossResult>()
#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class ViewValue {
 public:
  using Key = std::variant<int64_t, std::string>;
  using Entry = std::pair<Key, ViewValue>;
  using Table = std::vector<Entry>;  // insertion order; keys unique

  // The constructors, copies and the destructor are defined in the source file: inline, every
  // window's file compiled the variant's copy, move and destroy (one branch per kind, the table's
  // recursion and std::any) again, the largest code a window's file held after its own.
  ViewValue();  // nil
  ViewValue(bool v);
  ViewValue(int v);
  ViewValue(int64_t v);
  ViewValue(double v);
  ViewValue(const char* v);
  ViewValue(std::string v);
  ViewValue(Table t);
  ViewValue(const ViewValue& o);
  ViewValue(ViewValue&& o) noexcept;
  ViewValue& operator=(const ViewValue& o);
  ViewValue& operator=(ViewValue&& o) noexcept;
  ~ViewValue();

  // A table whose entries are keyed 1..n in order.
  static ViewValue List(std::initializer_list<ViewValue> items);
  static ViewValue Map(std::initializer_list<std::pair<std::string, ViewValue>> items);
  static ViewValue EmptyTable();
  template <class T>
  static ViewValue Object(T value) {
    return FromAny(std::any(std::move(value)));
  }

  bool IsNil() const { return v_.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(v_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsTable() const { return std::holds_alternative<Table>(v_); }
  bool IsObject() const { return std::holds_alternative<std::any>(v_); }

  // Readers with a fallback for values of another kind; numbers convert between int and double.
  bool AsBool(bool def = false) const;
  int64_t AsInt(int64_t def = 0) const;
  double AsNumber(double def = 0) const;
  const std::string& AsString() const;  // "" for anything but a text
  template <class T>
  const T* AsObject() const {
    const auto* a = std::get_if<std::any>(&v_);
    return a ? std::any_cast<T>(a) : nullptr;
  }

  // Table access. Get of a missing key, or on a value that is not a table, is nil.
  const ViewValue& Get(const Key& key) const;
  // Out of line, as the constructors: each builds and destroys a Key.
  const ViewValue& operator[](const char* name) const;
  const ViewValue& operator[](const std::string& name) const;
  const ViewValue& operator[](int64_t pos) const;
  bool Has(const Key& key) const { return !Get(key).IsNil(); }
  // Turns a non-table into an empty table first.
  void Set(const Key& key, ViewValue value);
  size_t Size() const;  // entries of a table, 0 otherwise
  const Table& Entries() const;
  // Copies every entry of `other` into this table, an entry of the same key replacing the
  // earlier one. A non-table `other` is stored as entry 1 (so a bare "all" merges like {"all"}).
  void MergeFrom(const ViewValue& other);

  // Objects compare equal only to themselves being both empty; everything else by value.
  bool operator==(const ViewValue& o) const;

 private:
  static ViewValue FromAny(std::any value);

  std::variant<std::monostate, bool, int64_t, double, std::string, Table, std::any> v_;
};
