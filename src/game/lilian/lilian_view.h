#pragma once
// LiLianView: the experience trial window (view name LiLianView, tab lilian). It shows a page of
// ten layers with the passed ones marked, the yield of the current and the next layer, the next
// layer's pass rewards and boss, the accrued rewards with the take button, the fight and rules
// buttons and a notice once the accrual is full. While it stands it asks for the accrued rewards
// every 10 s (stopped while the accrual is full) and plays the reward flight: two icons pop up,
// then a particle flies along a curve to the accrued list.
//
// The shipped layout carries an earning panel, a buy button and a boost line that no control
// reaches; they stay hidden.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/random.h"
#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class BaseCell;
class BossDisplay;
class ListView;
struct ExperienceLayerRow;
struct MsgLilianAward;

// A layer cell of the list: the layer number and whether the layers passed reach it.
struct LilianCheckItem {
  int layer = 0;
};

class LilianCheckRender : public BaseRender {
 public:
  static constexpr const char* kPassed = "14";
  static constexpr const char* kCurrent = "16";
  ~LilianCheckRender() override;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class LilianRewardRender : public BaseRender {
 public:
  ~LilianRewardRender() override;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class LiLianView : public XuiBaseView {
 public:
  static constexpr int kPageSize = 10;
  static constexpr int kRefreshTicks = 10;
  static constexpr const char* kLayout = "lilian_ui_cfg";
  static constexpr const char* kParticle = "res/particle/exp_particle.plist";
  static constexpr const char* kParticleName = "lilian_flight_particle";
  static constexpr int kFlightIcons[2] = {305, 300};
  static constexpr int kFlightSpread = 250;
  static constexpr double kFlightSeconds = 0.8, kParticleLinger = 0.6;
  using ParticleFactory = std::function<std::unique_ptr<Node>(const std::string& file)>;

  LiLianView();
  ~LiLianView() override;

  // ---- what the window shows (read by tests and the gallery) ----
  int GetCurIndex() const { return cur_index_; }
  int GetPage() const { return page_; }
  std::optional<int> GetRememberedPos() const { return remembered_pos_; }
  int GetTickCount() const { return tick_count_; }
  bool IsTicking() const { return tick_.pending(); }
  ListView* GetCheckList() const { return check_list_.get(); }
  ListView* GetRewardList() const { return reward_list_.get(); }
  BaseCell* GetPassCell(int i) const;
  BossDisplay* GetBossDisplay() const { return boss_.get(); }
  // The control point the last flight's particle took (relative offset from the start).
  std::optional<Vec2> GetLastFlightOffset() const { return last_offset_; }
  RandomSource& flight_random() { return random_; }
  // What makes the flight's particle; the particle system by default.
  void SetParticleFactory(ParticleFactory fn) { particle_factory_ = std::move(fn); }

  // The controls, as their buttons run them.
  void OnClickTake();
  void OnClickFight();
  void OnClickHelp();
  // A player's tap on the list row at this position (1..10).
  void OnSelectLayer(int position);

  // The per-hour yield of a count, and an amount as it is shown: 10000 and more through String2
  // (String5 in the accrued rows) in units of ten thousand, smaller amounts as the number.
  static double PerHour(int64_t count);
  static std::string AmountText(double amount, bool accrued = false);
  // "name: amount/hour" of a yield award, "" for an item without a config.
  static std::string YieldText(const AwardEntry& award);
  // "namexamount" of an award, "" for an item without a config.
  static std::string AwardText(int id, int type, int64_t count, bool accrued = false);
  // Draws an item's icon at scale 0.6 into the image; hides it for an item without a config.
  static void ShowItemIcon(Node* image, int id, int type);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void FullRedraw();
  void DrawColumns();
  void DrawRewards();
  void DrawBoostMarks();
  void PlayFlight();
  void StartParticle(Vec2 from);
  void AfterListRefresh();

  std::unique_ptr<ListView> check_list_;
  std::unique_ptr<ListView> reward_list_;
  std::vector<std::unique_ptr<BaseCell>> pass_cells_;
  std::unique_ptr<BossDisplay> boss_;
  ScopedQuest tick_;
  int tick_count_ = 0;
  int cur_index_ = 0;
  int page_ = 0;
  std::optional<int> remembered_pos_;
  int select_count_ = 0;
  Vec2 flight_start_;
  std::optional<Vec2> last_offset_;
  RandomSource random_;
  ParticleFactory particle_factory_;
};
