#pragma once
// CallbackList<Args...>: change callbacks of a model, with one registration per callback
// identity.
// - Add (shared function object): its identity is the object, so adding it again (as a window
//   does on every tab load) keeps one registration and returns the same handle. The list holds
//   it weakly: once its owner drops it, it is never called again, even if nobody removed it.
// - Add (plain function): a new registration each time, held until removed by its handle (for
//   controllers, which live for the whole run).
// Callbacks run in registration order. One removed during a call round is not called after its
// removal; one added during a round is first called by the next round.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using CallbackHandle = uint64_t;

template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;

  CallbackHandle Add(const std::shared_ptr<Fn>& fn) {
    if (!fn || !*fn) return 0;
    for (const auto& e : entries_) {
      if (e.alive && !e.strong && e.identity == fn.get() && !e.weak.expired()) return e.handle;
    }
    entries_.push_back(Entry{next_++, fn.get(), fn, nullptr, true});
    return entries_.back().handle;
  }
  CallbackHandle Add(Fn fn) {
    if (!fn) return 0;
    auto owned = std::make_shared<Fn>(std::move(fn));
    entries_.push_back(Entry{next_++, owned.get(), {}, owned, true});
    return entries_.back().handle;
  }
  void Remove(CallbackHandle h) {
    for (auto& e : entries_)
      if (e.handle == h) e.alive = false;
    Compact();
  }
  void Remove(const std::shared_ptr<Fn>& fn) {
    for (auto& e : entries_)
      if (e.identity == fn.get()) e.alive = false;
    Compact();
  }
  void Call(const Args&... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].alive) continue;
      std::shared_ptr<Fn> fn = entries_[i].strong ? entries_[i].strong : entries_[i].weak.lock();
      if (!fn) {
        entries_[i].alive = false;
        continue;
      }
      (*fn)(args...);
    }
    --depth_;
    Compact();
  }
  size_t Count() const {
    size_t c = 0;
    for (const auto& e : entries_)
      if (e.alive && (e.strong || !e.weak.expired())) ++c;
    return c;
  }

 private:
  struct Entry {
    CallbackHandle handle;
    const void* identity;
    std::weak_ptr<Fn> weak;
    std::shared_ptr<Fn> strong;  // set for plain functions
    bool alive;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
  }
  std::vector<Entry> entries_;
  CallbackHandle next_ = 1;
  int depth_ = 0;
};
