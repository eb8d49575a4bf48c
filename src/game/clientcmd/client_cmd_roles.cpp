// Stress-test roles of the console: "createRole n" keeps n made-up roles (object ids 30001 up to
// 30000 + n) milling around the main role, to load the scene with many roles at once.
#include <charconv>
#include <cstdlib>

#include "base/log.h"
#include "base/random.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "runtime/models/scene.h"

namespace {
constexpr int kRunRange = 20;    // a test role runs to a tile this far from the main role
constexpr int kKeepRange = 11;   // beyond this a stopped test role is dropped
constexpr int kSpawnRange = 9;   // and made again this close
constexpr int kRoleEntityType = 1;
}  // namespace

void ClientCmdCtrl::CreateClientObj(int /*conn*/, const std::string& text) {
  int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0) {
    Log("[ClientCmdCtrl] createRole: not a count: ", text);
    return;
  }
  is_open_client_role = true;
  test_newObjd = kTestObjBase + n;
  print("test_newObjd =", test_newObjd);
}

void ClientCmdCtrl::CreateClientObj_One(int64_t obj_id) {
  if (!Scene::Instance) return;
  SceneObj* main = Scene::Instance->GetMainRole();
  if (!main) return;
  auto& rnd = RandomSource::Shared();
  SceneObjVo vo;
  vo.obj_id = obj_id;
  vo.entity_type = kRoleEntityType;
  vo.name = std::to_string(obj_id);
  vo.pos_x = static_cast<int>(main->GetVo().pos_x + rnd.Range(-kSpawnRange, kSpawnRange));
  vo.pos_y = static_cast<int>(main->GetVo().pos_y + rnd.Range(-kSpawnRange, kSpawnRange));
  Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::Role, std::move(vo)));
}

// Scene objects here have no walking of their own: a run is a move straight to its tile, so a
// test role is never found still running. The distance test reads where the role stood when
// its run began, as a role that came to a stop far away is the one to drop.
void ClientCmdCtrl::StepClientRoles() {
  if (!Scene::Instance) return;
  SceneObj* main = Scene::Instance->GetMainRole();
  if (!main) return;
  int mx = main->GetVo().pos_x, my = main->GetVo().pos_y;
  auto& rnd = RandomSource::Shared();
  for (int64_t id = kTestObjBase + 1; id <= test_newObjd; ++id) {
    SceneObj* obj = Scene::Instance->GetObjectByObjId(id);
    if (!obj || obj->GetType() != SceneObjType::Role) {
      CreateClientObj_One(id);
      continue;
    }
    int x = obj->GetVo().pos_x, y = obj->GetVo().pos_y;
    obj->GetVo().pos_x = static_cast<int>(mx + rnd.Range(-kRunRange, kRunRange));
    obj->GetVo().pos_y = static_cast<int>(my + rnd.Range(-kRunRange, kRunRange));
    if (std::abs(x - mx) > kKeepRange || std::abs(y - my) > kKeepRange) Scene::Instance->DeleteObj(id);
  }
}
