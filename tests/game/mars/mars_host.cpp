// The companion hosts' set-up (mars_host.h, mars_view_fixture.h), compiled once for every test
// file that uses them; the function-opening rows a fixture gives are read here.
#include "mars_host.h"

#include "mars_view_fixture.h"
#include "support/table_rows.h"

// The registry and its table registrations come first, because the Require calls and the objects
// made below read from them. The destructor takes the controllers and models down in its own
// order.
MarsHost::MarsHost(Options o) : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
  RegisterClientTables(*registry_);
  RegisterServerTables(*registry_);
  RegisterUiLayoutModules(*registry_);
  if (o.fun_open_rows) {
    // The loader captures a copy of the text, so it can run at a later Require without the
    // caller's pointer still being valid.
    const std::string text = o.fun_open_rows;
    registry_->Register(std::string(table_path::kAutoFolder) + std::string(table_path::kFunOpen),
                        [text](const ModuleSource&, std::string&) {
                          return ModuleValue::Table(std::make_shared<const FunOpenTable>(RowsFromJson<FunOpenTable>(text)));
                        });
  }
  config_ = std::make_unique<ConfigManager>();
  for (std::string_view p : kCompanionModules) registry_->Require(ServerModule(p));
  if (o.reload_texts) LoadAllTextModules();
  if (o.std_items) registry_->Require(std::string(table_path::kStdItems));
  ConnectSink();
  items_ = std::make_unique<ItemData>();
  equips_ = std::make_unique<EquipData>();
  cross_ = std::make_unique<CrossKingBattleCtrl>();
  sand_ = std::make_unique<SandCitySupplyCtrl>();
  fun_open_ = std::make_unique<FunOpen>();
  BuildHud();
  guide_ = std::make_unique<GuideCtrl>();
  other_ = std::make_unique<OtherCtrl>();
}
// Controllers go before the bag and worn models, and registry_ is left to the member destructors.
// The table pointers are globals, so they are emptied here to keep one test's rows out of the
// next.
MarsHost::~MarsHost() {
  other_.reset();
  guide_.reset();
  fun_open_.reset();
  config_.reset();
  sand_.reset();
  cross_.reset();
  equips_.reset();
  items_.reset();
  PetConfig.reset();
  PetExerciseBodyConfig.reset();
  PetSkillConfig.reset();
  HolyBeastSysConfig.reset();
  DivineForceCfg.reset();
  WarriorSpiritConfig.reset();
}

namespace mars_test {

MarsViewTest::MarsViewTest(const char* fun_open_rows)
    : MarsHost({.fun_open_rows = fun_open_rows, .reload_texts = true}) {
  mars_ = std::make_unique<MarsCtrl>();
  gift_ = std::make_unique<HudTestWindow>(ViewName::PrimordialGiftView);
  // The hook captures this, so the destructor clears it before the counter it raises is gone.
  XuiBaseView::open_close_sound_hook = [this] { ++sounds; };
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
  SetAttr(OBJ_ATTR::ACTOR_COIN, 5000);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 2);
  // Companion 1 starts in state 1, fighting, and companion 2 in state 0, not activated.
  List({{1, 1, 0}, {2, 0, 0}});
}
MarsViewTest::~MarsViewTest() {
  XuiBaseView::open_close_sound_hook = nullptr;
  gift_.reset();
  mars_.reset();
}

}  // namespace mars_test
