#pragma once
// FubenData: the dungeon model, as far as the HUD and the task tracker read it so far: whether
// the role stands in the multi-player idle map. The map's scene and dungeon ids come from the
// idle-map configuration (`sceneId` of MultiGuajiConfig and its `fubenId`), filled by the idle
// feature; 0 while unknown, and then no scene is that map.
class FubenData {
 public:
  // The main role's scene and dungeon are those of the multi-player idle map.
  bool IsInGuaJiMap() const;

  int guaji_map_scene_id = 0;
  int guaji_map_fuben_id = 0;
};
