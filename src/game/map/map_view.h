#pragma once
// MapView: the scene map window object. It exists from the map controller's construction, open
// or not, and carries the quick transmission that the window's buttons, MapCtrl::QuickTelepot
// and other features run on a row of the map's table.
#include <optional>
#include <string>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

// Flush keys of the map window.
namespace MapViewCheckKey {
inline constexpr const char* Npc = "npc";  // {scene_id}: the NPC marks of that scene
inline constexpr const char* Boss = "boss";
}  // namespace MapViewCheckKey

class MapView : public XuiBaseView {
 public:
  MapView();
  ~MapView() override;

  // Runs quick row `index` of the first table, or of the second when nType is 2. NPC and
  // activity rows teleport and close this window and the revelry window; item rows use the
  // first bag stack of their item once (a random-teleport row also sets the model's flag) and
  // leave the windows open. Nothing for no index, a missing row or a row of another kind.
  void OnClickTransmitBtn(std::optional<int> index, std::optional<int> nType = std::nullopt);

 protected:
  void ReleaseCallBack() override;
};
