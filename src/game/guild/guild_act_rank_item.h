#pragma once
// GuildActRankItem: one row of a guild boss ranking {rank, name, damge}: places 1 to 3 as the
// guild image "num_<place>" (the place text hidden), other places as text, the name as a plain
// label (an absent name draws empty), the damage through NumToStr. GuildLeftActRankItem: the
// same row in the scene's ranking panel.
#include "runtime/ui/base_render.h"

class GuildActRankItem : public BaseRender {
 public:
  static constexpr int kImagePlaces = 3;

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class GuildLeftActRankItem : public GuildActRankItem {};
