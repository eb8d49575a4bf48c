#pragma once
// The card book's list items:
// - HandBookLeftRender: a card type's button (data: the type number) with its picture, the
//   type's red dot and the "img_select" frame while selected;
// - AreaInfoRender: a suit row (data: a HandBookSuitInfo) with its name, its bonus line, the tip
//   image of its attributes and four card slots; a tap on a real card's picture opens it;
// - HandBookAttrRender: a current attribute of the upgrade window with the next level's gain
//   (data: a HandBookAttrLine);
// - HandAddRender: a percentage bonus of the upgrade window (data: a HandBookAddRow).
#include <array>
#include <optional>
#include <string>

#include "game/common/role_attr_format.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;

// A current attribute row and the gain of the next level (none at the top level).
struct HandBookAttrLine {
  AttrShowRow attr;
  std::optional<AttrShowRow> next;
};

class HandBookLeftRender : public BaseRender {
 public:
  static constexpr float kDotX = 118, kDotY = 58;
  bool HasRemind() const { return dot_.get() != nullptr; }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override;
  void OnFlush() override;

 private:
  NodeRef dot_;
};

class AreaInfoRender : public BaseRender {
 public:
  static constexpr int kSlots = 4;
  static constexpr float kLineFontSize = 18, kCardFontSize = 16;
  static constexpr int kQualityEffectFirst = 858;  // quality 1; 862 for quality 5
  static constexpr double kQualityFrameTime = 0.17;
  static constexpr float kDotX = 140, kDotY = 146;

  // The bonus line of a suit record, as the row shows it.
  static std::string BonusLine(const struct HandBookSuitInfo& suit);
  Node* SlotWidget(const char* name, int slot) const;  // slot 1..4
  bool HasCardRemind(int slot) const;
  // The quality effect over a slot's picture while it shows; null otherwise.
  AnimateSprite* QualityEffect(int slot) const;
  void OnClickCard(int slot);
  void OnClickTip();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  Node* Widget(const std::string& name) const;
  std::array<NodeRef, kSlots> dots_;
  std::array<NodeRef, kSlots> effects_;
  std::array<int, kSlots> effect_ids_{};
};

class HandBookAttrRender : public BaseRender {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class HandAddRender : public BaseRender {
 public:
  static constexpr float kFontSize = 18;

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
