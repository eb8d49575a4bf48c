/*
 * Keeps the bound functions of each event in a slot keyed by the address of its id object. Binding
 * also records which event a handle belongs to, so an unbind finds its slot from the handle alone.
 * Dispatch and unbind share the slot's depth and dirty fields: while a dispatch runs, an unbind
 * only marks the entry, and the outermost dispatch removes it on leaving.
 */
#include "runtime/event_system.h"

#include <algorithm>
#include <exception>

#include "base/log.h"

GlobalEventSystem::GlobalEventSystem() : Singleton(this, "[GlobalEventSystem] Attempt to create a singleton twice!") {}

GlobalEventSystem::~GlobalEventSystem() = default;

EventHandle GlobalEventSystem::BindEntry(const void* ev, std::unique_ptr<EntryBase> e) {
  EventHandle h = next_handle_++;
  e->handle = h;
  slots_[ev].entries.push_back(std::move(e));
  by_handle_.emplace(h, ev);
  return h;
}

void GlobalEventSystem::UnBindEntry(EventHandle h) {
  auto it = by_handle_.find(h);
  if (it == by_handle_.end()) return;
  const void* ev = it->second;
  by_handle_.erase(it);
  auto sit = slots_.find(ev);
  if (sit == slots_.end()) return;
  Slot& slot = sit->second;
  for (auto& e : slot.entries) {
    if (e->handle == h) {
      e->alive = false;
      break;
    }
  }
  // A running dispatch walks the entries by index, so erasing here would shift them and could
  // destroy the function being called.
  if (slot.depth > 0) {
    slot.dirty = true;
  } else {
    std::erase_if(slot.entries, [](const auto& e) { return !e->alive; });
  }
}

void GlobalEventSystem::Dispatch(const void* ev, const void* args) {
  auto sit = slots_.find(ev);
  if (sit == slots_.end()) return;
  // The slot stays where it is while we dispatch: unordered_map nodes are stable, and the slot
  // is never erased. Entries are heap objects, so a bind that grows the vector leaves the one
  // being called in place.
  Slot& slot = sit->second;
  const size_t n = slot.entries.size();
  ++slot.depth;
  struct Leave {
    Slot& s;
    // Runs also when a handler throws, so depth cannot stay raised and hold back removal.
    ~Leave() {
      if (--s.depth == 0 && s.dirty) {
        s.dirty = false;
        std::erase_if(s.entries, [](const auto& e) { return !e->alive; });
      }
    }
  } leave{slot};
  for (size_t i = 0; i < n; ++i) {
    EntryBase* e = slot.entries[i].get();
    if (e->alive) e->Call(args);
  }
}

void GlobalEventSystem::FlushNextFrame() {
  if (queued_.empty()) return;
  // The swap leaves queued_ empty, so an event queued by a running one waits for the next flush.
  std::vector<std::function<void()>> now;
  now.swap(queued_);
  for (auto& f : now) {
    try {
      f();
    } catch (const std::exception& e) {
      ErrorLog("[GlobalEventSystem] next-frame event threw: ", e.what());
    }
  }
}

size_t GlobalEventSystem::BoundCount(const void* ev) const {
  auto it = slots_.find(ev);
  if (it == slots_.end()) return 0;
  return std::count_if(it->second.entries.begin(), it->second.entries.end(), [](const auto& e) { return e->alive; });
}
