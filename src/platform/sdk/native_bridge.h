#pragma once
// NativeBridge: the phone bridge's static calls into native classes, and the one table of named
// global callbacks through which native code answers.
//
// A static call names its class and method: on iOS by class name with a record of named
// arguments, on Android by full class path with the ordered arguments and a type signature.
// Either call gives back a success flag and a value. The desktop build has no native side:
// Platform() is Desktop and nothing is called. Tests install a native side of their own for the
// platform they play.
//
// The callback table maps a global name to its function. The native side calls an entry by name
// with one payload (on Android a JSON text, elsewhere a record); a name with no entry is dropped.
// Entries are registered at start, before any native kit could answer.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

enum class NativePlatform { Desktop, IOS, Android };

// What a static call gives back.
struct NativeResult {
  bool ok = false;
  nlohmann::json value;  // null: nothing
};

class NativeSide {
 public:
  virtual ~NativeSide() = default;
  virtual NativePlatform Platform() const = 0;
  // iOS: `args` is an object of named arguments, or null for a method without arguments.
  virtual NativeResult CallOcStaticMethod(const std::string& class_name, const std::string& method,
                                          const nlohmann::json& args) = 0;
  // Android: `args` is an array in the signature's order.
  virtual NativeResult CallStaticMethod(const std::string& class_path, const std::string& method,
                                        const nlohmann::json& args, const std::string& signature) = 0;
};

class NativeBridge {
 public:
  using GlobalCallback = std::function<void(const nlohmann::json& payload)>;

  // Desktop while no native side is installed.
  static NativePlatform Platform();
  // The native side, or null on the desktop.
  static NativeSide* Side();
  // Installs the native side (null: back to the desktop). For tests and phone builds.
  static void Install(std::unique_ptr<NativeSide> side);

  // ---- the global callback table ----
  // A later registration of the same name replaces the earlier one; an empty function removes it.
  static void RegisterGlobal(std::string_view name, GlobalCallback fn);
  static bool HasGlobal(std::string_view name);
  // The native side calls a global by name; false when no entry has the name.
  static bool CallGlobal(std::string_view name, const nlohmann::json& payload);
  // Forgets every entry (tests).
  static void ClearGlobals();
};
