/*
 * Server messages are stored in the map model first and announced afterwards, by a view flush or
 * an event, so whoever reacts reads the new data. Requests go the other way: a message from the
 * pool is filled in and sent, and nothing is sent while there is no pool. The quick calls turn a
 * table row into such a request, either through the window or straight to FlyTo.
 */
#include "game/map/map_ctrl.h"

#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/core/table_list.h"
#include "config/scenes/scene_record.h"
#include "config/tables/client_tables.h"
#include "config/tables/map_config_table.h"
#include "core/map_data.h"
#include "game/map/map_view.h"
#include "protocol/map_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

MapCtrl::MapCtrl() : Singleton(this, "[MapCtrl] attempt to create singleton twice!") {
  map_data = std::make_unique<MapData>();
  map_view = std::make_unique<MapView>();
  // Messages are registered only here, so the pool and the net must exist before this controller
  // is made; otherwise none of these handlers is attached.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MapCtrl::OnDoorConfig);
    RegisterProtocol(&MapCtrl::OnNpcConfig);
    RegisterProtocol(&MapCtrl::OnMapBossInfo);
    RegisterProtocol<CSCommonTelePort>();
    RegisterProtocol<CSMapBossInfoReq>();
  }
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { OnSceneChangeComplete(); });
}

MapCtrl::~MapCtrl() {
  // The window goes before the model, because its ReleaseCallBack writes to MapData when one
  // exists.
  if (map_view) map_view->DeleteMe();
  map_view.reset();
  map_data.reset();
}

void MapCtrl::OnDoorConfig(const SCDoorConfig&) {}

void MapCtrl::OnNpcConfig(const SCNpcConfig& msg) {
  map_data->SetNpcList(msg.scene_id, msg.npc_list);
  if (ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::Map, 0, MapViewCheckKey::Npc, ViewValue::List({msg.scene_id}));
}

void MapCtrl::OnMapBossInfo(const SCMapBossInfo& msg) {
  map_data->SetBossInfo(msg);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Map, 0, MapViewCheckKey::Boss);
  // Fired whether or not there is a view manager, so listeners outside the map window also hear of
  // new positions.
  Fire(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE);
}

// The door table fills as the role goes: the map window draws the doors of every scene the role
// has been in.
void MapCtrl::OnSceneChangeComplete() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // An id of 0 stands for no current scene.
  if (scene_id <= 0 || !ConfigManager::Instance) return;
  auto rec = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(scene_id);
  if (!rec || !rec->doors) {
    ErrorLog("[MapCtrl] scene ", scene_id, " has no door record for the map");
    return;
  }
  map_data->AddDoorInfo(scene_id, *rec->doors);
}

void MapCtrl::FlyTo(int n_type, int value1, int value2, std::optional<int> value3) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCommonTelePort>();
  req.transmit_type = n_type;
  req.param_value_1 = value1;
  req.param_value_2 = value2;
  // The message is a reference into the pool, so all four fields are written on each call; one
  // left out could keep the value of an earlier teleport.
  req.param_value_3 = value3.value_or(0);
  req.EncodeAndSend();
}

void MapCtrl::QuickTelepot(std::optional<int> index) {
  if (map_view) map_view->OnClickTransmitBtn(index);
}

void MapCtrl::QuickTelepotNoAlert(std::optional<int> index) {
  if (!index) return;
  auto cfg = GetMapConfig();
  // Rows count from 1, as on the window's buttons: index 1 is QuickTransmission[0].
  const QuickTransmissionRow* row = cfg ? Nth(cfg->QuickTransmission, *index) : nullptr;
  if (!row) return;
  FlyTo(RowTransmissionType(*cfg, *row), row->npc_id.value_or(0), row->scene_id.value_or(0));
}

void MapCtrl::ReqMapBossInfo() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSMapBossInfoReq>().EncodeAndSend();
}
