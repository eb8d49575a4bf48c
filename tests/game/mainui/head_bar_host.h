#pragma once
// The real head bar on the HUD: the HUD host with the real parts, plus what the head bar reads
// (the client tables and layouts, the device store, floating hints and tips, the cross-server,
// dungeon, guild-help, offer and trial-ladder controllers). Scene objects are added straight to
// the scene model.
#include <memory>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "config/server/relive_tables.h"
#include "game/common/color_tables.h"
#include "game/mainui/mainui_head_bar.h"
#include "mainui_host.h"
#include "platform/device/device_store.h"
#include "protocol/scene_msg.h"
#include "runtime/time_service.h"
#include "support/net_temp_dir.h"
#include "runtime/ui/bubble_board.h"
#include "runtime/ui/system_hint.h"

// The controllers the host makes: it is built in head_bar_host.cpp, so a test file includes only
// those it reads.
class ChargeFirstCtrl;
class ConfigManager;
class CrossKillBossCtrl;
class CrossKingBattleCtrl;
class FubenCtrl;
class GuildHelpCtrl;
class LilianCtrl;
class MarsCtrl;
class OtherData;
class PrimordialGiftCtrl;
class SuperLuckyStarData;
class TipsCtrl;
class VipFreeCtrl;

class HeadBarHost : public RealHudHost {
 public:
  HeadBarHost();
  ~HeadBarHost() override;

  MainuiHeadBar& head() { return *view().GetHeadbar(); }
  // A scene object in sight.
  SceneObj* AddObj(int64_t id, SceneObjType type, int entity_type = 0, int64_t hp = 1000, int64_t max_hp = 1000,
                   int monster_id = 0) {
    SceneObjVo vo;
    vo.obj_id = id;
    vo.entity_type = entity_type;
    vo.hp = hp;
    vo.max_hp = max_hp;
    vo.monster_id = monster_id;
    vo.name = "目标" + std::to_string(id);
    vo.role_id = id * 100;
    return Scene::Instance->AddObj(std::make_unique<SceneObj>(type, vo));
  }
  SceneObj* MainRoleObj() {
    if (SceneObj* r = Scene::Instance->GetMainRole()) return r;
    SceneObjVo vo;
    vo.obj_id = 1;
    return Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, vo));
  }
  void Select(SceneObj* obj) {
    GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, obj, std::string("select"));
    RunFrames(1);
  }
  std::vector<int64_t> SelectSent() {
    std::vector<int64_t> out;
    for (const CSSelectObjReq& r : sink().Sent<CSSelectObjReq>()) out.push_back(r.obj_id);
    sink().ClearSent();
    return out;
  }
  static std::string LabelText(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<no label>";
  }
  static C3b LabelColor(Node* n) {
    Color4B c = dynamic_cast<Label*>(n)->getTextColor();
    return {c.r, c.g, c.b};
  }
  static float Percent(Node* n) { return dynamic_cast<LoadingBar*>(n)->getPercent(); }
  static std::string Texture(Node* n) {
    if (auto* img = dynamic_cast<ImageView*>(n)) return img->getTexturePath();
    if (auto* bar = dynamic_cast<LoadingBar*>(n)) return bar->getTexturePath();
    if (auto* btn = dynamic_cast<Button*>(n)) return btn->getNormalTexturePath();
    return "";
  }

  std::unique_ptr<CrossKingBattleCtrl> king_;
  std::unique_ptr<CrossKillBossCtrl> kill_boss_;
  std::unique_ptr<FubenCtrl> fuben_;
  std::unique_ptr<PrimordialGiftCtrl> primordial_;
  std::unique_ptr<ChargeFirstCtrl> charge_;
  std::unique_ptr<SuperLuckyStarData> lucky_;
  std::unique_ptr<LilianCtrl> lilian_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<OtherData> other_;

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<GuildHelpCtrl> guild_help_;
  std::unique_ptr<MarsCtrl> mars_;
  std::unique_ptr<VipFreeCtrl> vip_free_;
  TempDir dir_;
  DeviceStore store_{dir_.path()};
};
