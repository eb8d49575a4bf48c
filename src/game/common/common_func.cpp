/*
 * Gathers helpers that many windows call: red dots and clipped glows, award and cost lists, money
 * and day-end queries, notices, and looping or entrance actions on nodes. Effects are built
 * detached and then handed to a parent node, which owns them; callers get a plain pointer back.
 * The bag, role, time, text and window services are reached through global instances, and where
 * such an instance is checked and absent, the function falls back to a default or does nothing.
 * ChangeDataListByParam and IsSatisfyConsume both use AwardItemId to find the item that stands for
 * a currency.
 */
#include "game/common/common_func.h"

#include <cmath>

#include "config/tables/item_tables.h"
#include "config/text/text_tables.h"
#include "game/common/frame_time.h"
#include "game/common/item_num_hook.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace CommonFunc {

Node* CreateRemindEffect(Node* parent, int zorder, float x, float y, std::optional<int> effect_id) {
  if (!parent) return nullptr;
  auto dot = AnimateSprite::create();
  if (effect_id) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(*effect_id);
    dot->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  } else {
    dot->SetTexture(ResPath::GetCommon(kRemindDotImage));
  }
  dot->setPosition(x, y);
  return parent->addChild(std::move(dot), zorder);
}

int GetEffectIdByType(EFFECT_TYPE_NUM type) {
  switch (type) {
    case EFFECT_TYPE_NUM::ACTIVEMAR:
      return 1039;
  }
  return 0;
}

Node* CreateProgClippingEffectByEffectId(EFFECT_TYPE_NUM type, Node* layout, Node* bar) {
  return CreateProgClippingEffect(layout, bar, GetEffectIdByType(type));
}

Node* CreateProgClippingEffect(Node* layout, Node* bar, int effect_id) {
  if (!layout || !bar) return nullptr;
  auto clip = Layout::create();
  clip->setClippingEnabled(true);
  const Size size = bar->getContentSize();
  clip->setContentSize(size);
  const Vec2 anchor = bar->getAnchorPoint();
  const Vec2 at = bar->getPosition();
  // Turns the bar's anchored position into its lower left corner: a bar of 200 by 20 with anchor
  // (0.5, 0.5) at (300, 50) gives (200, 40). Place and size are taken once, so a bar moved or
  // resized later leaves the clip behind.
  clip->setPosition(at.x - anchor.x * size.width, at.y - anchor.y * size.height);
  clip->setName("layout_prog_clip");
  Node* holder = layout->addChild(std::move(clip), bar->getLocalZOrder() + 1);
  // The effect's (0, 0) is the bar's centre.
  auto centre = std::make_unique<Node>();
  // An extra node at the centre lets a caller move the returned glow by offsets from the middle of
  // the bar, whatever the bar's size.
  centre->setPosition(size.width / 2, size.height / 2);
  Node* middle = holder->addChild(std::move(centre), 1);
  auto glow = AnimateSprite::create();
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  glow->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  return middle->addChild(std::move(glow), 1);
}

// True means the removal is under way: with a NodeCleaner the node can still hang in its parent
// until the frame ends. The caller should drop its pointer either way.
bool RemonveRemindEffect(Node* node) {
  if (!node || !node->getParent()) return false;
  // A red dot may go while a touch on its icon is being served: destroyed after the frame.
  if (NodeCleaner::Instance) {
    NodeCleaner::Instance->AddNode(node);
  } else {
    node->removeFromParent();
  }
  return true;
}

std::vector<AwardData> ChangeDataListByParam(const std::vector<AwardEntry>& list, bool with_index, bool with_bind,
                                             bool by_job) {
  // Stays 0 when there is no role, and no entry bound to a profession matches 0.
  const int64_t prof = by_job && RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::vector<AwardData> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const AwardEntry& e = list[i];
    if (by_job && e.job && *e.job != 0 && *e.job != prof) continue;
    const int id = e.IsItem() ? e.id : AwardItemId(e.type).value_or(0);
    // The number comes from the table place and not from the output size, so filtering leaves
    // gaps: of three entries with the second for another profession, the results carry 1 and 3. A
    // choice can thus be traced back to its table entry.
    out.push_back(AwardData{e.type, id, e.count, with_bind ? e.bind.value_or(0) : 0,
                            with_index ? static_cast<int>(i) + 1 : 0, e.effect});
  }
  return out;
}

std::string GetNumStr(int64_t number, bool is_short) {
  return is_short ? GameMath::FormatNum(number) : std::to_string(number);
}

void ShowNotEnoughTips() {
  if (!SystemHint::Instance) return;
  const std::string text = Language::Instance ? Language::Instance->Text("Common", "NoEnoughGold", "元宝不足") : "元宝不足";
  SystemHint::Instance->FloatingTopRightText(text);
}

void OpenChargeView() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
}

int64_t GetNowDayTimeEnd(double unix_seconds) {
  constexpr int64_t kDay = 86400;
  if (TimeService::Instance) return static_cast<int64_t>(TimeService::Instance->ServerDayStart(unix_seconds)) + kDay;
  // No time service: the server's default zone (China, 8 h east).
  constexpr int64_t kZone = 8 * 3600;
  // Floor instead of a plain cast, so that a fractional time before 1970 goes to the earlier
  // second.
  const int64_t local = static_cast<int64_t>(std::floor(unix_seconds)) + kZone;
  // The double remainder keeps the time of day from going negative for times before 1970. Time 0
  // is 28800 s into the local day, so the result is 0 - 28800 + 86400 = 57600. A time exactly at
  // midnight already belongs to the new day and gives the midnight after it.
  return (local - ((local % kDay) + kDay) % kDay) - kZone + kDay;
}

int64_t CheckMoneyCount(OBJ_ATTR money_key) {
  if (!RoleData::Instance) return 0;
  const int64_t held = RoleData::Instance->GetAttr(money_key);
  if (money_key == OBJ_ATTR::ACTOR_COIN) return held + RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_COIN);
  return held;
}

SatisfyConsume IsSatisfyConsume(const ConsumeList& consumes) {
  SatisfyConsume out;
  for (const ConsumeEntry& c : consumes) {
    const int64_t held = c.id != 0 ? ItemNumInBag(c.id) : ItemNumInBag(0, c.type);
    const bool met = held >= c.count;
    // An unmet entry does not end the loop, since the text needs a line for the entries after it
    // too.
    if (!met) out.held = false;
    // The row is looked up only for the name; a cost without one still gets its line with the
    // counts, just with an empty name.
    const int32_t row_id = c.id != 0 ? c.id : AwardItemId(c.type).value_or(0);
    const ItemConfigRecord* item = row_id ? FindItemRow(row_id) : nullptr;
    if (!out.text.empty()) out.text += "\n";
    out.text += "{wordcolor;" + std::string(met ? "0CFF00" : "FE1414") + ";" + (item ? item->name : std::string()) + " " +
                std::to_string(held) + "/" + std::to_string(c.count) + "}";
  }
  return out;
}

}  // namespace CommonFunc

namespace CommonAction {

void ShowJumpAction(Node* node, float height) {
  if (!node) return;
  // The two moves are relative and cancel out, so the node comes back to its starting height after
  // each round. Unlike ShowFadeAction this leaves running actions alone, so a second call puts
  // another jump on top of the first.
  node->runAction(RepeatForever::create(Sequence::make(MoveBy::create(kJumpHalfTime, Vec2(0, height)),
                                                       MoveBy::create(kJumpHalfTime, Vec2(0, -height)))));
}

void ShowFadeAction(Node* node) {
  if (!node) return;
  // This stops moves as well as fades, so a node that should both jump and fade needs this call
  // before ShowJumpAction.
  node->stopAllActions();
  // A fade stopped halfway leaves the node dim; starting from 255 makes the first round like the
  // later ones.
  node->setOpacity(255);
  node->runAction(RepeatForever::create(
      Sequence::make(FadeTo::create(kFadeHalfTime, kFadeLowOpacity), FadeTo::create(kFadeHalfTime, 255))));
}

void ShowOpenMatchAction(Node* node, float offset, double duration, std::function<void()> on_end) {
  if (!node) return;
  // The place at the time of the call is the goal, so it is read before the node is shifted, and
  // the node should already stand where it is meant to end.
  const Vec2 place = node->getPosition();
  node->stopAllActions();
  node->setPosition(place.x, place.y + offset);
  auto move = Ease::create(MoveTo::create(duration, place), EaseKind::Out);
  // The callback is the last step of the same sequence, so stopping the node's actions midway
  // drops on_end along with the move.
  if (on_end) node->runAction(Sequence::make(std::move(move), CallFunc::create(std::move(on_end))));
  else node->runAction(std::move(move));
}

}  // namespace CommonAction

std::string NumToStr(int64_t number) { return CommonFunc::GetNumStr(number, true); }

AttrList CommonFunc::ChangeDoubleMountAttr(const AttrList& list, int /*speed_type*/) { return list; }

std::string CommonFunc::trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  // b and e close in on the kept part and never cross, so a text of blanks only gives an empty
  // result. Blanks inside stay: " a b " becomes "a b".
  size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}
