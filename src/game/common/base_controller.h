#pragma once
// The base of every feature controller: routes server messages to the controller's handlers,
// binds and fires events, claims server error numbers, and binds throttled events.
//
// Everything a controller registers through these operations is undone when it is destroyed
// (message handlers, event bindings, throttled registrations), so a teardown and a restart of
// the module controller leave no callback into a dead controller.
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/common/module_object.h"
#include "runtime/event_system.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"

class BaseController : public ModuleObject {
 public:
  BaseController() = default;
  ~BaseController() override;

  // Registers the message class with the pool and routes its messages to `handler` on this
  // controller. A class the pool refuses (negative type) is skipped without a message.
  template <class SC, class Ctrl>
  void RegisterProtocol(void (Ctrl::*handler)(const SC&)) {
    static_assert(std::is_base_of_v<BaseController, Ctrl>);
    int type = ProtocolPool::Instance->Register<SC>();
    if (type < 0) return;
    Ctrl* self = static_cast<Ctrl*>(this);
    msg_ops_.emplace_back(GameNet::Instance->RegisterMsgOperate<SC>(type, [self, handler](const SC& msg) {
      (self->*handler)(msg);
    }));
  }
  // Registers the class with the pool only; no handler is installed.
  template <class SC>
  void RegisterProtocol() {
    ProtocolPool::Instance->Register<SC>();
  }

  template <class... Args, class Fn>
  void Bind(const EventId<Args...>& ev, Fn&& fn) {
    bindings_.emplace_back(GlobalEventSystem::Bind(ev, std::forward<Fn>(fn)));
  }
  static void UnBind(EventHandle h) { GlobalEventSystem::UnBind(h); }
  template <class... Args>
  static void Fire(const EventId<Args...>& ev, const std::type_identity_t<Args>&... a) {
    GlobalEventSystem::Fire(ev, a...);
  }
  template <class... Args>
  static void FireNextFrame(const EventId<Args...>& ev, std::type_identity_t<Args>... a) {
    GlobalEventSystem::FireNextFrame(ev, std::move(a)...);
  }

  // Claims a server error number for one of this controller's operations.
  template <class Ctrl>
  void RegisterErrNumCallback(int err_num, void (Ctrl::*handler)(int err_num)) {
    Ctrl* self = static_cast<Ctrl*>(this);
    ClaimErrNum(err_num, [self, handler](int n) { (self->*handler)(n); });
  }

  // Binds `callback` to the event, called at most once per `interval` seconds of the frame
  // clock (strictly more than `interval` since the last call; 0: once per frame). Firings in
  // between are dropped. Registering the same event again replaces the earlier registration.
  template <class... Args, class Fn>
  void RegisterGlobalEvent(const EventId<Args...>& ev, Fn&& callback, double interval = 0) {
    auto reg = std::make_shared<Throttle>();
    reg->interval = interval;
    std::function<void(const Args&...)> cb(std::forward<Fn>(callback));
    std::weak_ptr<Throttle> weak = reg;
    reg->event = ScopedEvent(GlobalEventSystem::Bind(ev, [weak, cb](const Args&... a) {
      auto r = weak.lock();
      if (!r || !r->Pass()) return;
      cb(a...);
    }));
    event_map_[&ev] = std::move(reg);
  }
  size_t ThrottledCount() const { return event_map_.size(); }

 private:
  struct Throttle {
    double interval = 0;
    bool called = false;
    double last_time = 0;
    ScopedEvent event;
    bool Pass() {
      double now = Status::NowTime;
      if (called && !(now - last_time > interval)) return false;
      called = true;
      last_time = now;
      return true;
    }
  };
  void ClaimErrNum(int err_num, std::function<void(int)> fn);

  std::vector<ScopedMsgOperate> msg_ops_;
  std::vector<ScopedEvent> bindings_;
  std::unordered_map<const void*, std::shared_ptr<Throttle>> event_map_;
  std::vector<int> err_nums_;
};
