#pragma once
// MapCtrl: the scene map's controller. It makes and owns the map model and the map window
// object, keeps the door table filled with the door record of every scene the role enters, and
// serves every feature's teleports (FlyTo, the quick rows) and the boss-position requests.
#include <memory>
#include <optional>

#include "config/tables/map_config_table.h"  // TelePort, the transmit types callers name
#include "game/common/base_controller.h"

class MapData;
class MapView;
struct SCDoorConfig;
struct SCNpcConfig;
struct SCMapBossInfo;

class MapCtrl : public BaseController, public Singleton<MapCtrl> {
 public:
  MapCtrl();
  ~MapCtrl() override;

  // Sends CSCommonTelePort; value3 is 0 when absent. The server moves the role.
  static void FlyTo(int n_type, int value1, int value2, std::optional<int> value3 = std::nullopt);
  // The quick transmission of row `index` of the first table.
  void QuickTelepot(std::optional<int> index);
  // The teleport of row `index` of the first table whatever its kind: no window is closed and no
  // item is used. Nothing for no index or a missing row.
  static void QuickTelepotNoAlert(std::optional<int> index);
  MapView* GetMapView() const { return map_view.get(); }
  // Asks for the boss positions of the current scene (answered with SCMapBossInfo).
  static void ReqMapBossInfo();

  std::unique_ptr<MapData> map_data;
  std::unique_ptr<MapView> map_view;

 private:
  void OnDoorConfig(const SCDoorConfig& msg);
  void OnNpcConfig(const SCNpcConfig& msg);
  void OnMapBossInfo(const SCMapBossInfo& msg);
  void OnSceneChangeComplete();
};
