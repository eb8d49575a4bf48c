#pragma once
// ModelAnimate: one animated model (a role body, a weapon, a mount) drawn from the animation
// sheet that a path builder names for (model id, action, direction). RoleDisplay: a figure
// of body, weapon and wing layers that can be placed, moved with actions and shown standing
// or running in a direction. MonsterDisplay: the same for a monster: its body on the monster
// sheets with a weapon layer above it.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"

class ModelAnimate {
 public:
  // (model id, action, direction) -> (sheet path, animation name)
  using PathFunc = std::function<std::pair<std::string, std::string>(int model_id, const std::string& action, int dir)>;
  ModelAnimate(PathFunc path_func, Node* parent, int direction = 4);
  ModelAnimate(const ModelAnimate&) = delete;
  ModelAnimate& operator=(const ModelAnimate&) = delete;
  ~ModelAnimate();

  void Show(int model_id);
  void SetAction(const std::string& action);
  void SetDirection(int direction);
  void SetPathFunc(PathFunc fn);
  void SetAnimPosition(float x, float y);
  void SetFrameInterval(double seconds);
  void SetZOrder(int z);
  void SetScale(float s);
  void SetVisible(bool v);
  void SetLoops(int loops) { loops_ = loops; }
  AnimateSprite* GetAnimNode() const { return sprite_.as<AnimateSprite>(); }
  int GetModelId() const { return model_id_; }

 private:
  void Refresh();
  PathFunc path_func_;
  NodeRef sprite_;
  int model_id_ = 0;
  std::string action_ = "stand";
  int direction_ = 4;
  double frame_time_ = 0.1;
  int loops_ = AnimateSprite::kEndlessLoops;
};

// A title drawn over a figure; the game's title display is one.
class FigureTitle {
 public:
  virtual ~FigureTitle() = default;
  // 0 hides it.
  virtual void SetTitleId(int id) = 0;
  virtual int GetTitleId() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

class RoleDisplay {
 public:
  using PathFunc = ModelAnimate::PathFunc;
  // The layers a figure is made with beside its body; a layer left out never draws.
  struct Parts {
    bool mount = false;
    bool weapon = true;
    bool wing = true;
  };
  // A role's appearance: body, weapon and wing models (0: none).
  struct Look {
    int body = 0;
    int weapon = 0;
    int wing = 0;
    friend bool operator==(const Look&, const Look&) = default;
  };
  RoleDisplay(Node* parent, PathFunc body, PathFunc weapon = nullptr, PathFunc wing = nullptr);
  RoleDisplay(Node* parent, const Parts& parts, PathFunc body, PathFunc weapon, PathFunc wing, PathFunc mount = nullptr);
  RoleDisplay(const RoleDisplay&) = delete;
  RoleDisplay& operator=(const RoleDisplay&) = delete;
  ~RoleDisplay();

  // 0 hides a layer.
  void SetRoleVo(int body_id, int weapon_id = 0, int wing_id = 0);
  void SetPosition(float x, float y);
  void SetScale(float s);
  void SetVisible(bool v);
  // Standing or running ("stand", "run") in a direction (0-7).
  void Show(const std::string& action, int direction);
  Action* RunAction(std::unique_ptr<Action> action);
  Node* GetView() const { return root_.get(); }
  ModelAnimate* GetBody() const { return body_.get(); }
  // The role's body model alone (0 hides it), the other layers as they are.
  void SetRoleModel(int body_id);
  // An appearance drawn over the figure as an endless animated sprite whose sheet the path
  // function of the first call names for the id; 0 hides it, the same id keeps it playing.
  void SetHuaShenResId(int res_id, PathFunc path);
  ModelAnimate* GetHuaShen() const { return huashen_.get(); }
  // Draws the whole figure grey, or in colour again.
  void MakeGray(bool gray);

  // The figure as `look` has it (a display of the player takes the main role's appearance).
  void Reset(const Look& look);
  // The weapon model; `shown` false hides the layer and keeps the id.
  void SetWuQiResId(int id, bool shown = true);
  // The wing model; 0 shows no wing.
  void SetChiBangResId(int id);
  void SetMountResId(int id);
  // The appearance over the figure (SetHuaShenResId) shown or hidden.
  void SetIsShowTopSkin(bool shown);
  // The title over the figure, made on the figure's root; SetTitleId without one does nothing.
  void SetTitleLayer(std::unique_ptr<FigureTitle> title);
  void SetTitleId(int id);
  FigureTitle* GetTitle() const { return title_.get(); }
  // The figure's place among its parent's children.
  void SetZOrder(int z);
  ModelAnimate* GetWeapon() const { return weapon_.get(); }
  ModelAnimate* GetWing() const { return wing_.get(); }
  ModelAnimate* GetMount() const { return mount_.get(); }

 private:
  NodeRef root_;
  std::unique_ptr<ModelAnimate> mount_, wing_, body_, weapon_, huashen_;
  std::unique_ptr<FigureTitle> title_;
  bool show_top_skin_ = true;
  bool show_weapon_ = true;
};

class MonsterDisplay {
 public:
  using PathFunc = ModelAnimate::PathFunc;
  MonsterDisplay(Node* parent, PathFunc monster, PathFunc weapon = nullptr);
  MonsterDisplay(const MonsterDisplay&) = delete;
  MonsterDisplay& operator=(const MonsterDisplay&) = delete;
  ~MonsterDisplay();

  // 0 hides a layer.
  void SetMonsterVo(int monster_id, int weapon_id = 0);
  void SetPosition(float x, float y);
  void SetScale(float s);
  void SetVisible(bool v);
  void Show(const std::string& action, int direction);
  Node* GetView() const { return root_.get(); }
  ModelAnimate* GetBody() const { return body_.get(); }
  ModelAnimate* GetWeapon() const { return weapon_.get(); }

 private:
  NodeRef root_;
  std::unique_ptr<ModelAnimate> body_, weapon_;
};
