#pragma once
// The value of a text table: a text, a number, a flag, or a map whose children are keyed by whole
// numbers (list indexes, item ids, channel types) or by names (groups, keys, view names). Lists
// are maps with the indexes 1, 2, 3...; a default at index 0 or an entry at a far index (10000)
// sits beside them without being counted.
//
// A tree is immutable once it is shared (TextNode::Ptr points to const): whoever holds a node
// keeps it valid, also after the table it came from has been reloaded or edited.
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One step of a lookup path: a whole number, or a name. A name that is the canonical decimal form
// of a number ("30", "-1", not "030") reaches the same child as the number, since the tables key
// lists and ids by numbers and callers often compose such keys as text.
struct TextKey {
  TextKey(std::string_view s);
  TextKey(const char* s) : TextKey(std::string_view(s ? s : "")) {}
  TextKey(const std::string& s) : TextKey(std::string_view(s)) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  TextKey(T i) : is_index(true), index(static_cast<int64_t>(i)) {}

  bool is_index = false;
  int64_t index = 0;
  std::string_view name;
};

// True when `s` is the canonical decimal form of an int64 (and writes it to `out`).
bool ParseTextIndex(std::string_view s, int64_t& out);

class TextNode {
 public:
  enum class Kind : uint8_t { Null, Bool, Number, Text, Map };
  using Ptr = std::shared_ptr<const TextNode>;
  using Mutable = std::shared_ptr<TextNode>;

  TextNode() = default;
  static Mutable MakeMap();
  static Ptr MakeText(std::string s);
  static Ptr MakeNumber(double v);
  static Ptr MakeInt(int64_t v);
  static Ptr MakeBool(bool v);

  Kind kind() const { return kind_; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsMap() const { return kind_ == Kind::Map; }

  // The text of a text entry; "" for any other kind.
  const std::string& text() const { return text_; }
  // The value of a number entry (a flag reads as 0 or 1); `fallback` for any other kind.
  double Number(double fallback = 0) const;
  int64_t Int(int64_t fallback = 0) const;
  bool Flag(bool fallback = false) const;

  // Child by index or name; null when absent or when this is not a map.
  Ptr Child(const TextKey& key) const;
  Ptr Find(std::initializer_list<TextKey> path) const;

  // Count of a list: the indexes 1..n that are all present. Index 0, gaps and far indexes
  // (10000) are not counted.
  size_t Count() const;
  // The list's entries 1..Count() in index order.
  std::vector<Ptr> Items() const;
  // The list's texts 1..Count() in index order ("" for an entry that is not a text).
  std::vector<std::string> Texts() const;
  // Every child: numbered ones in ascending order, then named ones in name order.
  void ForEachIndex(const std::function<void(int64_t, const Ptr&)>& fn) const;
  void ForEachName(const std::function<void(const std::string&, const Ptr&)>& fn) const;
  size_t Size() const { return indexed_.size() + named_.size(); }

  // Building (only on a node not yet shared). A null child removes the key.
  void Set(const TextKey& key, Ptr child);
  // A new map with the same children (the children themselves are shared, not copied).
  Mutable ShallowCopy() const;

 private:
  Kind kind_ = Kind::Null;
  bool flag_ = false;
  bool is_int_ = false;
  int64_t int_ = 0;
  double num_ = 0;
  std::string text_;
  std::map<int64_t, Ptr> indexed_;
  std::map<std::string, Ptr, std::less<>> named_;
};

// Null-safe lookup from a root that may be absent.
TextNode::Ptr TextFind(const TextNode::Ptr& root, std::initializer_list<TextKey> path);
