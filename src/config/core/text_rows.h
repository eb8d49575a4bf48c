#pragma once
// Tables whose rows hold their texts as std::string_view. The texts of such a table are kept in
// one TextStore that the table object owns; a row's views point into it, so a table of 50,000
// rows holds a few large blocks instead of a heap string per text field. A short list of plain
// records (std::span<const T>, T trivially copyable) is kept there the same way, instead of a
// vector allocated per row.
//
//   struct ItemRow { int32_t id = 0; std::string_view name; std::optional<std::string_view> note; FIELDS(id, name, note) };
//   RegisterTable<KeyedTextRows<int32_t, ItemRow>>(registry, "scripts/config/auto_new/item/other_auto");
//
// The views are valid as long as the table object lives: a loaded table is shared and immutable,
// so whoever keeps the table keeps its texts. Moving a table keeps them valid (the blocks stay
// where they are); copying one is refused by the compiler, and a row copied out of a table must
// not outlive the table (copy the texts into std::string where it may).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/core/keyed_rows.h"
#include "config/core/table_list.h"

// The texts (and short lists) of one table: appended once, never moved, freed with the store.
// Blocks are never grown or reallocated, so a text stays where it was put while more are added.
class TextStore {
 public:
  TextStore() = default;
  TextStore(TextStore&& o) noexcept { *this = std::move(o); }
  TextStore& operator=(TextStore&& o) noexcept {
    if (this != &o) {
      blocks_ = std::move(o.blocks_);
      next_ = std::exchange(o.next_, nullptr);
      left_ = std::exchange(o.left_, 0);
      used_ = std::exchange(o.used_, 0);
      held_ = std::exchange(o.held_, 0);
      o.blocks_.clear();
    }
    return *this;
  }
  TextStore(const TextStore&) = delete;
  TextStore& operator=(const TextStore&) = delete;

  // A copy of `text` that lives as long as the store. An empty text takes no room.
  std::string_view Add(std::string_view text) {
    if (text.empty()) return std::string_view("", 0);
    if (text.size() > left_) NewBlock(text.size());
    char* at = next_;
    std::memcpy(at, text.data(), text.size());
    next_ += text.size();
    left_ -= text.size();
    used_ += text.size();
    return {at, text.size()};
  }
  // A copy of `n` plain records, aligned for them. An empty list takes no room.
  template <class T>
  std::span<const T> AddList(const T* items, size_t n) {
    static_assert(std::is_trivially_copyable_v<T>, "a stored list holds plain records");
    if (n == 0) return {};
    const size_t bytes = n * sizeof(T);
    size_t pad = static_cast<size_t>(-reinterpret_cast<uintptr_t>(next_)) & (alignof(T) - 1);
    if (pad + bytes > left_) {
      NewBlock(bytes + alignof(T));
      pad = static_cast<size_t>(-reinterpret_cast<uintptr_t>(next_)) & (alignof(T) - 1);
    }
    char* at = next_ + pad;
    std::memcpy(at, items, bytes);
    next_ = at + bytes;
    left_ -= pad + bytes;
    used_ += pad + bytes;
    return {reinterpret_cast<const T*>(at), n};
  }
  // About `bytes` more are coming: the next block is made that large, so a table whose size
  // the reader can foresee keeps nearly all its texts in one block.
  void Expect(size_t bytes) {
    if (bytes > left_) NewBlock(bytes);
  }
  void clear() {
    blocks_.clear();
    next_ = nullptr;
    left_ = used_ = held_ = 0;
  }
  size_t size() const { return used_; }      // bytes of texts
  size_t capacity() const { return held_; }  // bytes of blocks
  size_t blocks() const { return blocks_.size(); }

 private:
  static constexpr size_t kFirstBlock = 4096, kMaxBlock = 256 << 10;
  void NewBlock(size_t at_least) {
    // Blocks double up to 256 KB, so a small table takes a page and a big one wastes at most the
    // unused end of its last block.
    size_t n = held_ == 0 ? kFirstBlock : std::min(held_, kMaxBlock);
    if (n < at_least) n = at_least;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(n));
    next_ = blocks_.back().get();
    left_ = n;
    held_ += n;
  }

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0, used_ = 0, held_ = 0;
};

// A table (KeyedRows, TableList) together with the store of its rows' texts. It reads like the
// table it extends; the table reader puts every std::string_view of its rows into the store.
template <class Rows>
class RowsWithTexts : public Rows {
 public:
  using Rows::Rows;
  RowsWithTexts() = default;
  RowsWithTexts(RowsWithTexts&&) noexcept = default;
  RowsWithTexts& operator=(RowsWithTexts&&) noexcept = default;
  // A copy's views would point into the other table's store.
  RowsWithTexts(const RowsWithTexts&) = delete;
  RowsWithTexts& operator=(const RowsWithTexts&) = delete;

  Rows& table() { return *this; }
  const Rows& table() const { return *this; }
  TextStore& text_store() { return texts_; }
  const TextStore& text_store() const { return texts_; }

 private:
  TextStore texts_;
};

template <class K, class V>
using KeyedTextRows = RowsWithTexts<KeyedRows<K, V>>;
template <class Row>
using TextRowList = RowsWithTexts<TableList<Row>>;
