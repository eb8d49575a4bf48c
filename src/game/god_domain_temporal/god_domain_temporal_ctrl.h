#pragma once
// GodDomainTemporalCtrl: the two time-limited contribution events. It makes one event window per
// row of GodViewCfg (registered under the row's view name) and the model, counts the shared red
// dot RemindName::GodDomainTemporal (a member of both event icons' remind groups) and handles
// the two state messages the server pushes: the state is stored under its event's view name;
// an open event's window is flushed, a closed one's closed; then the HUD re-lays its icons
// (the gate shows an event's icon only while it is open) and the red dot is recounted.
#include <map>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/god_domain_temporal/god_domain_temporal_data.h"

class GodDomainTemporalView;

namespace RemindName {
inline constexpr const char* GodDomainTemporal = "GodDomainTemporal";
}  // namespace RemindName
namespace RemindGroupName {
// The remind groups of the two events' HUD icons (their icon rows name them).
inline constexpr const char* GodDomainTemporalGroup = "GodDomainTemporalGroup";
inline constexpr const char* GodDomainTemporalGroup2 = "GodDomainTemporalGroup2";
}  // namespace RemindGroupName

class GodDomainTemporalCtrl : public BaseController, public Singleton<GodDomainTemporalCtrl> {
 public:
  GodDomainTemporalCtrl();
  ~GodDomainTemporalCtrl() override;

  // Sends the request class of the view name's event with opType and index; nothing for a view
  // name that is no event's.
  static void GodFieldActReq(int opType, int index, const std::string& view_name);

  GodDomainTemporalView* GetView(const std::string& view_name) const;

  void OnGodFieldActInfo(const SCGodFieldActInfo& msg);
  void OnGodEraInfo(const SCGodEraInfo& msg);

  std::unique_ptr<GodDomainTemporalData> data = std::make_unique<GodDomainTemporalData>();

 private:
  void OnState(const GodDomainStateFields& msg, const std::string& view_name);

  std::map<std::string, std::unique_ptr<GodDomainTemporalView>> views_;
};
