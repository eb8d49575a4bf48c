/*
 * Holds two things for the whole process: the installed native side and the table of named
 * callbacks. Both are function-local statics, made on first use, so registration does not depend
 * on the order in which source files are initialized.
 */
#include "platform/sdk/native_bridge.h"

#include <map>

namespace {
std::unique_ptr<NativeSide>& SideSlot() {
  static std::unique_ptr<NativeSide> side;
  return side;
}

std::map<std::string, NativeBridge::GlobalCallback, std::less<>>& Globals() {
  static std::map<std::string, NativeBridge::GlobalCallback, std::less<>> table;
  return table;
}
}  // namespace

NativePlatform NativeBridge::Platform() {
  const auto& side = SideSlot();
  return side ? side->Platform() : NativePlatform::Desktop;
}

// The slot keeps ownership; the next Install destroys the side this pointer refers to.
NativeSide* NativeBridge::Side() { return SideSlot().get(); }

void NativeBridge::Install(std::unique_ptr<NativeSide> side) { SideSlot() = std::move(side); }

void NativeBridge::RegisterGlobal(std::string_view name, GlobalCallback fn) {
  auto& table = Globals();
  // Empty functions are never stored, so HasGlobal means that the entry can be called.
  if (fn) {
    table[std::string(name)] = std::move(fn);
  } else if (auto it = table.find(name); it != table.end()) {
    table.erase(it);
  }
}

bool NativeBridge::HasGlobal(std::string_view name) { return Globals().find(name) != Globals().end(); }

bool NativeBridge::CallGlobal(std::string_view name, const nlohmann::json& payload) {
  auto& table = Globals();
  auto it = table.find(name);
  if (it == table.end() || !it->second) return false;
  GlobalCallback fn = it->second;  // a callback may replace its own entry
  fn(payload);
  // True means that the entry ran, not that it accepted the payload.
  return true;
}

void NativeBridge::ClearGlobals() { Globals().clear(); }
