/*
 * Turns one hit result into a floating text over its target. OnChangeHp makes a text, looks up the
 * attacker's x and calls SetInfo, which builds the nodes, picks image, digits and sign by kind,
 * and starts the rise or the arc. The motion's last action calls OnMotionEnd, which hides the
 * nodes and gives them up through DeleteMe. That action holds a shared_ptr to the text, so a
 * shared_ptr must own it before SetInfo runs. Image and digit paths are cached for the whole run.
 */
#include "game/fight/fight_text.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "base/log.h"
#include "config/core/config_global.h"
#include "core/render_unit.h"
#include "core/story_player.h"
#include "game/common/res_path.h"
#include "platform/host/game_scene.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/progress_bar.h"

namespace {

using namespace ATK_TYPE;

constexpr int kPet = static_cast<int>(SceneObjType::Pet);
constexpr int kNpc = static_cast<int>(SceneObjType::Npc);

bool In(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}

GameScene* CoreScene() { return HandleRenderUnit ? HandleRenderUnit->GetCoreScene() : GameScene::Instance; }

// The paths a text shows are functions of the hit kind and the digit set alone: each is built
// once and kept (a few dozen kinds, a dozen digit sets).
const std::string& ImagePathOf(int atk_type) {
  static std::unordered_map<int, std::string> paths;
  auto it = paths.find(atk_type);
  // A kind without an image is stored too, as an empty path that SetInfo tests for. The returned
  // reference stays good as the map grows, since unordered_map does not move its elements.
  if (it == paths.end()) {
    const std::string name = FightText::ImageName(atk_type);
    it = paths.emplace(atk_type, name.empty() ? std::string() : ResPath::GetFightResPath(name)).first;
  }
  return it->second;
}

const std::string& DigitRootOf(const std::string& digit_set) {
  static std::unordered_map<std::string, std::string> roots;
  auto it = roots.find(digit_set);
  if (it == roots.end()) it = roots.emplace(digit_set, ResPath::GetFightRoot(digit_set)).first;
  return it->second;
}

}  // namespace

FightText::FightText() { ++live_count_; }

FightText::~FightText() {
  DeleteMe();
  --live_count_;
}

void FightText::DeleteMe() {
  if (deleted_) return;
  deleted_ = true;
  number_.reset();
  // The pointer is taken before root_ is cleared, and is null when SetInfo found no scene. At the
  // end of a motion this runs inside an action of a node under that root.
  Node* root = root_.get();
  root_.reset();
  if (!root) return;
  if (NodeCleaner::Instance) NodeCleaner::Instance->AddNode(root);
  else root->removeFromParent();
}

std::string FightText::ImageName(int t) {
  switch (t) {
    case SHANBI: return "b_shanbi";
    case BAOJI: return "r_baoji";
    case BOSS_BAOJI: return "r_bossbaoji";
    case IMMUNE: return "immune";
    case AVOID_INJURY: return "avoid_injury";
    case SUCK_BLOOD: return "suck_blood";
    case ARMOR_BREAK: return "armor_break";
    case COMBINE: return "text_heji";
    case DOUBLE_DROP: return "r_baoji";
    case CUTTING: return "line_cut";
    case ATKSWIFTRING: return "ling_qiao";
    case MOVEHURT: return "mov_hurt";
    case SLOW_SPEED: return "slow_speed";
    case BRUNING: return "burning";
    case HeJi: return "zhan_shen_he_ji";
    case THOUDER: return "thunder";
    case LIGHTNING: return "lightning";
    case CURSE: return "curse";
    case REVERSE_DAMAGE: return "reverse_damage";
    case SHADOW_HURT: return "lucky_title";
    case ELEMENT_ATTACK: return "zhuoyue_title";
    case ELEMENT_BAOJI_HURT: return "huixin_title";
    case AtkDieInvincible: return "AtkDieInvincible";
    case AtkHeavyHitAtack: return "armor_break";
    case YUANZISHENLI: return "yuanzi_shenli";
    case SKINTHIRTEENATTACK: return "linghunshouge";
    case DIZZY: return "m_mabi";
    case CHOPKILL: return "cutting";
    case SHEN_WEI: return "sw_title";
    case SECONDKILL: return "second_kill";
    case DOUBLEKILL: return "double_kill";
    case LIFEPAYBACK: return "lift_payback";
    case LIFERECOVER: return "life_recover";
    case GODDOWN: return "god_down";
    case BLOOD: return "sqblood";
    case AtkPanGuAttach: return "pangu";
    case AtkMoonElfType: return "yl_icon";
    case AtkMoonDevilArrow: return "txt_ymzj";
    case AtkTcHuaShenFire: return "hl_lhzs";
    case AtkTcHuaShenIce: return "hl_jhbd";
    case AtkTcHuaShenThunder: return "hl_ldmb";
    case AtkTcHuaShenEarth: return "hl_cmfy";
    default: break;
  }
  // These names carry the kind's own number, so the art follows the enum values, and AtkShenSkill1
  // to AtkShenSkill8 must stay one unbroken range.
  if (t >= AtkShenSkill1 && t <= AtkShenSkill8) return "shenji_" + std::to_string(t);
  if (t == AtkShenShengHitAttack) return "atk_ssyj";
  if (t == AtkedLockHp) return "AtkedLockHp";
  return "";
}

// The first match wins, so order matters: kinds tested above the chg > 0 line keep their set for
// gains too, those below it only for a loss or zero. SECONDKILL with -500 gives second_kill_, with
// +500 g_.
std::string FightText::DigitSet(int t, int64_t chg, int atk_obj_type) {
  std::string set;
  if (In(t, {BAOJI, BOSS_BAOJI, COMBINE})) set = "y_";
  else if (t == SUCK_BLOOD) set = "j_";
  else if (t == CUTTING) set = "lc_";
  else if (t == SHADOW_HURT) set = "lucky_";
  else if (In(t, {AVOID_INJURY, CURSE, REVERSE_DAMAGE})) set = "f_";
  else if (In(t, {THOUDER, LIGHTNING, CHOPKILL})) set = "o_";
  else if (chg > 0) set = t == BLOOD ? "sqblood_" : "g_";
  else if (In(t, {ELEMENT_ATTACK, AtkMoonElfType})) set = "zhuoyue_";
  else if (In(t, {ELEMENT_BAOJI_HURT, AtkMoonDevilArrow})) set = "huixin_";
  else if (t == SHEN_WEI) set = "sw_num_";
  else if (t == SECONDKILL) set = "second_kill_";
  else if (t == DOUBLEKILL) set = "double_kill_";
  else if (In(t, {LIFEPAYBACK, LIFERECOVER})) set = "smhf_";
  else if (t == AtkShenShengHitAttack) set = "ssyj_";
  else set = "r_";
  // The attacker's kind overrides the set chosen so far: BAOJI gives y_, but f_ from a pet and o_
  // from an npc. The three kinds listed keep their set under a pet, not under an npc.
  if (atk_obj_type == kPet && !In(t, {AtkMoonElfType, ELEMENT_BAOJI_HURT, AtkMoonDevilArrow})) set = "f_";
  if (atk_obj_type == kNpc) set = "o_";
  return set;
}

bool FightText::HasSign(int t) { return !In(t, {SUCK_BLOOD, HeJi, SECONDKILL, DOUBLEKILL, GODDOWN, AtkPanGuAttach}); }

// The first list rises whoever is hit; AtkedLockHp takes the arc even when hit_me is set.
bool FightText::Rises(int t, bool hit_me) {
  if (In(t, {LIFEPAYBACK, BLOOD, LIFERECOVER, GODDOWN, AtkPanGuAttach})) return true;
  if (t == AtkedLockHp) return false;
  return hit_me;
}

// The rise has no ScaleTo, so this size holds for the whole motion, while ArcScale gives just the
// size the arc starts from.
float FightText::RiseScale(int t) {
  if (In(t, {BLOOD, GODDOWN, SECONDKILL, AtkPanGuAttach})) return 1;
  return t == LIFERECOVER ? 0.8f : 0.6f;
}

float FightText::ArcScale(int t) {
  if (In(t, {BLOOD, LIFEPAYBACK, GODDOWN, SECONDKILL, AtkPanGuAttach})) return 1;
  return t == LIFERECOVER ? 0.8f : 0.6f;
}

void FightText::SetInfo(double x, double y, int64_t chg, int t, bool hit_me, std::optional<double> atker_pos,
                        int atk_obj_type) {
  // The nodes have two levels: root stands at the target, and text_root, with image and digits, is
  // what moves, so the motion's coordinates are offsets from the target.
  if (!root_) {
    GameScene* scene = CoreScene();
    if (!scene) return;
    auto root = Node::create();
    root->setName("fight_text");
    auto text_root = Node::create();
    text_root->setName("text_root");
    text_root->setAnchorPoint({0.5f, 0.5f});
    text_root->setContentSize({kTextW, kTextH});
    auto img = ImageView::create();
    img->setName("atk_img");
    img->setAnchorPoint({0, 0});
    image_ = text_root->addChild(std::move(img));
    text_root_ = root->addChild(std::move(text_root));
    root_ = scene->AddToRenderGroup(std::move(root), GRQ_SCENE_OBJ + 2);
  }
  if (!number_) {
    number_ = std::make_unique<NumberBar>();
    number_->SetSpace(kDigitSpace);
    if (auto view = number_->TakeView()) {
      view->setName("number");
      view->setAnchorPoint({0, 0});
      text_root_->addChild(std::move(view));
    }
  }
  Node* img = image_.get();
  float num_x = 0;
  const std::string& image_path = ImagePathOf(t);
  if (!image_path.empty()) {
    img->setScale(t == AtkedLockHp ? 1.5f : 1.01f);
    static_cast<ImageView*>(img)->loadTexture(image_path);
    img->setVisible(true);
    num_x = img->getContentSize().width;
    auto it = Config.FightAtkImgOffSetXY.find(t);
    if (it != Config.FightAtkImgOffSetXY.end()) img->setPosition(it->second.x, it->second.y);
  } else {
    img->setVisible(false);
  }
  digit_set_ = DigitSet(t, chg, atk_obj_type);
  number_->SetRootPath(DigitRootOf(digit_set_));
  if (Node* view = number_->GetView()) {
    // A change of 0 shows the image alone, with no "+0" beside it.
    if (chg != 0) {
      auto it = Config.FightHPOffSetY.find(t);
      view->setPosition(num_x, it != Config.FightHPOffSetY.end() ? it->second : 0);
      // The sign (for the kinds that show one) and the digits, in a buffer on the stack.
      char text[24];
      char* end = text;
      if (HasSign(t)) *end++ = chg < 0 ? '-' : '+';
      // Negating as unsigned is defined even for the lowest int64_t, where -chg would overflow.
      // The longest text is a sign and 19 digits, so it fits the buffer. A chg of -350 gives
      // "-350", or "350" for a kind without a sign.
      const uint64_t magnitude = chg < 0 ? 0 - static_cast<uint64_t>(chg) : static_cast<uint64_t>(chg);
      end = std::to_chars(end, text + sizeof text, magnitude).ptr;
      number_->SetText(std::string(text, end));
      view->setVisible(true);
    } else {
      view->setVisible(false);
    }
  }
  if (Rises(t, hit_me)) PlayBeHitDropHpEffect(x, y, t);
  else PlayHitMonDropHpEffect(x, y, t, atker_pos, atk_obj_type);
}

void FightText::PlayBeHitDropHpEffect(double x, double y, int t) {
  side_ = 0;
  Node* root = root_.get();
  Node* text = text_root_.get();
  root->setPosition(static_cast<float>(x), static_cast<float>(y));
  root->setVisible(true);
  text->setScale(RiseScale(t));
  text->setOpacity(255);
  auto it = Config.FightMonsterOffSetX.find(t);
  // Without a row the text stands 20 to the right. It climbs 40 in either case: from 0 to 40, or
  // from 15 to 55 for AtkPanGuAttach.
  const float px = it != Config.FightMonsterOffSetX.end() ? static_cast<float>(it->second) : 20.f;
  const bool pangu = t == AtkPanGuAttach;
  text->setPosition(px, pangu ? 15.f : 0.f);
  // shared_from_this throws unless a shared_ptr owns the text. The captured handle keeps the text
  // alive after OnChangeHp drops its own.
  auto self = shared_from_this();
  text->runAction(Sequence::make(MoveTo::create(kRiseTime, {px, pangu ? 55.f : 40.f}),
                                  CallFunc::create([self] { self->OnMotionEnd(); })));
}

void FightText::PlayHitMonDropHpEffect(double x, double y, int t, std::optional<double> atker_pos,
                                       int atk_obj_type) {
  Node* root = root_.get();
  Node* text = text_root_.get();
  root->setPosition(static_cast<float>(x), static_cast<float>(y));
  root->setVisible(true);
  text->setScale(ArcScale(t));
  text->setOpacity(255);
  text->setPosition(0, 0);
  // Replaces the place SetInfo gave the digits, so it must run after that layout.
  if (t == AtkMoonDevilArrow) {
    auto it = Config.AdjustArtAndNumber.find(t);
    if (it != Config.AdjustArtAndNumber.end() && number_ && number_->GetView())
      number_->GetView()->setPosition(it->second.x, it->second.y);
  }
  // Side 1 means the target is level with or left of the attacker; an unknown attacker gives 2.
  // Target x 100 and attacker x 300 give 1, which a pet's hit swaps to 2.
  int side = atker_pos && x <= *atker_pos ? 1 : 2;
  if (atk_obj_type == kPet) side = side == 1 ? 2 : 1;
  side_ = side;
  float bx = 0;
  auto row = Config.FightMonsterAttackPos.find(side);
  if (row != Config.FightMonsterAttackPos.end() && !row->second.empty()) {
    bx = static_cast<float>(row->second[0]);
  } else {
    // The motion still plays with bx at 0, but end then has the same x as start, so the text drops
    // without flying sideways.
    ErrorLog("FightMonsterAttackPos has no row for side ", side);
  }
  const float s = side == 1 ? -100.f : 0.f;
  const bool baoji = t == BAOJI;
  const Vec2 start{bx + s, 160};
  const Vec2 end{2.5f * bx + s, 80};
  // The control points lie a quarter of the distance in from each end and are lifted by a quarter
  // of it; fabs keeps the lift upward for a negative bx. With bx 100 on side 2, start is (100,
  // 160), end (250, 80), d 150 and up 197.5, with control points at x 137.5 and 212.5.
  const float d = end.x - start.x;
  const float up = 160 + std::fabs(d) / 4;
  BezierConfig curve{{start.x + d / 4, up}, {end.x - d / 4, up}, end};
  auto self = shared_from_this();
  // A Spawn lasts as long as its longest part, so the whole motion takes 1.4 seconds, or 1.45 for
  // BAOJI with its longer first move.
  text->runAction(Sequence::make(
      Spawn::make(MoveTo::create(baoji ? 0.3 : 0.25, baoji ? Vec2{1.2f * bx + s, 180} : start),
                  ScaleTo::create(0.25, 0.6f)),
      ScaleTo::create(0.15, 1.8f), ScaleTo::create(0.1, 1.f), DelayTime::create(0.4),
      Spawn::make(BezierTo::create(0.5, curve), ScaleTo::create(0.5, 0.6f), FadeTo::create(0.5, 180)),
      CallFunc::create([self] { self->OnMotionEnd(); })));
}

void FightText::OnMotionEnd() {
  // Hidden first, so the text leaves the screen at once however long the cleaner holds the node.
  if (Node* root = root_.get()) root->setVisible(false);
  DeleteMe();
  FightTextMgr::AddFightText(this);
}

namespace FightTextMgr {

std::shared_ptr<FightText> GetFightText(int /*atk_type*/) { return std::make_shared<FightText>(); }

void OnChangeHp(double x, double y, int64_t hp_chg, int atk_type, bool hit_me, int64_t attack_id, int nAtkObjType) {
  if (StoryPlayer::IsStoring()) return;
  // If SetInfo finds no scene, no action holds the text and it is destroyed when this function
  // returns.
  auto text = GetFightText(atk_type);
  std::optional<double> atker_pos;
  // An attacker not found leaves atker_pos empty, and the arc falls back to its default side.
  if (const SceneObj* atker = FindSceneObj(attack_id)) atker_pos = atker->GetRealPos().first;
  text->SetInfo(x, y, hp_chg, atk_type, hit_me, atker_pos, nAtkObjType);
}

}  // namespace FightTextMgr

namespace FightTextCache {
void Add(double x, double y, int64_t hp_chg, int atk_type, bool hit_me, int64_t attack_id, int nAtkObjType) {
  FightTextMgr::OnChangeHp(x, y, hp_chg, atk_type, hit_me, attack_id, nAtkObjType);
}
}  // namespace FightTextCache
