#include "game/scene/world_obj.h"

#include "base/format.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/stand_in.h"

WorldObj::WorldObj(SceneObjType type, SceneObjVo vo) : SceneObj(type, std::move(vo)), draw_obj_(this) {
  auto label = Label::create(GetVo().name, kNameFontSize);
  // A box wider than any name: the text is centred in it and never wraps.
  label->setDimensions(kNameBoxWidth, 0);
  label->setHorizontalAlignment(TextHAlign::Center);
  label->setAnchorPoint(Vec2(0.5f, 0));
  label->enableOutline(Color4B{0, 0, 0, 255}, 1);
  name_ = draw_obj_.AttachNode(std::move(label), std::nullopt, GRQ_SCENE_OBJ, InnerLayerType::Name);
  // The main role shows its body once its profession is known (its own constructor).
  if (type != SceneObjType::MainRole) ShowBody(kStandAction);
  WorldObj::SetLogicPos(GetVo().pos_x, GetVo().pos_y);
}

AnimRes WorldObj::BodyAnimOf(std::string_view action) const {
  const int dir = GetDirNumber();
  switch (GetType()) {
    case SceneObjType::Monster:
    case SceneObjType::Pet:
    case SceneObjType::Gather:
      return ResPath::GetMonsterAnimPath(GetMonsterId(), action, dir);
    case SceneObjType::Npc:
      return ResPath::GetNpcAnimPath(GetNpcId(), kStandAction, dir);
    case SceneObjType::FallItem:
      return ResPath::GetEffectAnimPath(GetVo().item_id);
    default:
      return ResPath::GetRoleAnimPath(100, action, dir);
  }
}

namespace {
// What a missing body of the kind stands in as, and the size of that figure in world pixels
// (a tile is 64 x 32); the figure fills the upper part, standing on the tile's centre: people
// about a tile tall, monsters wider and heavier, drops small. Doors are marked on the ground instead (SceneCtrlEntry).
struct Figure {
  StandIn kind;
  int w, h;
};
Figure FigureOf(SceneObjType type) {
  switch (type) {
    case SceneObjType::MainRole: return {StandIn::MainRoleFigure, 44, 110};
    case SceneObjType::Role: return {StandIn::RoleFigure, 44, 110};
    case SceneObjType::Npc: return {StandIn::NpcFigure, 44, 110};
    case SceneObjType::Monster:
    case SceneObjType::Pet:
    case SceneObjType::Gather: return {StandIn::MonsterFigure, 72, 96};
    case SceneObjType::FallItem: return {StandIn::DropFigure, 28, 28};
    default: return {StandIn::Unknown, 40, 40};
  }
}
}  // namespace

void WorldObj::ShowBody(std::string_view action) {
  const AnimRes body = BodyAnimOf(action);
  const Figure figure = FigureOf(GetType());
  // Only a missing body takes the size; a body with art keeps its frames' own.
  if (TextureCache::Instance) TextureCache::Instance->DeclareSize(body.path, figure.w, figure.h);
  LayerAnimOptions opt;
  if (action != kStandAction) opt.loops = 1;
  if (AnimateSprite* s = draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, body.path, body.name, opt)) {
    s->setStandIn(figure.kind);
    s->setStandInFacing(GetDirNumber());
  }
  PlaceName();
}

void WorldObj::SetLogicPos(int x, int y) {
  SceneObj::SetLogicPos(x, y);
  auto [wx, wy] = RenderUnit::LogicToWorldXY(x, y);
  draw_obj_.SetPos(static_cast<float>(wx), static_cast<float>(wy));
  // A walk turns the object without a new body animation: its figure's facing tick follows (and
  // a body made again after the object was hidden learns it is a figure).
  if (Node* b = body()) {
    b->setStandIn(FigureOf(GetType()).kind);
    b->setStandInFacing(GetDirNumber());
  }
  if (GlobalData::is_show_role_pos) RefreshNameBoard();
}

std::pair<double, double> WorldObj::GetRealPos() const { return RenderUnit::LogicToWorldXY(GetVo().pos_x, GetVo().pos_y); }

void WorldObj::SetName(const std::string& name) {
  GetVo().name = name;
  RefreshNameBoard();
}

void WorldObj::RefreshNameBoard() {
  Label* l = name_label();
  if (!l) return;
  const bool role = GetType() == SceneObjType::Role || GetType() == SceneObjType::MainRole;
  if (role && GlobalData::is_show_role_pos) l->setString(FormatText("%s(%d,%d)", GetVo().name, GetVo().pos_x, GetVo().pos_y));
  else l->setString(GetVo().name);
}

void WorldObj::DoAttack(int skill_id, int skill_level, int sound_id) {
  SceneObj::DoAttack(skill_id, skill_level, sound_id);
  ShowBody(kAttackAction);
}

// The dash lands at once; the speed is the server's and only paces a drawn glide.
void WorldObj::DoSpecialMove(int x, int y, int) { SetLogicPos(x, y); }

void WorldObj::RefreshAnimation() {
  SceneObj::RefreshAnimation();
  ShowBody(IsAtk() ? kAttackAction : kStandAction);
}

void WorldObj::ChangeToCommonState() {
  SceneObj::ChangeToCommonState();
  ShowBody(kStandAction);
}

void WorldObj::AddEffect(int effect_id, int effect_type, double frame_time, int loops, float scale, float offset_y) {
  SceneObj::AddEffect(effect_id, effect_type, frame_time, loops, scale, offset_y);
  const AnimRes eff = ResPath::GetEffectAnimPath(effect_id);
  LayerAnimOptions opt;
  opt.frame_time = frame_time;
  opt.loops = loops;
  opt.layer_scale = scale;
  opt.x = 0;
  opt.y = offset_y;
  draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::BodyEffect, eff.path, eff.name, opt);
}

// A finite animation leaves the screen when it ends, so without this the body would be gone
// from the end of an attack until the object's next action.
void WorldObj::OnMainAnimateCallback(AnimateSprite* sprite, AnimateEventType kind, int) {
  if (kind == AnimateEventType::Stop && sprite && sprite == body()) ShowBody(kStandAction);
}

float WorldObj::GetHeight() const {
  const float h = draw_obj_.GetHeight();
  return h > 0 ? h : SceneObj::GetHeight();
}

void WorldObj::PlayLevelPaoDianEffect(const std::string& image) {
  SceneObj::PlayLevelPaoDianEffect(image);
  // Without an image it is the new role's level bubble.
  const std::string path = image.empty() ? ResPath::GetMainui("txt_sjpd") : image;
  DeclareStandInSize(path, Size(120, 36));
  auto bubble = Sprite::create(path);
  bubble->setAnchorPoint(Vec2(0.5f, 0));
  const Label* name = name_label();
  const float y = (name ? name->getPositionY() + name->getContentSize().height : GetHeight()) + kNameGap;
  Node* n = draw_obj_.AttachNode(std::move(bubble), Vec2(0, y), GRQ_SCENE_OBJ, InnerLayerType::Title);
  if (!n) return;
  n->runAction(Sequence::make(
      Spawn::make(MoveBy::create(kBubbleSeconds, {0, kBubbleRise}),
                  Sequence::make(DelayTime::create(kBubbleSeconds / 2), FadeOut::create(kBubbleSeconds / 2))),
      RemoveSelf::create()));
}

Label* WorldObj::name_label() const { return name_.as<Label>(); }

Node* WorldObj::body() const { return draw_obj_.GetMainAnimation(); }

// The name stands above the body, whatever height the body's frame has.
void WorldObj::PlaceName() {
  Label* l = name_label();
  if (!l) return;
  const Node* b = body();
  const float top = b ? b->getContentSize().height * (1 - b->getAnchorPoint().y) : 0;
  l->setPosition(0, top + kNameGap);
}

std::unique_ptr<WorldObj> MakeWorldObj(SceneObjType type, SceneObjVo vo) {
  switch (type) {
    case SceneObjType::Role:
    case SceneObjType::Monster:
    case SceneObjType::Npc:
    case SceneObjType::FallItem:
    case SceneObjType::Door:
    case SceneObjType::Gather:
    case SceneObjType::Pet:
      return std::make_unique<WorldObj>(type, std::move(vo));
    default:
      return nullptr;
  }
}
