#pragma once
// BeGodClothCtrl: the appearance event. It keeps the model from SCFengShenFashionInfo, owns the
// event's window, counts the five tab reminders and the login reminder (the remind group
// BeGodClothGroup that the HUD icon shows), sends the one claim, and asks the HUD to re-lay its
// icons after every state message, so that the icon follows the event's open rule.
//
// It is not reset on a reconnection: the model keeps its state until the server's next message.
#include <memory>
#include <string>

#include "game/be_god_cloth/be_god_cloth_data.h"
#include "game/common/base_controller.h"

struct SCFengShenFashionInfo;
class BeGodClothView;

namespace RemindName {
inline constexpr const char* BeGodCloth = "BeGodCloth";
inline constexpr const char* BeGodClothWing = "BeGodClothWing";
inline constexpr const char* BeGodClothFashion = "BeGodClothFashion";
inline constexpr const char* BeGodClothHW = "BeGodClothHW";
inline constexpr const char* BeGodClothMount = "BeGodClothMount";
inline constexpr const char* BeGodLoginmind = "BeGodLoginmind";
}  // namespace RemindName

namespace RemindGroupName {
inline constexpr const char* BeGodClothGroup = "BeGodClothGroup";
}  // namespace RemindGroupName

// The tab reminders by tab (1 to 5).
inline constexpr const char* kBeGodTabReminds[] = {RemindName::BeGodCloth, RemindName::BeGodClothWing,
                                                   RemindName::BeGodClothFashion, RemindName::BeGodClothHW,
                                                   RemindName::BeGodClothMount};

class BeGodClothCtrl : public BaseController, public Singleton<BeGodClothCtrl> {
 public:
  BeGodClothCtrl();
  ~BeGodClothCtrl() override;

  // A tab reminder: that tab's red dot; the login reminder: the login flag; else 0.
  int BeGodClothRemindNum(const std::string& remind_name) const;
  // A login: the login reminder lights again.
  void LoginRole();
  // The state message; null stores nothing, and the window, the tab reminders and the HUD icons
  // are refreshed all the same.
  void OnSCFengShenFashionInfo(const SCFengShenFashionInfo* protocol);
  // Claims reward `index` (the tab number). Nothing changes here: the next state message says.
  static void SendFengShenFashionReq(int index);

  BeGodClothView* GetView() const { return view_.get(); }

  std::unique_ptr<BeGodClothData> data;

 private:
  void OnInfo(const SCFengShenFashionInfo& msg) { OnSCFengShenFashionInfo(&msg); }

  std::unique_ptr<BeGodClothView> view_;
};
