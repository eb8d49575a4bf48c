/*
 * Passes each call to the process's one ChannelKit and keeps no state of its own. Bindings and
 * queued answers live in the kit and vanish with ChannelKit::Reset, and no callback runs until
 * Poll is called.
 */
#include "platform/sdk/platform_binder.h"

#include "base/log.h"
#include "platform/sdk/channel_kit.h"

std::string PlatformBinder::JsonCall(std::string_view name, std::optional<std::string> arg1,
                                     std::optional<std::string> arg2, Callback callback) {
  // Only the call's name: its arguments may hold tokens or payment data.
  DebugLog("[PlatformBinder] JsonCall ", name);
  return ChannelKit::Get().OnCall(name, std::move(arg1), std::move(arg2), std::move(callback));
}

void PlatformBinder::JsonBind(std::string_view event, Callback callback) { ChannelKit::Get().Bind(event, std::move(callback)); }

bool PlatformBinder::HasBinding(std::string_view event) { return ChannelKit::Get().HasBinding(event); }

void PlatformBinder::Poll() { ChannelKit::Get().Poll(); }
