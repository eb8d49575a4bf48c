#include "game/guaji/guaji_ctrl.h"

#include "runtime/status.h"

GuajiCtrl::GuajiCtrl() : Singleton(this, "[GuajiCtrl] attempt to create singleton twice!") {}

void GuajiCtrl::SetGuajiType(GuajiType type) { GuajiCache::guaji_type = type; }

void GuajiCtrl::MoveToPos(int scene_id, int x, int y, int range, int offset_range) {
  MoveCache::is_valid = true;
  MoveCache::move_type = MoveType::Pos;
  MoveCache::scene_id = scene_id;
  MoveCache::x = x;
  MoveCache::y = y;
  MoveCache::range = range;
  MoveCache::offset_range = offset_range;
}

bool GuajiCtrl::IsInMonsterDieDelay() const { return Status::NowTime < monster_die_delay_end_; }
