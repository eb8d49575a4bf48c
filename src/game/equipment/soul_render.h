#pragma once
// The soul tab's cells.
//
// SoulEquipmentBagRender: a position cell; its data is the position number p (1 .. 11) and its
// index the same. It shows the picture of slot p - 1 and a red dot while the position's soul
// reminder counts; the decoration's cell (slot 4) draws nothing. SetQualityEffect plays a UI
// effect on the cell without end (0 stops and hides it).
//
// SoulBaseCell: the worn-soul cell. An empty cell shows the add mark ("btn_add", or "img_lock"
// for data with `lock` set); a worn soul's tap opens the item tip of the worn soul with the
// selected slot as {location}.
//
// SoulBagCell: a cell of the soul grid; the up arrow "lvse_arrow" shows when the soul beats the
// one worn at the selected position.
#include "runtime/ui/base_render.h"

class AnimateSprite;

class SoulEquipmentBagRender : public BaseRender {
 public:
  static constexpr double kEffectFrameTime = 0.17;

  void SetQualityEffect(int effect_id);
  int GetQualityEffect() const { return effect_id_; }

  ImageView* picture() const { return picture_.as<ImageView>(); }
  Node* remind_dot() const { return remind_.get(); }
  AnimateSprite* quality_effect() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef picture_, lock_, remind_, select_, effect_;
  int effect_id_ = 0;
};

class SoulBaseCell : public BaseCell {
 public:
  // The slot the worn soul's tip names as its location; below 0 no tip opens.
  void SetTipLocation(int location) { location_ = location; }
  void SetQualityEffect(int effect_id);
  int GetQualityEffect() const { return effect_id_; }
  Node* add_mark() const { return add_.get(); }

 protected:
  void CreateChild() override;
  void FlushCallBack() override;
  void OnClick() override;

 private:
  NodeRef add_, effect_;
  int location_ = -1;
  int effect_id_ = 0;
};

class SoulBagCell : public BaseCell {
 public:
  Node* up_arrow() const { return arrow_.get(); }

 protected:
  void CreateChild() override;
  void FlushCallBack() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef arrow_;
};
