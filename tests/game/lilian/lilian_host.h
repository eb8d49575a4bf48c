#pragma once
// The experience trial over the real HUD and the shipped layouts, texts, items and tables: the
// trial controller as the module list makes it, with the controllers it calls (tips, the
// moon-spirit tower's model, VIP, the server's clock) and a stage for the reward flight. The
// server's message time unit is one per second.
#include <memory>
#include <string>

#include "../mainui/mainui_host.h"
#include "config/server/lilian_tables.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_data.h"
#include "game/lilian/lilian_view.h"
#include "protocol/lilian_msg.h"

class ConfigManager;
class ItemData;
class ModuleRegistry;
class OtherCtrl;
class OtherData;
class RenderUnit;
class SystemHint;
class TimeCtrl;
class TipsCtrl;
class VipCtrl;
class YueLingCtrl;

// The text a rich text shows (its elements' texts in order); "" for another node or none.
std::string RichOf(const Node* node);

class LilianHost : public RealHudHost {
 public:
  static constexpr double kServerNow = 1800000000;
  LilianHost();
  ~LilianHost() override;
  LilianCtrl& ctrl() { return *lilian_; }
  LilianData& model() { return *lilian_->GetData(); }
  LiLianView& window() { return *lilian_->GetView(); }
  TipsCtrl& tips() { return *tips_; }
  VipCtrl& vip() { return *vip_; }
  double ServerMini() const;
  // The trial information and rewards as the server sends them.
  void Info(int check_level, int64_t start = 0);
  void Rewards(std::vector<MsgLilianAward> list, int boost = 0);
  // Opens the trial window and runs frames until its page stands.
  void OpenWindow();
  int RefreshesSent();
  // The item source controller (with its model) in place of the bare model, for windows that
  // open the source popup.
  OtherCtrl& UseOtherCtrl();

 private:
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<OtherCtrl> other_ctrl_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<VipCtrl> vip_;
  std::unique_ptr<YueLingCtrl> yue_ling_;
  std::unique_ptr<TimeCtrl> time_;
  std::unique_ptr<LilianCtrl> lilian_;
};
