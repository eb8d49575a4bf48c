#pragma once
// PlatformBinder: the bridge to the channel's software kit. A named call starts a native
// operation and returns its result text at once; its later answer, and every named event, come
// back through callbacks that run on the main thread inside Poll (the game wires Poll into a
// frame stage), never inside the call that caused them.
//
// Argument texts that are absent (std::nullopt) reach the kit as absent, not as "".
// Nothing here logs argument or answer texts: they carry sign-in tokens.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class PlatformBinder {
 public:
  using Callback = std::function<void(const std::string& answer)>;

  static std::string JsonCall(std::string_view name, std::optional<std::string> arg1 = std::nullopt,
                              std::optional<std::string> arg2 = std::nullopt, Callback callback = {});
  // Installs the one callback of a named event; a later bind of the same name replaces it, an
  // empty callback removes it.
  static void JsonBind(std::string_view event, Callback callback);
  static bool HasBinding(std::string_view event);

  // Runs the answers and events that the kit has queued since the last poll.
  static void Poll();
};
