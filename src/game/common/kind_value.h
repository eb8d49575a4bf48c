#pragma once
// KindValuePtr: a shared, immutable value whose type only its kind knows. A table of kinds hands
// records, configs and page records through code that must not name every kind's type; the
// reader that knows the kind takes the value back with As<T>(), which is null for a value of
// another type (a record of the wrong kind never reads as the right one).
//
//   KindValuePtr v = KindValuePtr::Make(WheelRecord{...});
//   if (const WheelRecord* r = v.As<WheelRecord>()) ...
//   KindValuePtr row = KindValuePtr::Share(std::shared_ptr<const Row>(table, &table->rows[2]));
//
// Share takes an aliasing pointer as it is, so a value that is a row of a loaded table keeps the
// table alive for as long as anyone holds the value.
#include <memory>
#include <typeinfo>
#include <utility>

// A kind's value type as a column of a kinds table: unset, or one type. Two fills of the same
// type agree.
struct KindType {
  const std::type_info* type = nullptr;
  template <class T>
  static KindType Of() {
    return {&typeid(T)};
  }
  explicit operator bool() const { return type != nullptr; }
  friend bool operator==(const KindType& a, const KindType& b) {
    return a.type == b.type || (a.type && b.type && *a.type == *b.type);
  }
};

class KindValuePtr {
 public:
  KindValuePtr() = default;

  template <class T>
  static KindValuePtr Make(T value) {
    return Share(std::make_shared<const T>(std::move(value)));
  }
  template <class T>
  static KindValuePtr Share(std::shared_ptr<const T> value) {
    KindValuePtr v;
    if (value) {
      v.type_ = &typeid(T);
      v.value_ = std::move(value);
    }
    return v;
  }

  template <class T>
  const T* As() const {
    return Is<T>() ? static_cast<const T*>(value_.get()) : nullptr;
  }
  template <class T>
  std::shared_ptr<const T> Shared() const {
    return Is<T>() ? std::static_pointer_cast<const T>(value_) : nullptr;
  }
  template <class T>
  bool Is() const {
    return type_ && *type_ == typeid(T);
  }
  // The value's type, unset when empty.
  KindType type() const { return {type_}; }
  explicit operator bool() const { return value_ != nullptr; }
  // The same value (not an equal one).
  bool SameAs(const KindValuePtr& o) const { return value_ == o.value_; }

 private:
  const std::type_info* type_ = nullptr;
  std::shared_ptr<const void> value_;
};
