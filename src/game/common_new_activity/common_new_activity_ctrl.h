#pragma once
// CommonNewActivityCtrl: the one controller of the festival activities. It owns the page store
// and the one host window that serves the 27 festival host views (common_new_activity_view.h),
// sends every festival request through one road (SendActivityProtocol), flushes that window,
// answers the festival red dots, re-evaluates the festival trailer period on every day change
// and server-time jump, and plays the fireworks show.
//
// Reset (a reconnection): the store is dropped and a new, empty one made (the store is a single
// instance, so the old one goes first); the trailer period is then evaluated for the new store
// at once, since the clock sync after a reconnection does not jump and would leave the trailer
// hidden until the next server midnight. The red-dot registrations stay and read the new store.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "game/common/base_controller.h"
#include "game/common/fireworks_show.h"
#include "game/common/module_object.h"
#include "game/common/person_record_tip.h"
#include "game/common_new_activity/common_new_activity_data.h"

class CommonNewActivityView;
class ZaDanGiftData;
class SixOneCtrl;
struct SCConsumeTurntableAwards;

// What the info handler reads of a host window's info message.
struct FestivalInfoFields {
  int nType = 0;  // 0: every sub-activity of the window
  const std::map<int32_t, FestivalSubRecord>* tData = nullptr;
  std::optional<int32_t> open_day;  // nOpenDay, or open_day where the window's message names it so
};

class CommonNewActivityCtrl : public BaseController, public Singleton<CommonNewActivityCtrl>, public Resettable {
 public:
  static constexpr double kBurstStep = FireworksShow::kBurstStep;
  static constexpr double kBurstLife = FireworksShow::kBurstLife;
  static constexpr int kBursts = FireworksShow::kBursts;
  // The scene where the festival's stored fireworks go off.
  static constexpr int kFireworksScene = 2;

  // `kinds` and `pages`: the page kinds and the host views' page table every store reads.
  explicit CommonNewActivityCtrl(const FestivalPageKinds& kinds = FestivalPageKinds::Shipped(),
                                 std::shared_ptr<const FestivalActCfg> pages = GetFestivalActCfg());
  ~CommonNewActivityCtrl() override;

  // The one request of every festival page: the host window's request class with the page's
  // server type and two numbers (0 when not given). Nothing is sent, and nothing reported, for
  // a window without a request class or page-type map, or a page type the map does not name.
  void SendActivityProtocol(std::string_view view_name, int page_type, std::optional<int> param1 = std::nullopt,
                            std::optional<int> param2 = std::nullopt);
  // The state and info handlers of host window `view` (1 .. 28, the trailer's none), over the
  // host-views table: the registered messages reach them, and so does a hand-made body for the
  // windows that no message reaches. An info's sub-record that does not read as its kind's
  // record is refused with one log line, and that page keeps what it had; the message's other
  // pages are stored all the same.
  void OnStateCommonNewActivityView(int view, int nState, int64_t nEndTime);
  void OnInfoCommonNewActivityView(int view, const FestivalInfoFields& info);
  // The consumption wheel's awards go to the shown page's award popup.
  void OnConsumeTurntableAwards(const SCConsumeTurntableAwards& msg);
  // The page-type map of host window `view`: nothing when `view_name` is another window's or
  // the page is not mapped, 0 for page type 0, else the server type that the page's requests
  // carry (from the window's loaded table).
  std::optional<int> GetTypeByCommonNewActivityView(int view, std::string_view view_name, int page_type);

  // The loaded festival table of that name: a host window's server table or one shipped beside
  // them (the cross-server charge ranking's activity set); null for any other name or a table
  // that did not load.
  std::shared_ptr<const FestivalServerTable> GetActConfigSpid(std::string_view name);

  // The request a selection of this page's tab sends, when its kind has one.
  void SendTabRequest(std::string_view view_name, int page_type);
  // Flushes the host window (tab 0); without a key, "all".
  void FlushView(const std::string& key, const ViewValue& value);
  void FlushView() { FlushView("all", ViewValue::List({"all"})); }
  // The count of a festival red dot "<window name>_<page type>": the store's count while the
  // window's page list is known; nothing for any other name.
  std::optional<int> GetRemindNum(const std::string& remind_name) const;
  // Recounts the treasure-arrival red dot of every host window that has one.
  void DoRemindZhenBaoCome();
  // The draw warehouse changed (its list arrived or items went into the bag): the stored Qixi
  // hunt pages recount their red dots and the treasure arrival's are recounted, and the host
  // window redraws its shown page, whose store glow follows the warehouse.
  void OnDrawWarehouseChanged();
  // Asks the server again for the draw pages of windows 9 and 20, while they are open.
  void SendRefreshProtocol(std::string_view view_name);
  // The fireworks show, only in the festival's scene.
  void NationalDayFireworks();
  // The fireworks show: 12 bursts at 12 of 16 spots round the screen's centre; one at a time,
  // and none while skill effects are hidden.
  void ShowFireworksEffect();
  bool IsShowEffecting() const { return fireworks_.IsBusy(); }
  // The trailer flag from the trailer period (read in the server's zone); the HUD re-lays its
  // icons when it changes.
  void CelebratePassDayCallBack();
  void ReSetData() override;

  CommonNewActivityData& GetData() { return *data; }
  CommonNewActivityView* GetView() { return view.get(); }
  const std::vector<std::string>& ViewList() const { return viewList; }
  // The fireworks' spot choice; tests seed it.
  RandomSource& fireworks_random() { return fireworks_.random(); }

 private:
  void RegisterAllProtocols();
  void RegisterRemindNames();
  template <int View, class State, class Info>
  void RegisterView();
  template <int View, class State>
  void OnState(const State& msg);
  template <int View, class Info>
  void OnInfo(const Info& msg);
  // The record of a sub-record for its page kind; an empty record for a kind without a record
  // type; nothing when the bytes are refused (logged).
  std::optional<FestivalRecordPtr> DecodeSubRecord(int view, int page_type, int server_type, const FestivalSubRecord& raw);
  void RunRowExtra(const FestivalPageRow& row, FestivalRecordPtr& record, const FestivalInfoFields& info);
  // The window's loaded table, asked for once while it fails to load.
  std::shared_ptr<const FestivalServerTable> TableOf(int view);
  // The row's config list read as its kind's config; null when there is none or it is refused.
  FestivalConfigPtr ConfigOf(const std::shared_ptr<const FestivalServerTable>& table, const FestivalPageRow& row);

  std::vector<std::string> viewList;
  std::unique_ptr<CommonNewActivityView> view;
  std::unique_ptr<CommonNewActivityData> data;
  // The draw pages' record window (one for the client: made here unless one exists).
  std::unique_ptr<PersonRecordTip> record_tip_;
  // The second cloud purchase's earlier winners.
  std::unique_ptr<ZaDanGiftData> zadan_gift_data_;
  // The treasure-hunt count window's controller.
  std::unique_ptr<SixOneCtrl> six_one_ctrl_;
  const FestivalPageKinds* kinds_;
  std::shared_ptr<const FestivalActCfg> pages_;
  // The fireworks show; a new show may start once its first burst has gone.
  FireworksShow fireworks_{FireworksShow::BusyUntil::FirstBurstGone};
  // Windows whose table did not load (asked once, logged once) and kinds logged once for having
  // no record type.
  std::set<int> unloaded_;
  std::set<int> undecoded_logged_;
};
