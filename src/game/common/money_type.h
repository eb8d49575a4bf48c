#pragma once
// Award types (the resource kinds of reward rows whose item id is 0) and the money types the
// windows' money bar shows. The award-type numbers are the server's: tables carry them as they
// are. Both are plain enumerations in a namespace, so code writes tagAwardType::qatMoney and
// compares it with the numbers read from tables without casts.
namespace tagAwardType {
enum : int {
  qatEquipment = 0,  // a real item: the row's id is its item id
  qatBindMoney = 1,
  qatMoney = 2,
  qatBindYuanbao = 3,
  qatYuanbao = 4,
  qatExp = 5,
  qatGuildContribution = 6,
  qatOfficialPostValue = 7,
  qatActivityScore = 8,
  qatBabyPracticeVal = 9,
  qatBabySkillPoint = 10,
  qatDmkjJifen = 11,
  qatHonorPoint = 12,
  qatElementFire = 13,
};
}  // namespace tagAwardType

namespace EMONEYTYPE {
enum : int {
  MTBINDCOIN = 1,
  MTCOIN = 2,
  MTBINDYUANBAO = 3,
  MTYUANBAO = 4,
  SCORE = 5,
  TIAN_DAO_COIN = 6,
};
}  // namespace EMONEYTYPE

namespace FrameTime {
inline constexpr double Effect = 0.1;  // seconds per frame of interface effects
}  // namespace FrameTime
