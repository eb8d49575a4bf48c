#include "game/scene/world_obj.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "base/format.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/director.h"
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

int64_t WorldObj::BodyResKey() const {
  switch (GetType()) {
    case SceneObjType::Monster:
    case SceneObjType::Pet:
    case SceneObjType::Gather:
      return GetMonsterId();
    case SceneObjType::Npc:
      return GetNpcId();
    case SceneObjType::FallItem:
      return GetVo().item_id;
    default:
      return 0;
  }
}

namespace {
// The sheets of the bodies shown so far in the run, by kind, body key, facing and action: a
// sheet's path is a function of those alone (ResPath builds it from them), so each is built once
// for every object that shows it.
using BodySheetKey = std::tuple<int, int64_t, int, std::string>;
using BodySheetLookup = std::tuple<int, int64_t, int, std::string_view>;
// Orders stored keys and lookups alike, so a lookup by a view of the action builds no string.
struct BodySheetLess {
  using is_transparent = void;
  template <class A>
  static BodySheetLookup View(const A& k) {
    return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)};
  }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
};
std::map<BodySheetKey, AnimRes, BodySheetLess>& BodySheets() {
  static std::map<BodySheetKey, AnimRes, BodySheetLess> sheets;
  return sheets;
}
}  // namespace

const AnimRes& WorldObj::BodySheetOf(std::string_view action, int dir, int64_t key) const {
  auto& sheets = BodySheets();
  const auto wanted = std::make_tuple(static_cast<int>(GetType()), key, dir, action);
  auto it = sheets.find(wanted);
  if (it == sheets.end())
    it = sheets.emplace(BodySheetKey(static_cast<int>(GetType()), key, dir, std::string(action)), BodyAnimOf(action)).first;
  return it->second;
}

const AnimRes& WorldObj::BodyAnimCached(std::string_view action) {
  const int dir = GetDirNumber();
  const int64_t key = BodyResKey();
  for (const ShownBody& b : shown_bodies_)
    if (b.dir == dir && b.key == key && b.action == action) return b.res;
  // A few actions in eight facings. The slots never move (a sheet handed out stays where it is
  // while it is shown); past the last one the oldest is filled again.
  static constexpr size_t kMaxShown = 32;
  if (shown_bodies_.size() < kMaxShown) {
    shown_bodies_.push_back(ShownBody{std::string(action), dir, key, BodySheetOf(action, dir, key)});
    return shown_bodies_.back().res;
  }
  ShownBody& slot = shown_bodies_[next_shown_++ % kMaxShown];
  slot.action.assign(action);
  slot.dir = dir;
  slot.key = key;
  slot.res = BodySheetOf(action, dir, key);
  return slot.res;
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
  const AnimRes& body = BodyAnimCached(action);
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

void WorldObj::UpdatePetName() {
  SceneObj::UpdatePetName();
  RefreshNameBoard();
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

namespace {

// The head bubble: rises from where it starts and fades in its second half, then hides and waits
// in its object for the next one, so a bubble every few seconds allocates nothing.
class HeadBubble final : public Sprite {
 public:
  // Played out by the clock: a bubble of an object away from the view (its updates wait) counts
  // as played once its time is over, and hides at its next update.
  bool playing() const { return isVisible() && Now() - start_ < WorldObj::kBubbleSeconds; }
  void Play(std::string_view path, Vec2 from) {
    if (path != getTexturePath()) {
      DeclareStandInSize(path, Size(120, 36));
      setTexture(path);
    }
    from_ = from;
    start_ = Now();
    Show(0);
    setVisible(true);
    scheduleUpdate();
  }
  void update(double /*dt*/) override {
    const double elapsed = Now() - start_;
    Show(elapsed);
    if (elapsed >= WorldObj::kBubbleSeconds) {
      setVisible(false);
      unscheduleUpdate();
    }
  }

 private:
  static double Now() { return Director::Instance ? Director::Instance->GetTime() : 0; }
  void Show(double elapsed) {
    const double total = WorldObj::kBubbleSeconds, half = total / 2;
    const double t = std::clamp(elapsed / total, 0.0, 1.0);
    setPosition(from_.x, from_.y + static_cast<float>(WorldObj::kBubbleRise * t));
    const double fade = elapsed <= half ? 1.0 : std::max(0.0, 1 - (elapsed - half) / half);
    setOpacity(static_cast<uint8_t>(std::lround(255 * fade)));
  }
  Vec2 from_;
  double start_ = 0;
};

const std::string& LevelBubblePath() {
  static const std::string path = ResPath::GetMainui("txt_sjpd");
  return path;
}

}  // namespace

void WorldObj::PlayLevelPaoDianEffect(const std::string& image) {
  SceneObj::PlayLevelPaoDianEffect(image);
  // Without an image it is the new role's level bubble.
  const std::string& path = image.empty() ? LevelBubblePath() : image;
  const Label* name = name_label();
  const float y = (name ? name->getPositionY() + name->getContentSize().height : GetHeight()) + kNameGap;
  HeadBubble* bubble = nullptr;
  for (const NodeRef& ref : bubbles_) {
    auto* b = ref.as<HeadBubble>();
    if (b && !b->playing()) {
      bubble = b;
      break;
    }
  }
  if (!bubble) {
    auto made = std::make_unique<HeadBubble>();
    made->setAnchorPoint(Vec2(0.5f, 0));
    made->setVisible(false);
    bubble = static_cast<HeadBubble*>(draw_obj_.AttachNode(std::move(made), std::nullopt, GRQ_SCENE_OBJ, InnerLayerType::Title));
    if (!bubble) return;
    std::erase_if(bubbles_, [](const NodeRef& r) { return !r; });
    bubbles_.emplace_back(bubble);
  }
  bubble->Play(path, Vec2(0, y));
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
