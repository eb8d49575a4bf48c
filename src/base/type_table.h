#pragma once
// TypeTable<T>: one T per 16-bit message type number, found in O(1) without a dense array of
// 65536 slots. Slots live in pages of 64 consecutive numbers; a page is allocated (its slots
// value-initialised) when a slot in it is first written. Type numbers come in a few ranges per
// feature area, so the messages of the whole client fill a few dozen pages.
//
//   TypeTable<Handlers> t;
//   t.At(1051).push_back(...);           // allocates the page of 1024..1087
//   if (Handlers* h = t.Find(1052)) ...  // that page's slot (empty), nullptr for 2000
//
// A slot never moves once its page exists, so a reference to it stays valid while other slots,
// in this page or another, are written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

template <class T>
class TypeTable {
 public:
  static constexpr int kPageBits = 6;
  static constexpr size_t kPageSize = size_t(1) << kPageBits;
  static constexpr size_t kPageCount = size_t(0x10000) >> kPageBits;

  // The slot of `type`, or nullptr when nothing in its page was ever written.
  T* Find(uint16_t type) const {
    Page* p = pages_[type >> kPageBits].get();
    return p ? &(*p)[type & (kPageSize - 1)] : nullptr;
  }
  // The slot of `type`, allocating its page when needed.
  T& At(uint16_t type) {
    auto& p = pages_[type >> kPageBits];
    if (!p) p = std::make_unique<Page>();
    return (*p)[type & (kPageSize - 1)];
  }
  // Calls fn(type, slot) for every slot of the allocated pages, in type order.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (size_t i = 0; i < kPageCount; ++i)
      if (Page* p = pages_[i].get())
        for (size_t j = 0; j < kPageSize; ++j) fn(static_cast<uint16_t>((i << kPageBits) | j), (*p)[j]);
  }

 private:
  using Page = std::array<T, kPageSize>;
  std::array<std::unique_ptr<Page>, kPageCount> pages_{};
};
