#pragma once
// Global events with typed ids: an id carries its argument types, so Bind and Fire are checked by
// the compiler.
//
//   namespace OtherEventType { inline constexpr EventId<std::string, int> REMIND_CAHANGE{"REMIND_CAHANGE"}; }
//   auto h = GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [](const std::string& n, int v) {...});
//   GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, name, 3);
//   GlobalEventSystem::UnBind(h);
//
// Fire calls the bound functions at once, in bind order. A function bound during a dispatch is
// first called by the next Fire; one unbound during a dispatch is not called after the unbind.
// FireNextFrame copies the arguments and fires at the start of the next frame's timer stage.
// Handles are never reused; UnBind of an unknown or already unbound handle does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"

template <class... Args>
struct EventId {
  const char* name;
};

using EventHandle = uint64_t;

class GlobalEventSystem : public Singleton<GlobalEventSystem> {
 public:
  GlobalEventSystem();
  ~GlobalEventSystem();
  GlobalEventSystem(const GlobalEventSystem&) = delete;
  GlobalEventSystem& operator=(const GlobalEventSystem&) = delete;

  template <class... Args, class Fn>
  static EventHandle Bind(const EventId<Args...>& ev, Fn&& fn) {
    return Instance->BindEntry(&ev, std::make_unique<Entry<Args...>>(std::forward<Fn>(fn)));
  }
  static void UnBind(EventHandle h) {
    if (Instance) Instance->UnBindEntry(h);
  }
  // The arguments convert to the event's types at the call, so temporaries outlive the dispatch.
  template <class... Args>
  static void Fire(const EventId<Args...>& ev, const std::type_identity_t<Args>&... a) {
    if (!Instance) return;
    const std::tuple<const Args&...> args(a...);
    Instance->Dispatch(&ev, &args);
  }
  template <class... Args>
  static void FireNextFrame(const EventId<Args...>& ev, std::type_identity_t<Args>... a) {
    if (!Instance) return;
    Instance->queued_.push_back([&ev, args = std::tuple<Args...>(std::move(a)...)]() {
      std::apply([&](const Args&... v) { Fire(ev, v...); }, args);
    });
  }
  // Runs the events queued by FireNextFrame before this call; the main loop calls it each frame.
  void FlushNextFrame();
  size_t BoundCount(const void* ev) const;

 private:
  struct EntryBase {
    EventHandle handle = 0;
    bool alive = true;
    virtual ~EntryBase() = default;
    virtual void Call(const void* args) = 0;
  };
  template <class... Args>
  struct Entry final : EntryBase {
    std::function<void(const Args&...)> fn;
    template <class Fn>
    explicit Entry(Fn&& f) : fn(std::forward<Fn>(f)) {}
    void Call(const void* args) override {
      std::apply(fn, *static_cast<const std::tuple<const Args&...>*>(args));
    }
  };
  struct Slot {
    std::vector<std::unique_ptr<EntryBase>> entries;
    int depth = 0;       // dispatches in progress on this event
    bool dirty = false;  // unbound entries wait for removal until no dispatch runs
  };

  EventHandle BindEntry(const void* ev, std::unique_ptr<EntryBase> e);
  void UnBindEntry(EventHandle h);
  void Dispatch(const void* ev, const void* args);

  std::unordered_map<const void*, Slot> slots_;
  std::unordered_map<EventHandle, const void*> by_handle_;
  std::vector<std::function<void()>> queued_;
  EventHandle next_handle_ = 1;
};

// Unbinds on destruction; what a short-lived object binds it keeps in one of these.
class ScopedEvent {
 public:
  ScopedEvent() = default;
  explicit ScopedEvent(EventHandle h) : h_(h) {}
  ScopedEvent(ScopedEvent&& o) noexcept : h_(std::exchange(o.h_, 0)) {}
  ScopedEvent& operator=(ScopedEvent&& o) noexcept {
    if (this != &o) { Reset(); h_ = std::exchange(o.h_, 0); }
    return *this;
  }
  ~ScopedEvent() { Reset(); }
  void Reset() {
    if (h_) GlobalEventSystem::UnBind(std::exchange(h_, 0));
  }
  EventHandle handle() const { return h_; }

 private:
  EventHandle h_ = 0;
};
