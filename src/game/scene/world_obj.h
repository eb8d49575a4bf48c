#pragma once
// A scene object as it stands in the world: the model's object (runtime/models/scene.h) drawn
// through a DrawObj in the scene's object layer: the body of its kind (monster, role, NPC, drop)
// at its tile, its name above it, and the combat effects played on it.
//
// Ours rather than the system's: the actions shown ("stand", "attack", "hurt") and the name
// board that, while GlobalData::is_show_role_pos is on (the console's "pos"), shows a role's
// tile after its name as "名字(x,y)".
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw_object.h"
#include "game/common/res_path_anim.h"
#include "runtime/models/scene.h"

class Label;

class WorldObj : public SceneObj, public DrawObjOwner {
 public:
  static constexpr const char* kStandAction = "stand";
  static constexpr const char* kAttackAction = "attack";
  static constexpr float kNameFontSize = 18;
  static constexpr float kNameBoxWidth = 240;
  static constexpr float kNameGap = 8;  // between the top of the body and the name

  WorldObj(SceneObjType type, SceneObjVo vo);
  ~WorldObj() override = default;

  void SetLogicPos(int x, int y) override;
  std::pair<double, double> GetRealPos() const override;
  void SetName(const std::string& name);
  // The name, and the tile after it for roles while role positions are shown.
  void RefreshNameBoard();
  void UpdatePetName() override;

  void DoAttack(int skill_id, int skill_level, int sound_id) override;
  void DoSpecialMove(int x, int y, int speed) override;
  void RefreshAnimation() override;
  void ChangeToCommonState() override;
  void AddEffect(int effect_id, int effect_type, double frame_time, int loops, float scale, float offset_y) override;
  float GetHeight() const override;
  // The bubble rises from above the name and fades; a new one plays beside one still rising.
  // A played bubble hides and is played again by the next call.
  static constexpr float kBubbleRise = 60;
  static constexpr double kBubbleSeconds = 1.2;
  void PlayLevelPaoDianEffect(const std::string& image = {}) override;

  DrawObj& draw_obj() { return draw_obj_; }
  Label* name_label() const;
  Node* body() const;
  // A one-off action of the body (an attack) ends in the stand again.
  void OnMainAnimateCallback(AnimateSprite* sprite, AnimateEventType kind, int frame) override;

 protected:
  // The body's sheet for an action, facing the object's direction.
  virtual AnimRes BodyAnimOf(std::string_view action) const;
  // What BodyAnimOf reads besides the action and the facing (the monster, the NPC, the drop, the
  // role's look): a body shown again under the same number, action and facing takes the sheet it
  // had, with no path built.
  virtual int64_t BodyResKey() const;
  void ShowBody(std::string_view action);
  void PlaceName();

  DrawObj draw_obj_;
  NodeRef name_;
  std::vector<NodeRef> bubbles_;  // the head bubbles made so far, played or waiting

 private:
  struct ShownBody {
    std::string action;
    int dir = 0;
    int64_t key = 0;
    AnimRes res;
  };
  const AnimRes& BodyAnimCached(std::string_view action);
  // BodyAnimOf through the run's sheets of every object (see BodyResKey).
  const AnimRes& BodySheetOf(std::string_view action, int dir, int64_t key) const;
  // The sheets of the actions and facings shown so far; a deque, so a sheet handed out stays
  // where it is while later ones are added, with no block of every slot made up front.
  std::deque<ShownBody> shown_bodies_;
  size_t next_shown_ = 0;
};

// The drawing of an object of that kind; null for a kind that is not drawn.
std::unique_ptr<WorldObj> MakeWorldObj(SceneObjType type, SceneObjVo vo);
