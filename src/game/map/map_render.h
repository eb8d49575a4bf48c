#pragma once
// The mark renders of the map window: one per NPC, door, monster, boss, guild enemy and team
// member. Each places itself at the window's tile-to-map conversion of its record's tile and
// keeps its widgets, so a redraw only moves and rewrites them.
#include <cstdint>
#include <optional>
#include <string>

#include "game/common/color_tables.h"
#include "runtime/ui/base_render.h"

class MapView;
class ImageView;
class Label;

// What a mark is drawn from.
struct MapNpcMark {
  int npc_id = 0;
  std::string name;
  int x = 0, y = 0;
  int style = 4;  // a MapNpcStype member
};
struct MapDoorMark {
  std::string to_scene_name;
  int x = 0, y = 0;
  int maphide = 0;  // 0: not shown on the map
};
struct MapBossMark {
  int bossId = 0;
  std::string bossName;
  int x = 0, y = 0;
  C3b color;
  bool is_totem = false;
  int bossCamp = 0;
  std::optional<double> refreshTime;  // server time of the next refresh
};
struct MapRoleMark {
  std::string name;
  C3b color;
  int x = 0, y = 0;
};

class MapMarkRender : public BaseRender {
 public:
  MapMarkRender(MapView* view, const std::string& image, float image_scale = 1);
  ~MapMarkRender() override = default;
  Label* name_text() const;
  ImageView* image() const;
  // Moves the mark onto the tile; a tile outside the conversion leaves it where it is.
  void PlaceAt(int x, int y);

 protected:
  // The name line above the image, made on first use.
  Label& NameText();
  MapView* view_;
  NodeRef img_, name_;
};

class MapNpcRender : public MapMarkRender {
 public:
  explicit MapNpcRender(MapView* view);
  void SetMark(const MapNpcMark& mark);
};

class MapDoorRender : public MapMarkRender {
 public:
  explicit MapDoorRender(MapView* view);
  void SetMark(const MapDoorMark& mark);
};

class MapMonsterRender : public MapMarkRender {
 public:
  explicit MapMonsterRender(MapView* view);
  void SetMark(int x, int y) { PlaceAt(x, y); }
};

class MapBossRender : public MapMarkRender {
 public:
  explicit MapBossRender(MapView* view);
  // `now` is the server time the countdown counts from.
  void SetMark(const MapBossMark& mark, double now);
  Label* camp_text() const;
  Label* time_text() const;

 private:
  NodeRef camp_, time_;
};

class MapGuildEnemyRender : public MapMarkRender {
 public:
  explicit MapGuildEnemyRender(MapView* view);
  void SetMark(const MapRoleMark& mark);
};

class MapTeamMemberRender : public MapMarkRender {
 public:
  explicit MapTeamMemberRender(MapView* view);
  void SetMark(const MapRoleMark& mark);
};
