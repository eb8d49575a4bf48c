#pragma once
// VipFreeData: the free VIP model, held as `vip_free_data` of the single VipFreeCtrl. Other
// features read what the free VIP gives from it: the item conditions its level, the recycle
// window its extra share of recycle money, the VIP boss dungeon its perfect-clear time and the
// current VIP boss's challenge count. The free VIP screens keep it current (0 until they do).
// The current VIP boss: challengeCount, the challenges it has had.
struct VipBossRecord {
  int challengeCount = 0;
};

class VipFreeData {
 public:
  int GetFreeVipLevel() const { return free_vip_level_; }
  void SetFreeVipLevel(int level) { free_vip_level_ = level; }
  // The free SVIP level and the free VIP boss's dungeon (0 until the free VIP screens set them).
  int GetFreeSVipLevel() const { return free_svip_level_; }
  void SetFreeSVipLevel(int level) { free_svip_level_ = level; }
  int GetFubenId() const { return fuben_id_; }
  void SetFubenId(int fuben_id) { fuben_id_ = fuben_id; }
  // The extra share of recycle money rewards, a fraction (0.1 = 10 % more).
  double GetRecycleAddRate() const { return recycle_add_rate_; }
  void SetRecycleAddRate(double rate) { recycle_add_rate_ = rate; }
  // Seconds of the VIP boss dungeon within which a clear counts as perfect.
  int GetPrefectTime() const { return prefect_time_; }
  void SetPrefectTime(int seconds) { prefect_time_ = seconds; }
  const VipBossRecord& GetCurVipBoss() const { return cur_vip_boss_; }
  void SetCurVipBoss(VipBossRecord record) { cur_vip_boss_ = record; }

 private:
  int free_vip_level_ = 0;
  int free_svip_level_ = 0;
  int fuben_id_ = 0;
  double recycle_add_rate_ = 0;
  int prefect_time_ = 0;
  VipBossRecord cur_vip_boss_;
};
