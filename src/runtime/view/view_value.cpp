/*
 * Holds a value of one kind at a time in a variant and implements its readers, table access,
 * merging and comparison. A reader that meets another kind returns a fallback, so lookups can be
 * chained through missing entries without checks. Tables are vectors searched from the front, and
 * MergeFrom writes its entries through Set, which replaces an existing key before it would append.
 */
#include "runtime/view/view_value.h"

namespace {
// Get, AsString and Entries return references, so a miss needs an object that outlives the call.
const ViewValue kNil;
const std::string kEmpty;
const ViewValue::Table kNoEntries;
}  // namespace

ViewValue::ViewValue() = default;
ViewValue::ViewValue(bool v) : v_(v) {}
// Without this overload an int argument would be ambiguous between bool, int64_t and double.
ViewValue::ViewValue(int v) : v_(static_cast<int64_t>(v)) {}
ViewValue::ViewValue(int64_t v) : v_(v) {}
ViewValue::ViewValue(double v) : v_(v) {}
ViewValue::ViewValue(const char* v) : v_(std::string(v ? v : "")) {}
ViewValue::ViewValue(std::string v) : v_(std::move(v)) {}
ViewValue::ViewValue(const ViewValue& o) = default;
ViewValue::ViewValue(ViewValue&& o) noexcept = default;
ViewValue& ViewValue::operator=(const ViewValue& o) = default;
ViewValue& ViewValue::operator=(ViewValue&& o) noexcept = default;
ViewValue::~ViewValue() = default;

ViewValue ViewValue::FromAny(std::any value) {
  ViewValue r;
  r.v_ = std::move(value);
  return r;
}

ViewValue::ViewValue(Table t) {
  // Keys stay unique: a later duplicate replaces the earlier entry.
  Table clean;
  for (auto& e : t) {
    bool replaced = false;
    for (auto& c : clean) {
      if (c.first == e.first) {
        // Overwriting in place keeps the first position: {a = 1, b = 2, a = 3} becomes {a = 3, b =
        // 2}.
        c.second = std::move(e.second);
        replaced = true;
        break;
      }
    }
    if (!replaced) clean.push_back(std::move(e));
  }
  v_ = std::move(clean);
}

ViewValue ViewValue::EmptyTable() { return ViewValue(Table{}); }

const ViewValue& ViewValue::operator[](const char* name) const { return Get(Key(std::string(name))); }
const ViewValue& ViewValue::operator[](const std::string& name) const { return Get(Key(name)); }
const ViewValue& ViewValue::operator[](int64_t pos) const { return Get(Key(pos)); }

ViewValue ViewValue::List(std::initializer_list<ViewValue> items) {
  Table t;
  int64_t i = 1;
  for (const auto& it : items) t.emplace_back(Key(i++), it);
  ViewValue r;
  // Counted keys cannot repeat, so the table is stored directly, without the duplicate scan that
  // Map needs for its names.
  r.v_ = std::move(t);
  return r;
}

ViewValue ViewValue::Map(std::initializer_list<std::pair<std::string, ViewValue>> items) {
  Table t;
  for (const auto& it : items) t.emplace_back(Key(it.first), it.second);
  return ViewValue(std::move(t));
}

bool ViewValue::AsBool(bool def) const {
  if (const auto* b = std::get_if<bool>(&v_)) return *b;
  return def;
}

int64_t ViewValue::AsInt(int64_t def) const {
  if (const auto* i = std::get_if<int64_t>(&v_)) return *i;
  // Cuts toward zero: 2.9 reads as 2 and -2.9 as -2.
  if (const auto* d = std::get_if<double>(&v_)) return static_cast<int64_t>(*d);
  return def;
}

double ViewValue::AsNumber(double def) const {
  if (const auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&v_)) return *d;
  return def;
}

const std::string& ViewValue::AsString() const {
  if (const auto* s = std::get_if<std::string>(&v_)) return *s;
  return kEmpty;
}

// A hit refers into the table itself, so a later Set that appends may leave the reference
// dangling.
const ViewValue& ViewValue::Get(const Key& key) const {
  const auto* t = std::get_if<Table>(&v_);
  if (!t) return kNil;
  for (const auto& e : *t)
    if (e.first == key) return e.second;
  return kNil;
}

// Setting nil stores an entry instead of removing one: Size counts it, while Has answers false.
void ViewValue::Set(const Key& key, ViewValue value) {
  if (!IsTable()) v_ = Table{};
  auto& t = std::get<Table>(v_);
  for (auto& e : t) {
    if (e.first == key) {
      e.second = std::move(value);
      return;
    }
  }
  t.emplace_back(key, std::move(value));
}

size_t ViewValue::Size() const {
  const auto* t = std::get_if<Table>(&v_);
  return t ? t->size() : 0;
}

const ViewValue::Table& ViewValue::Entries() const {
  const auto* t = std::get_if<Table>(&v_);
  return t ? *t : kNoEntries;
}

void ViewValue::MergeFrom(const ViewValue& other) {
  if (!other.IsTable()) {
    // A nil adds no entry; at most it turns a non-table into an empty table.
    if (!other.IsNil()) Set(Key(int64_t{1}), other);
    else if (!IsTable()) v_ = Table{};
    return;
  }
  if (!IsTable()) v_ = Table{};
  // The merge is one level deep: {a = {x = 1}} merged with {a = {y = 2}} gives {a = {y = 2}}.
  for (const auto& e : other.Entries()) Set(e.first, e.second);
}

bool ViewValue::operator==(const ViewValue& o) const {
  if (v_.index() != o.v_.index()) {
    // Int 3 and double 3.0 are different kinds in the variant but compare equal here.
    if (IsNumber() && o.IsNumber()) return AsNumber() == o.AsNumber();
    return false;
  }
  if (IsObject()) return !std::get<std::any>(v_).has_value() && !std::get<std::any>(o.v_).has_value();
  if (IsTable()) {
    // Same entries, whatever their order.
    const auto& a = Entries();
    const auto& b = o.Entries();
    // The loop walks only the left side's entries, so without this check {1} would equal {1, 2}.
    if (a.size() != b.size()) return false;
    for (const auto& e : a)
      if (!(o.Get(e.first) == e.second)) return false;
    return true;
  }
  if (IsNil()) return true;
  if (IsBool()) return AsBool() == o.AsBool();
  if (IsString()) return AsString() == o.AsString();
  if (IsInt()) return AsInt() == o.AsInt();
  return AsNumber() == o.AsNumber();
}
