#pragma once
// The fight on a headless stage over the message sink: the scene controller with the main role
// in scene 1 on a small map of our own (kMapXml: 20 x 20 tiles, a wall at x 10 from y 2 to 17),
// the skill model with a small skill table, the fight and auto-battle controllers and the guide
// controller, the manual clock and the seeded random source. Objects come in through the
// scene messages, as the server sends them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/tables/guaji_table.h"
#include "core/core_host.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "protocol/scene_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/models/skill_data.h"
#include "runtime/models/task_data.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

// The controllers the host owns that only some of its tests drive: each test file includes the
// headers of those it uses.
class AudioManager;
class BossCtrl;
class FightCtrl;
class FubenCtrl;
class GuajiCtrl;

// Skills of the fixture's table.
namespace fx {
inline constexpr int kSingle = 101;   // target, range 1
inline constexpr int kGroup = 102;    // target, range 1
inline constexpr int kBuff = 103;     // self, buff group 11, own cooldown
inline constexpr int kFar = 201;      // target, range 5
inline constexpr int kLine = 202;     // area, range 3, lines only
inline constexpr int kSelf = 203;     // self, shares the common cooldown
inline constexpr int kSummon = 303;   // profession three's summon
inline constexpr int kPoisonGroup = 31;
inline constexpr int kCollect = 9000;
}  // namespace fx

class FightHost : public CoreHost {
 public:
  static constexpr int64_t kRoleId = 77;

  // The floating combat texts on the stage that still show, oldest first.
  std::vector<Node*> FightTexts();
  // The characters a text's number draws ("" when the number is hidden).
  static std::string NumberOf(const Node* text);

  FightHost();
  ~FightHost() override;

  // The small map of the fixture replaces scene 1's.
  static std::string MapXml(int w, int h, const std::vector<std::pair<int, int>>& blocks);
  static std::shared_ptr<SkillTableData> Skills();
  static std::shared_ptr<GuajiConfig> Guaji();

  // The main role enters scene_id standing on (x, y), with its profession.
  void EnterAs(int prof, int x, int y, int scene_id = 1);
  // An object comes into sight.
  SceneObj* Add(int64_t id, SceneObjType type, int x, int y, int monster_id = 1, int64_t hp = 1000, int entity = 0);
  void Learn(std::initializer_list<int> skills);
  template <class T>
  void Inject(const T& msg) {
    sink().Inject(msg);
    Step(0);
  }
  // Moves the frame clock and the drop clock together to `t`, running one frame there.
  void At(double t);
  MainRole* role() { return entry->GetMainRole(); }
  Scene& scene() { return entry->scene; }
  MessageSink& sink() { return *sink_; }
  static void ResetCaches();

  ModuleRegistry registry;
  std::unique_ptr<ConfigManager> config;
  std::unique_ptr<ProtocolPool> pool;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<GameNet> net;
  std::unique_ptr<ViewManager> views;
  std::unique_ptr<AudioManager> audio;
  GameVoManager vo;
  // The main role's controller takes its messages into its model, RoleData (role_data).
  std::unique_ptr<RoleCtrl> role_ctrl;
  RoleData* role_data = nullptr;
  // The task controller with its model (TaskData).
  std::unique_ptr<TaskCtrl> task_ctrl;
  std::unique_ptr<SkillData> skills;
  std::unique_ptr<SceneCtrlEntry> entry;
  std::unique_ptr<FubenCtrl> fuben;
  std::unique_ptr<BossCtrl> boss;
  std::unique_ptr<GuideCtrl> guide;
  std::unique_ptr<FightCtrl> fight;
  std::unique_ptr<GuajiCtrl> guaji;
};
