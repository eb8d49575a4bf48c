/*
 * Resolves the current family and offer numbers, both counted from 1, to rows of the loaded gift
 * table. The lookups build on one another: families, then the family's offers, then the offer,
 * then its awards, and a gap at one step carries through as null or an empty list.
 */
#include "game/heaven_good_gift/heaven_good_gift_data.h"

namespace {

const char* const kSpriteImage = "res/xui/f_openservice_grow_up_gift/model_sprite_img1_4.png";

}  // namespace

const HeavenGoodGiftData::DisplayRow& HeavenGoodGiftData::DisplayEffect(int family) {
  static const DisplayRow rows[] = {
      {{{100, 0, 246, "", 0.8f, WeaponInnerRes}, {0, -50, 12, "", 1, Effect}}},
      {{{0, 0, 0, kSpriteImage, 1.3f, Image}, {0, 0, 531, "", 0.8f, EffectUI}}},
      {{{0, 0, 0, kSpriteImage, 1.3f, Image}, {0, 0, 0, "res/xui/f_vip/yb_100.png", 1.2f, Image}}},
  };
  // Families 1 to 3 use their own row; 0 or 7, for example, gets rows[2].
  return family >= 1 && family <= 3 ? rows[family - 1] : rows[2];
}

const std::vector<HeavenGoodGiftFamily>* HeavenGoodGiftData::GetAllGiftInfo() const {
  const HeavenGoodGiftTable* cfg = HeavenGoodGiftConfig.get();
  return cfg ? &cfg->giftInfo : nullptr;
}

const std::vector<HeavenGoodGiftOffer>* HeavenGoodGiftData::GetGiftList() const {
  const std::vector<HeavenGoodGiftFamily>* all = GetAllGiftInfo();
  const int family = GetGiftSub();
  // Family 2 reads index 1; an unset family is 0 and fails the range check.
  if (!all || family < 1 || family > static_cast<int>(all->size())) return nullptr;
  return &(*all)[static_cast<size_t>(family - 1)].giftList;
}

const HeavenGoodGiftOffer* HeavenGoodGiftData::GetCurGiftInfo() const {
  const std::vector<HeavenGoodGiftOffer>* list = GetGiftList();
  const int offer = GetGiftGear();
  if (!list || offer < 1 || offer > static_cast<int>(list->size())) return nullptr;
  // Points into the table rather than at a copy, so it is valid only as long as the table row.
  return &(*list)[static_cast<size_t>(offer - 1)];
}

const AwardList& HeavenGoodGiftData::GetReward() const {
  static const AwardList kNone;
  const HeavenGoodGiftOffer* offer = GetCurGiftInfo();
  return offer ? offer->awards : kNone;
}
