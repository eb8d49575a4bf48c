#pragma once
// The tile-map renderer. A map file ("config/map/<id>.xml" under the assets folder) is
//   <map>
//     <width>3200</width> <height>1600</height>               map size in pixels
//     <logic_width>50</logic_width> <logic_height>50</logic_height>   size in tiles
//     <art>1</art>                                            map-art id (optional)
//     <zones>0 0 1 ...                                        one line per tile row from row 0,
//            ...</zones>                                      values split by blanks or commas
//   </map>
// A zone value is a small bit set: bit 0 blocks the tile (ZONE_BLOCK_BIT), bit 1 marks shadow.
// A malformed file logs the path and the reason and leaves an empty map (0 x 0 tiles).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

class GameScene;

class GameMap : public Node {
 public:
  static constexpr int ZONE_BLOCK_BIT = 1;
  static constexpr int ZONE_SHADOW_BIT = 2;
  static constexpr int kOutside = -1;  // zone value of a tile outside the map
  static constexpr long kMaxTiles = 4'000'000;

  // Makes a map in the scene's GRQ_MAP group. It stays until its last Hold is released.
  static GameMap* Create(GameScene& scene);
  void Hold() { ++holds_; }
  // Removes the map once no hold is left.
  void Release();
  int GetHoldCount() const { return holds_; }

  bool Load(const std::string& path);
  bool LoadFromText(std::string_view xml, const std::string& source_name);
  bool IsLoaded() const { return cols_ > 0 && rows_ > 0; }
  const std::string& GetPath() const { return path_; }

  int GetLogicWidth() const { return cols_; }
  int GetLogicHeight() const { return rows_; }
  Size GetMapPixelSize() const { return Size(static_cast<float>(pixel_w_), static_cast<float>(pixel_h_)); }
  int GetArtId() const { return art_; }
  int GetZoneValue(int x, int y) const;
  bool IsBlockTile(int x, int y) const;

  void SetIgnoreBlock(bool on) { ignore_block_ = on; }
  bool GetIgnoreBlock() const { return ignore_block_; }
  // The camera of the core scene.
  void SetViewCenter(float x, float y);
  void SetCameraScale(float s);

  // Path from tile to tile through unblocked tiles (8 directions, no corner cutting), searching
  // only tiles within `range` of the start (range <= 0: the whole map). Returns the number of
  // points of the path including both ends (1 when start is the goal), 0 when there is none.
  int FindPath(int from_x, int from_y, int to_x, int to_y, int range);
  const std::vector<std::pair<int, int>>& GetLastPath() const { return last_path_; }

  void Update(double dt);
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  bool fail(const std::string& reason);
  std::string path_;
  std::string label_;
  int holds_ = 0;
  int pixel_w_ = 0, pixel_h_ = 0, cols_ = 0, rows_ = 0, art_ = 0;
  std::vector<int> zones_;
  bool ignore_block_ = false;
  std::vector<std::pair<int, int>> last_path_;
  double time_ = 0;
};
