/*
 * Implements the tree that text files are read into: a node is a map, a text, a number or a bool.
 * TextKey sorts keys into two kinds, so a map keeps integer keys in indexed_ and the others in
 * named_, and Set and Child must agree on that split. Count, Items and Texts treat the unbroken
 * run of keys from 1 as a list. Reads of a missing key or a wrong kind give null or the caller's
 * fallback.
 */
#include "config/text/text_node.h"

#include <charconv>
#include <cmath>

bool ParseTextIndex(std::string_view s, int64_t& out) {
  // The longest 64-bit value, "-9223372036854775808", has 20 characters.
  if (s.empty() || s.size() > 20) return false;
  size_t digits = s[0] == '-' ? 1 : 0;
  if (digits == s.size()) return false;
  // "030" and "-0" are names, not numbers: only the form a number prints as is an index.
  if (s[digits] == '0' && (s.size() > digits + 1 || digits == 1)) return false;
  int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Overflow sets ec, and trailing characters, as in "12a", leave ptr short of the end. Either way
  // out stays untouched and the text counts as a name.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

TextKey::TextKey(std::string_view s) : name(s) {
  int64_t i = 0;
  if (ParseTextIndex(s, i)) {
    is_index = true;
    index = i;
  }
}

TextNode::Mutable TextNode::MakeMap() {
  auto n = std::make_shared<TextNode>();
  n->kind_ = Kind::Map;
  return n;
}

TextNode::Ptr TextNode::MakeText(std::string s) {
  auto n = std::make_shared<TextNode>();
  n->kind_ = Kind::Text;
  n->text_ = std::move(s);
  return n;
}

TextNode::Ptr TextNode::MakeNumber(double v) {
  auto n = std::make_shared<TextNode>();
  n->kind_ = Kind::Number;
  n->num_ = v;
  // The bound lies below 2^63 (about 9.22e18), so the cast cannot overflow. 5.0 is marked as an
  // integer, 5.5 is not.
  if (std::isfinite(v) && std::fabs(v) < 9.0e18 && std::trunc(v) == v) {
    n->is_int_ = true;
    n->int_ = static_cast<int64_t>(v);
  }
  return n;
}

TextNode::Ptr TextNode::MakeInt(int64_t v) {
  auto n = std::make_shared<TextNode>();
  n->kind_ = Kind::Number;
  // The double can round above 2^53: 9007199254740993 becomes 9007199254740992 in num_, while int_
  // stays exact.
  n->num_ = static_cast<double>(v);
  n->is_int_ = true;
  n->int_ = v;
  return n;
}

TextNode::Ptr TextNode::MakeBool(bool v) {
  auto n = std::make_shared<TextNode>();
  n->kind_ = Kind::Bool;
  n->flag_ = v;
  return n;
}

double TextNode::Number(double fallback) const {
  if (kind_ == Kind::Number) return num_;
  if (kind_ == Kind::Bool) return flag_ ? 1 : 0;
  return fallback;
}

int64_t TextNode::Int(int64_t fallback) const {
  if (kind_ == Kind::Number) {
    if (is_int_) return int_;
    // A fraction is cut toward zero, so -2.7 gives -2. Text is never parsed: a text "12" yields
    // the fallback.
    if (std::isfinite(num_) && std::fabs(num_) < 9.0e18) return static_cast<int64_t>(num_);
    return fallback;
  }
  if (kind_ == Kind::Bool) return flag_ ? 1 : 0;
  return fallback;
}

bool TextNode::Flag(bool fallback) const {
  if (kind_ == Kind::Bool) return flag_;
  if (kind_ == Kind::Number) return num_ != 0;
  return fallback;
}

TextNode::Ptr TextNode::Child(const TextKey& key) const {
  if (kind_ != Kind::Map) return nullptr;
  if (key.is_index) {
    auto it = indexed_.find(key.index);
    return it == indexed_.end() ? nullptr : it->second;
  }
  auto it = named_.find(key.name);
  return it == named_.end() ? nullptr : it->second;
}

// A step that finds nothing makes the whole result null. cur holds the current node while the raw
// pointer is in use. An empty path gives null here, which is why TextFind handles that case
// itself.
TextNode::Ptr TextNode::Find(std::initializer_list<TextKey> path) const {
  Ptr cur;
  const TextNode* node = this;
  for (const TextKey& k : path) {
    if (!node) return nullptr;
    cur = node->Child(k);
    node = cur.get();
  }
  return cur;
}

// Keys 1, 2, 4 count as 2; keys 2, 3 count as 0, since the run must start at 1.
size_t TextNode::Count() const {
  size_t n = 0;
  // indexed_ is ordered, so the run 1..n is a walk from the entry for 1.
  for (auto it = indexed_.lower_bound(1); it != indexed_.end(); ++it) {
    if (it->first != static_cast<int64_t>(n + 1)) break;
    ++n;
  }
  return n;
}

std::vector<TextNode::Ptr> TextNode::Items() const {
  std::vector<Ptr> out;
  size_t n = Count();
  out.reserve(n);
  auto it = indexed_.lower_bound(1);
  for (size_t i = 0; i < n; ++i, ++it) out.push_back(it->second);
  return out;
}

std::vector<std::string> TextNode::Texts() const {
  std::vector<std::string> out;
  for (const Ptr& p : Items()) out.push_back(p->text());
  return out;
}

void TextNode::ForEachIndex(const std::function<void(int64_t, const Ptr&)>& fn) const {
  for (const auto& [k, v] : indexed_) fn(k, v);
}

void TextNode::ForEachName(const std::function<void(const std::string&, const Ptr&)>& fn) const {
  for (const auto& [k, v] : named_) fn(k, v);
}

// A null child removes the key, so a stored child is never null. The node becomes a map whatever
// it was before.
void TextNode::Set(const TextKey& key, Ptr child) {
  kind_ = Kind::Map;
  if (key.is_index) {
    if (child) indexed_[key.index] = std::move(child);
    else indexed_.erase(key.index);
    return;
  }
  // One search serves both the lookup and the insertion hint.
  auto it = named_.lower_bound(key.name);
  const bool found = it != named_.end() && it->first == key.name;
  if (!child) {
    if (found) named_.erase(it);
    return;
  }
  if (found) it->second = std::move(child);
  else named_.emplace_hint(it, std::string(key.name), std::move(child));
}

// Children are shared with the original, but Set on the copy leaves the original's keys alone. A
// node that is no map gives an empty map.
TextNode::Mutable TextNode::ShallowCopy() const {
  if (kind_ != Kind::Map) return MakeMap();
  return std::make_shared<TextNode>(*this);
}

TextNode::Ptr TextFind(const TextNode::Ptr& root, std::initializer_list<TextKey> path) {
  if (!root) return nullptr;
  if (path.size() == 0) return root;
  return root->Find(path);
}
