/*
 * Builds a client without a window, from configuration and network layer to models and
 * controllers, and lets messages put into a sink play the server's part. The constructor sets this
 * up, EnterAs then brings in the main role and its map, and after that Add can put objects into
 * the scene. Tests drive it with Inject and At and read the results from the scene, the caches and
 * the texts on the stage. Caches, skill table and attack clock are static and outlive the fixture,
 * so the destructor puts them back.
 */
#include "fight_host.h"

#include "platform/host/game_scene.h"
#include "platform/scene/sprite.h"

#include <sstream>

#include "base/random.h"
#include "config/tables/client_tables.h"
#include "game/audio/audio_manager.h"
#include "game/boss/boss_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "core/gamemap_helper.h"
#include "runtime/event_types.h"
#include "runtime/status.h"
#include "support/test_paths.h"

FightHost::FightHost() : registry(test_paths::AssetsDir()) {
  RegisterConfigCoreModules(registry);
  RegisterSceneModules(registry);
  RegisterClientTables(registry);
  registry.Require("scripts/config/config_map");
  registry.Require("scripts/config/config_other");
  config = std::make_unique<ConfigManager>();
  pool = std::make_unique<ProtocolPool>();
  auto sink = std::make_unique<MessageSink>();
  // The raw pointer is taken before the move, since GameNet owns the sink from then on; sink()
  // works only while net lives.
  sink_ = sink.get();
  net = std::make_unique<GameNet>(std::move(sink));
  net->SetGameServerInfo("127.0.0.1", 7001);
  net->AsyncConnectGameServer(5);
  views = std::make_unique<ViewManager>();
  audio = std::make_unique<AudioManager>();
  role_ctrl = std::make_unique<RoleCtrl>();
  // Read after RoleCtrl is built, as the model belongs to that controller.
  role_data = RoleData::Instance;
  task_ctrl = std::make_unique<TaskCtrl>();
  skills = std::make_unique<SkillData>();
  SkillData::SetConfig(Skills());
  entry = std::make_unique<SceneCtrlEntry>();
  fuben = std::make_unique<FubenCtrl>();
  boss = std::make_unique<BossCtrl>();
  guide = std::make_unique<GuideCtrl>();
  fight = std::make_unique<FightCtrl>();
  guaji = std::make_unique<GuajiCtrl>();
  guaji->guaji_cfg = Guaji();
  // A fixed seed gives the same random choices on each run.
  GuajiRandom().Seed(7);
  ResetCaches();
  Step(kFrameSeconds);
}

// The controllers from guaji down to the scene entry go in the reverse of the order they were
// built, before the skill model they work with. The members not reset here follow by themselves.
FightHost::~FightHost() {
  guaji.reset();
  fight.reset();
  guide.reset();
  boss.reset();
  fuben.reset();
  entry.reset();
  SkillData::SetConfig(nullptr);
  skills.reset();
  ResetCaches();
  GlobalData::last_atk_time = 0;
  GlobalData::is_show_role_pos = false;
}

void FightHost::ResetCaches() {
  MoveCache::Reset();
  AtkCache::Reset();
  GuajiCache::Reset();
}

// One tile is 64 x 32 pixels, so 20 x 20 tiles give 1280 x 640. Each line of the zones is one row
// of tiles, 1 for blocked and 0 for free; a block outside w x h matches no tile and has no effect.
std::string FightHost::MapXml(int w, int h, const std::vector<std::pair<int, int>>& blocks) {
  std::ostringstream out;
  out << "<map><width>" << w * 64 << "</width><height>" << h * 32 << "</height><logic_width>" << w
      << "</logic_width><logic_height>" << h << "</logic_height><zones>\n";
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool b = false;
      for (auto [bx, by] : blocks) b = b || (bx == x && by == y);
      out << (b ? 1 : 0) << (x + 1 < w ? " " : "\n");
    }
  }
  out << "</zones></map>";
  return out.str();
}

std::shared_ptr<SkillTableData> FightHost::Skills() {
  auto t = std::make_shared<SkillTableData>();
  // share is stored turned round, as isNotShareComomCd. clientIndex is the last digit of the id,
  // so 101 and 201 both get 1.
  auto sk = [](int id, int spell, int dist, double cd, int range_type = 0, bool share = true, bool friendly = false) {
    SkillCfg c;
    c.id = id;
    c.skillSpellType = spell;
    c.distance = dist;
    c.cd = cd;
    c.rangeType = range_type;
    c.isNotShareComomCd = !share;
    c.isUseFriendOrSelf = friendly;
    c.clientIndex = id % 10;
    return c;
  };
  t->skills = {sk(fx::kSingle, SKILL_SPELL_TYPE::TARGET, 1, 1), sk(fx::kGroup, SKILL_SPELL_TYPE::TARGET, 1, 3),
               sk(fx::kBuff, SKILL_SPELL_TYPE::SELF, 0, 10, 0, false, true), sk(fx::kFar, SKILL_SPELL_TYPE::TARGET, 5, 1),
               sk(fx::kLine, SKILL_SPELL_TYPE::AREA, 3, 4, 2), sk(fx::kSelf, SKILL_SPELL_TYPE::SELF, 0, 8, 0, true, true),
               sk(fx::kSummon, SKILL_SPELL_TYPE::SELF, 0, 5, 0, false, true)};
  SkillGuaJiLists p1;
  p1.prof = 1;
  p1.BUFF_SKILL = {{fx::kBuff, 11}};
  p1.MANY_TARGET = {fx::kGroup, 1, 0};
  p1.ONE_TARGET = {fx::kSingle, 1};
  SkillGuaJiLists p2;
  p2.prof = 2;
  p2.MANY_TARGET = {fx::kGroup, 1, 0};
  p2.ONE_TARGET = {fx::kSingle, 1};
  SkillGuaJiLists p3;
  p3.prof = 3;
  p3.BUFF_SKILL = {{fx::kSummon, 0}};
  p3.MANY_TARGET = {fx::kGroup, 1, fx::kPoisonGroup};
  p3.ONE_TARGET = {fx::kSingle, 1};
  t->guaji = {p1, p2, p3};
  t->common_cd = 0.5;
  t->Prof3BuffSkillId = fx::kSummon;
  return t;
}

std::shared_ptr<GuajiConfig> FightHost::Guaji() {
  auto g = std::make_shared<GuajiConfig>();
  g->COLLECT_MONSTER_ID = fx::kCollect;
  // From direction 6 (the role on the target's left) the group skill misses the tile two to the
  // target's right.
  g->BAN_YUE_NO_ATK_POINT_LIST.assign(8, {});
  g->BAN_YUE_NO_ATK_POINT_LIST[6] = {{2, 0}};
  return g;
}

void FightHost::EnterAs(int prof, int x, int y, int scene_id) {
  // The events below carry no data, so listeners have to read the models: attributes and role
  // record must be filled before RECV_MAIN_ROLE_INFO fires.
  role_data->SetAttr(OBJ_ATTR::ACTOR_PROF, prof);
  role_data->SetAttr(OBJ_ATTR::CREATURE_HP, 100);
  role_data->SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 100);
  MainRoleVo& r = vo.GetMainRoleVo();
  r.role_id = r.obj_id = kRoleId;
  r.name = "甲";
  r.scene_id = scene_id;
  r.pos_x = x;
  r.pos_y = y;
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  maps().GetGameMap()->LoadFromText(MapXml(20, 20, [] {
    std::vector<std::pair<int, int>> wall;
    // Rows 0, 1, 18 and 19 stay open, so the two halves of the map are joined round both ends of
    // the wall.
    for (int y = 2; y <= 17; ++y) wall.emplace_back(10, y);
    return wall;
  }()), "fixture");
  skills->SetProf(prof);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  Step(kFrameSeconds);
}

SceneObj* FightHost::Add(int64_t id, SceneObjType type, int x, int y, int monster_id, int64_t hp, int entity) {
  SCObjEnter m;
  m.obj_id = id;
  m.obj_type = static_cast<int>(type);
  m.entity_type = entity;
  // The monster_id parameter serves both kinds: for an NPC it goes out as npc_id, and other kinds
  // get 0 in both fields.
  m.monster_id = type == SceneObjType::Monster ? monster_id : 0;
  m.npc_id = type == SceneObjType::Npc ? monster_id : 0;
  m.name = "obj" + std::to_string(id);
  m.pos_x = x;
  m.pos_y = y;
  m.hp = m.max_hp = hp;
  Inject(m);
  return scene().GetObjectByObjId(id);
}

void FightHost::Learn(std::initializer_list<int> ids) {
  std::vector<SkillVo> list;
  for (int id : ids) list.push_back({id, 1, 0});
  skills->SetSkillList(list);
}

void FightHost::At(double t) {
  const double now = Now();
  // Time only goes forward: a t already passed runs a frame of 0 s at the current time.
  Step(t > now ? t - now : 0);
}

std::vector<Node*> FightHost::FightTexts() {
  std::vector<Node*> out;
  GameScene* scene = stage().GetCoreScene();
  if (!scene) return out;
  for (const auto& c : scene->GetRenderGroup(GRQ_SCENE_OBJ + 2)->getChildren())
    if (c && c->getName() == "fight_text" && c->isVisible() && c->getParent()) out.push_back(c.get());
  return out;
}

std::string FightHost::NumberOf(const Node* text) {
  const Node* root = text ? text->getChildByName("text_root") : nullptr;
  const Node* number = root ? root->getChildByName("number") : nullptr;
  if (!number || !number->isVisible()) return "";
  std::string out;
  for (const auto& d : number->getChildren()) {
    const auto* s = dynamic_cast<const Sprite*>(d.get());
    if (!s) continue;
    const std::string& p = s->getTexturePath();
    // Takes the character before a four-character ending: a path ending in "5.png" gives 5. Paths
    // shorter than five characters add nothing.
    if (p.size() >= 5) out += p[p.size() - 5];
  }
  return out;
}
