/*
 * Creates the widget kit's services on top of the platform stage and takes them down again. The
 * destructor first cancels pending builds and clears the kit's global hooks, then drops the
 * services in reverse order of creation, all while the base class's stage is still alive.
 */
#include "support/ui_test_host.h"

#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

UiTestHost::UiTestHost() {
  views_ = std::make_unique<ViewManager>();
  cleaner_ = std::make_unique<NodeCleaner>();
  hint_ = std::make_unique<SystemHint>();
  sysmsg_ = std::make_unique<SysMsgService>();
  tips_ = std::make_unique<ItemTipService>();
  desc_ = std::make_unique<DescTipService>();
  overlays_ = std::make_unique<UiInstanceMgr>();
  avatars_ = std::make_unique<AvatarManager>();
}

UiTestHost::~UiTestHost() {
  XUI::CancelAllAsync();
  RichTextUtil::SetLinkHandler(nullptr);
  RichTextUtil::SetPaletteLookup(nullptr);
  RichTextUtil::SetItemNameLookup(nullptr);
  BaseCell::SetItemLookup(nullptr);
  BaseCell::SetQualityEffectMaker(nullptr);
  UiLayoutTables::ClearAll();
  avatars_.reset();
  overlays_.reset();
  desc_.reset();
  tips_.reset();
  sysmsg_.reset();
  hint_.reset();
  cleaner_.reset();
  views_.reset();
}

// The destructor's own reset of sysmsg_ then finds it null and does nothing.
void UiTestHost::DropSysMsgService() { sysmsg_.reset(); }

LayoutRecord UiTestHost::Record(std::string_view json) {
  std::string error;
  auto table = ParseLayoutTable("test", json, error);
  EXPECT_TRUE(table) << error;
  // EXPECT_TRUE does not leave the function, so this check keeps a failed parse from being
  // dereferenced.
  if (!table || table->records.empty()) return LayoutRecord{};
  return table->records.front();
}

