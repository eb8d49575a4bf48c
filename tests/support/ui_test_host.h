#pragma once
// The headless stage with the widget kit's services in place: the node cleaner, floating
// hints, the notice and tip services and the window manager. Global hooks of the kit (link
// handler, palette and item lookups, pending asynchronous builds, cached layout tables) are
// reset when the fixture goes, so tests do not leak into each other.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/ui/layout_record.h"
#include "support/platform_host.h"

class NodeCleaner;
class SystemHint;
class SysMsgService;
class ItemTipService;
class DescTipService;
class UiInstanceMgr;
class AvatarManager;
class ViewManager;

class UiTestHost : public PlatformTestHost {
 public:
  UiTestHost();
  ~UiTestHost() override;

  // A layout record from JSON text (the first record of a one-table list); fails the test on
  // a bad table.
  LayoutRecord Record(std::string_view json);
  // Gives the error-notice service up, for fixtures that make the real SysMsgCtrl (which owns
  // one of its own).
  void DropSysMsgService();
  // The centre of a node on the screen.

 private:
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<SysMsgService> sysmsg_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<UiInstanceMgr> overlays_;
  std::unique_ptr<AvatarManager> avatars_;
};
