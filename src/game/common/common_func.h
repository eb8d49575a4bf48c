#pragma once
// CommonFunc: the common red dot, the effect clipped to a bar, the award converter, number texts
// and the not-enough-gold notice; CommonAction: the common jump, fade and open-match entrance of a node. A dot is an animated sprite: the interface effect of the id
// given, or the still red-dot picture of the common folder when there is none. The caller keeps
// the returned node (its parent owns it) and hands it back to remove it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/server_rows.h"

class Node;
enum class OBJ_ATTR : int;

// Kinds of effects that CommonFunc places for a feature, each an interface effect of its own.
enum class EFFECT_TYPE_NUM { ACTIVEMAR = 1 };

namespace CommonFunc {

// The interface effect id of an effect kind.
int GetEffectIdByType(EFFECT_TYPE_NUM type);
// A looping effect of the kind inside a clipping layer laid exactly over `bar` (a child of
// `layout`), so that it shows only where the bar is; the effect's (0, 0) is the bar's centre.
// Returns the effect (the clipping layer, which `layout` owns, owns it), or null without a
// layout or a bar.
Node* CreateProgClippingEffectByEffectId(EFFECT_TYPE_NUM type, Node* layout, Node* bar);
// The bars' common head glow: the same clipped effect with an interface effect id of its own.
inline constexpr int kProgHeadEffectId = 1001;
Node* CreateProgClippingEffect(Node* layout, Node* bar, int effect_id = kProgHeadEffectId);

// The red-dot picture's effect-free look.
inline constexpr const char* kRemindDotImage = "remind_dot";

// Makes the dot under `parent` at (x, y), z-order `zorder`; null without a parent.
Node* CreateRemindEffect(Node* parent, int zorder, float x, float y, std::optional<int> effect_id = std::nullopt);
// Takes the dot out of its parent; true when it was removed (false for no node).
bool RemonveRemindEffect(Node* node);

// One reward as a reward cell draws it, with its choice number for choose-one gifts.
struct AwardData {
  int type = 0;
  int id = 0;
  int64_t count = 0;
  int is_bind = 0;
  int index = 0;  // the choice number (from 1, in table order); 0 when not numbered
  std::optional<int> effect;
};
// The award converter: table award entries to reward records, in table order. `with_index`
// numbers the choices (their table place, from 1; else 0), `with_bind` keeps the entry's bind
// (else unbound), `by_job` keeps only the entries of the role's profession and those for every
// profession (no job, or 0; without a role only the latter). A resource
// entry (any kind but an item) becomes the virtual item that stands for its kind in a cell
// (tagAwardItemIdDef; id 0 for a kind without one), keeping its kind in `type`.
std::vector<AwardData> ChangeDataListByParam(const std::vector<AwardEntry>& list, bool with_index = true,
                                             bool with_bind = true, bool by_job = false);

// A number as display text: with `is_short`, the one short form of GameMath::FormatNum (plain
// below 100 000, then whole 万, from 100 000 000 whole 亿, rounded down); else its plain digits.
std::string GetNumStr(int64_t number, bool is_short = false);

// The amount of the money whose role attribute key is given (bound coin, gold, ...); 0 without a
// role model. Coin (ACTOR_COIN) counts the coins and the bound coins together: a coin cost may
// be paid with either (to be confirmed with the server).
int64_t CheckMoneyCount(OBJ_ATTR money_key);

// Whether the bag holds a cost list: every entry's count is reached by the bag count of its item
// (an entry of id 0 is a currency by its award kind, as ItemNumInBag (0, kind) reads it). The
// condition text has one line per entry, "name held/needed", green (0CFF00) when that entry is
// met, else red (FE1414). An empty list is held, with an empty text.
struct SatisfyConsume {
  bool held = true;
  std::string text;
};
SatisfyConsume IsSatisfyConsume(const ConsumeList& consumes);

// An attribute list of a double-ride mount as its tab shows it: the list as it is. Its records of
// `speed_type` (the movement speed) stay numbers; the tab turns them into their percentage text
// when it draws them.
AttrList ChangeDoubleMountAttr(const AttrList& list, int speed_type);

// The common notice that the role's gold is short (a floating line; the caller sends nothing).
void ShowNotEnoughTips();

// The recharge store: ViewName::Vip at TabIndex::vip_Charge. Every "recharge" button that leads
// to the store opens it through here.
void OpenChargeView();
// Where a draw page sends a player who lacks draws: the first-recharge window while its offer
// lasts (ChargeFirstData::GetFirstChargeIconOpen), else the recharge store (OpenChargeView).
// Defined with the first-recharge feature, whose state it reads.
void OpenQuickCharge();

// The end of the server day that holds the Unix time `unix_seconds`: the first second of the next
// server day (its midnight in the server's zone), the one end of a day every countdown uses.
int64_t GetNowDayTimeEnd(double unix_seconds);

// The text without the blanks (spaces, tabs, line breaks) at its two ends.
std::string trim(std::string_view text);

}  // namespace CommonFunc

// A number's display text: its short form (CommonFunc::GetNumStr with is_short).
std::string NumToStr(int64_t number);

namespace CommonAction {

// Seconds of one rise (and of one fall) of the jump.
inline constexpr double kJumpHalfTime = 0.5;
// Makes the node rise by `height` and fall back, again and again.
void ShowJumpAction(Node* node, float height);
// Seconds of one fade out (and of one fade back in) of the fade action.
inline constexpr double kFadeHalfTime = 0.6;
// The faintest the fade action makes the node (of 255).
inline constexpr uint8_t kFadeLowOpacity = 80;
// Makes the node fade out to kFadeLowOpacity and back in, again and again; whatever the node
// ran before is stopped, so running it twice leaves one fade.
void ShowFadeAction(Node* node);
// The open-match entrance: the node comes in from `offset` above (below, when negative) its
// place and stands at its place after `duration` seconds; then `on_end` runs (when given).
void ShowOpenMatchAction(Node* node, float offset, double duration, std::function<void()> on_end = {});

}  // namespace CommonAction
