#pragma once
// The main role as it stands in the world: a scene object of the scene's object layer (kind
// MainRole, its id the role's object id) that draws itself through a DrawObj: the standing body
// of its profession and sex, and its name as a plain label above it, at its tile.
//
// The scene owns it (Scene::AddObj); its drawing leaves the screen with it.
#include <memory>
#include <string>

#include "core/draw_object.h"
#include "game/common/res_path_anim.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"

class Label;

class MainRole : public SceneObj, public DrawObjOwner {
 public:
  static constexpr const char* kStandAction = "stand";
  static constexpr int kDefaultDir = 4;  // facing the player
  static constexpr float kNameFontSize = 18;
  static constexpr float kNameBoxWidth = 240;
  static constexpr float kNameGap = 8;  // between the top of the body and the name

  explicit MainRole(const MainRoleVo& vo);
  ~MainRole() override = default;

  // Stands on tile (x, y): the drawing moves to the tile's centre.
  void SetLogicPos(int x, int y);
  void SetName(const std::string& name);
  // Shows the body of this profession and sex.
  void SetBody(int prof, int sex);

  DrawObj& draw_obj() { return draw_obj_; }
  Label* name_label() const;
  Node* body() const;

  // The body without equipment: one model per profession and sex.
  static int BodyResId(int prof, int sex) { return 100 + prof * 10 + sex; }
  static AnimRes BodyAnim(int prof, int sex) {
    return ResPath::GetRoleAnimPath(BodyResId(prof, sex), kStandAction, kDefaultDir);
  }

  void OnMainAnimateCallback(AnimateSprite*, AnimateEventType, int) override {}

 private:
  void PlaceName();

  DrawObj draw_obj_;
  NodeRef name_;
};
