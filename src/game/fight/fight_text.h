#pragma once
// FightText: one floating combat text over a scene object: an image naming the hit kind and the
// number in a digit set chosen by the kind, moved along a short rise (hits on the main role,
// heals) or an arc that flies to one side, pulses and falls away while fading. The text lives
// from SetInfo to the end of its motion: the last action of the motion holds the only owning
// handle, so the text goes with its nodes and nothing else tracks it.
//
// FightTextMgr: the functions that make texts (no instance, no list of texts, no pool).
//
// The attacker's kind (nAtkObjType) is the number of its SceneObjType; the images and digit sets
// are placeholders until art ships.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/node.h"

class NumberBar;

class FightText : public std::enable_shared_from_this<FightText> {
 public:
  static constexpr float kTextW = 170, kTextH = 20;
  static constexpr float kDigitSpace = -5;
  static constexpr double kRiseTime = 0.45;

  FightText();
  ~FightText();
  FightText(const FightText&) = delete;
  FightText& operator=(const FightText&) = delete;

  // Lays the text out and starts its motion; atker_pos is the attacker's x in scene pixels.
  // Without the core scene nothing is made.
  void SetInfo(double x, double y, int64_t chg_value, int atk_type, bool hit_me, std::optional<double> atker_pos,
               int nAtkObjType);
  // Hands the root node to the node cleaner; a second call does nothing.
  void DeleteMe();

  // Readers of the layout (the motion moves, scales and fades the text root).
  Node* GetRoot() const { return root_.get(); }
  Node* GetTextRoot() const { return text_root_.get(); }
  Node* GetImage() const { return image_.get(); }
  const NumberBar* GetNumber() const { return number_.get(); }
  const std::string& GetDigitSet() const { return digit_set_; }
  // 1 or 2 for an arc, 0 for the rise.
  int GetSide() const { return side_; }

  // The texts made and not yet destroyed, for tests and benchmarks.
  static int LiveCount() { return live_count_; }

  // The lookups of SetInfo, by kind.
  static std::string ImageName(int atk_type);
  static std::string DigitSet(int atk_type, int64_t chg_value, int nAtkObjType);
  static bool HasSign(int atk_type);
  static bool Rises(int atk_type, bool hit_me);
  static float RiseScale(int atk_type);
  static float ArcScale(int atk_type);

 private:
  void PlayBeHitDropHpEffect(double x, double y, int atk_type);
  void PlayHitMonDropHpEffect(double x, double y, int atk_type, std::optional<double> atker_pos, int nAtkObjType);
  void OnMotionEnd();

  NodeRef root_, text_root_, image_;
  std::unique_ptr<NumberBar> number_;
  std::string digit_set_;
  int side_ = 0;
  bool deleted_ = false;
  static inline int live_count_ = 0;
};

namespace FightTextMgr {
// A shown change of a non-monster object's HP (or a kind shown without one): x, y the target in
// scene pixels, hp_chg signed, attack_id the attacker's object id. Nothing while a story plays.
void OnChangeHp(double x, double y, int64_t hp_chg, int atk_type, bool hit_me, int64_t attack_id, int nAtkObjType);
std::shared_ptr<FightText> GetFightText(int atk_type);
// Called when a text's motion ends; nothing to keep.
inline void AddFightText(FightText*) {}
inline void DeleteCallBack() {}
}  // namespace FightTextMgr

// FightTextCache: a monster's own display of its hit results. Ours: it keeps nothing and hands
// each value to FightTextMgr.OnChangeHp as it arrives, so monsters and other objects float their
// numbers the same way.
namespace FightTextCache {
void Add(double x, double y, int64_t hp_chg, int atk_type, bool hit_me, int64_t attack_id, int nAtkObjType);
}  // namespace FightTextCache
