/*
 * Plugs one hunt into the shared LingLongExploreHunt base: the kTraits table tells the base which
 * names, switches and helper functions to use, and the protocol handlers just unpack their message
 * and pass it on. The controller owns the data and the views, and its constructor and destructor
 * keep a strict order around the base's Start and Stop.
 */
#include "game/ling_long_explore/ling_long_explore_ctrl.h"

#include "game/ling_long_explore/ling_long_explore_bao_xiang_view.h"
#include "game/ling_long_explore/ling_long_explore_renders.h"
#include "game/ling_long_explore/ling_long_explore_store_view.h"
#include "game/ling_long_explore/ling_long_explore_view.h"
#include "protocol/ling_long_explore_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {

void LingLongFirstSend(int n_type, int n_index) {
  if (!ProtocolPool::Instance) return;
  // The request object belongs to the pool and is only borrowed, so both fields are written before
  // each send.
  auto& req = ProtocolPool::Instance->GetProtocol<CSLingLongExploreAct>();
  req.n_type = n_type;
  req.n_index = n_index;
  req.EncodeAndSend();
}

// Reads the instance at call time, so the constant table holds no pointer to a controller that may
// not exist yet.
LingLongExploreHunt* LingLongFirstInstance() { return LingLongExploreCtrl::Instance; }

std::unique_ptr<BaseRender> LingLongFirstAward() { return std::make_unique<AddUpRecordRender>(); }
std::unique_ptr<BaseRender> LingLongFirstRecycle() { return std::make_unique<TreasureRecycle2Render>(); }

}  // namespace

const LingLongHuntTraits LingLongExploreCtrl::kTraits{
    .tag = "[LingLongExploreCtrl]",
    .view_name = ViewName::LingLongExplore,
    .remind = RemindName::LingLongExplore,
    .login_remind = RemindName::LingLongExploreLoggin,
    .remind_group = RemindGroupName::LingLongExploreGroup,
    .owns_store = true,
    .recount_login_at_start = false,
    .recycle_shows_held = true,
    .fills_link = false,
    .send = &LingLongFirstSend,
    .instance = &LingLongFirstInstance,
    .make_award_render = &LingLongFirstAward,
    .make_recycle_render = &LingLongFirstRecycle,
};

LingLongExploreCtrl::LingLongExploreCtrl()
    : LingLongExploreHunt(kTraits), Singleton(this, "[LingLongExploreCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<LingLongExploreData>();
  store_view = std::make_unique<LingLongExploreStoreView>();
  bao_xiang_view = std::make_unique<LingLongExploreBaoXiangView>();
  // Start receives the data by reference, so the data must exist before this and outlive the
  // base's use of it.
  Start(*data, std::make_unique<LingLongExploreView>());
  // Without the pool and the network the controller still stands, just with no handlers
  // registered.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&LingLongExploreCtrl::OnSCLingLongExploreState);
    RegisterProtocol(&LingLongExploreCtrl::OnSCLingLongExploreInfo);
  }
}

LingLongExploreCtrl::~LingLongExploreCtrl() {
  // Stop comes first, while the data given to Start is still alive; the data is released last,
  // after the views.
  Stop();
  if (store_view) store_view->DeleteMe();
  store_view.reset();
  if (bao_xiang_view) bao_xiang_view->DeleteMe();
  bao_xiang_view.reset();
  data.reset();
}

void LingLongExploreCtrl::OnSCLingLongExploreState(const SCLingLongExploreState& msg) { HandleState(msg.nState, msg.nEndTime); }

void LingLongExploreCtrl::OnSCLingLongExploreInfo(const SCLingLongExploreInfo& msg) { HandleInfo(msg.data_list); }

void LingLongExploreCtrl::OpenXunBaoView(const AwardList& awards, const std::string& title, bool can_claim,
                                         std::function<bool()> claim) {
  // The claim is moved on to the view, which keeps it until the next ShowData.
  if (bao_xiang_view) bao_xiang_view->ShowData(awards, title, can_claim, std::move(claim));
}
