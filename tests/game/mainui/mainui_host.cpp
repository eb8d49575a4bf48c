// The HUD host's recording parts and set-up, compiled once for every test program that uses the
// host (see mainui_host.h).
#include "mainui_host.h"

#include "game/cool_chat/cool_chat_data.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/treasure_store/treasure_store_data.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/models/skill_data.h"

// These definitions pair with the extern declarations in the header. A part added to one list
// needs its line in the other, or its recording members are left unresolved at link time.
template class Rec<MainuiSkillBar>;
template class Rec<MainUiIconbar>;
template class Rec<MainuiHeadBar>;
template class Rec<MainuiSmallParts>;
template class Rec<MainuiChat>;
template class Rec<MainuiTask>;
template class Rec<MainuiNear>;

FakeSkillBar::~FakeSkillBar() = default;
FakeIconbar::~FakeIconbar() = default;
FakeHeadBar::~FakeHeadBar() = default;
FakeSmallParts::~FakeSmallParts() = default;
FakeChat::~FakeChat() = default;
FakeTask::~FakeTask() = default;
FakeNear::~FakeNear() = default;

// Called while the object is still a HudTestWindow, so virtual calls made inside it can reach this
// class's overrides. From a base destructor they no longer could.
HudTestWindow::~HudTestWindow() { DeleteMe(); }

void UseRecordingParts(HudLog& log) {
  // The factories are shared, and each lambda holds `log` by reference, so the log must outlive
  // both the factories and the parts they make.
  MainuiPartFactories& f = MainuiView::PartFactories();
  f.skillbar = [&log](MainuiView* v) { return std::make_unique<FakeSkillBar>(v, log, "skill"); };
  f.iconbar = [&log](MainuiView* v) { return std::make_unique<FakeIconbar>(v, log, "icon"); };
  f.headbar = [&log](MainuiView* v) { return std::make_unique<FakeHeadBar>(v, log, "head"); };
  f.smallparts = [&log](MainuiView* v) { return std::make_unique<FakeSmallParts>(v, log, "small"); };
  f.chat = [&log](MainuiView* v) { return std::make_unique<FakeChat>(v, log, "chat"); };
  f.task = [&log](MainuiView* v) { return std::make_unique<FakeTask>(v, log, "task"); };
  f.near = [&log](MainuiView* v) { return std::make_unique<FakeNear>(v, log, "near"); };
}

MainuiHost::MainuiHost(bool fakes, bool real_iconbar, bool real_task, bool real_smallparts)
    : saved_config_(static_cast<ConfigOther&>(Config)) {
  // Both notch settings are stored outside the host, so they are set here and again in the
  // destructor to give each test the same start.
  Settings::Set("notch_off_left", "0");
  Settings::Set("notch_off_right", "0");
  wire_ = std::make_unique<SinkNet>();
  // A plain pointer into wire_, valid until the destructor resets it.
  sink_ = &wire_->sink();
  vo_ = std::make_unique<GameVoManager>();
  views_ = std::make_unique<ViewManager>();
  reminds_ = std::make_unique<RemindManager>();
  role_ = std::make_unique<RoleData>();
  scene_ = std::make_unique<Scene>();
  skill_ = std::make_unique<SkillData>();
  cleaner_ = std::make_unique<NodeCleaner>();
  avatars_ = std::make_unique<AvatarManager>();
  texts_ = std::make_unique<TextTablesHost>();
  setting_ = std::make_unique<SettingData>();
  store_ = std::make_unique<TreasureStoreData>();
  cool_ = std::make_unique<CoolChatData>();
  cross_ = std::make_unique<LoginCrossCtrl>();
  if (fakes) {
    UseRecordingParts(log);
    // The fakes are installed first and single factories are then put back, so these flags matter
    // only when `fakes` is true.
    if (real_iconbar) MainuiView::PartFactories().iconbar = MainuiPartFactories::Default().iconbar;
    if (real_task) MainuiView::PartFactories().task = MainuiPartFactories::Default().task;
    if (real_smallparts) MainuiView::PartFactories().smallparts = MainuiPartFactories::Default().smallparts;
  }
  // The chosen factories have to be in place before the controller is built. The defaults return
  // right after it, so a later view does not log into this host's log.
  ctrl_ = std::make_unique<MainuiCtrl>();
  MainuiView::PartFactories() = MainuiPartFactories::Default();
}
MainuiHost::~MainuiHost() {
  // Teardown runs in the reverse of the order of construction: test windows and controller go
  // first, while the managers and models they may use still exist.
  windows_.clear();
  ctrl_.reset();
  cross_.reset();
  cool_.reset();
  store_.reset();
  setting_.reset();
  texts_.reset();
  avatars_.reset();
  cleaner_.reset();
  skill_.reset();
  scene_entry_.reset();
  scene_.reset();
  role_.reset();
  reminds_.reset();
  views_.reset();
  vo_.reset();
  wire_.reset();
  // Only the ConfigOther part of Config was saved, so only that part is restored.
  static_cast<ConfigOther&>(Config) = saved_config_;
  Settings::Set("notch_off_left", "0");
  Settings::Set("notch_off_right", "0");
  // GuajiCache is not a member of the host, so releasing the members does not clear it.
  GuajiCache::Reset();
}
