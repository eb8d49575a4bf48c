/*
 * Connects the second hunt to the shared LingLongExploreHunt logic by giving it a set of traits,
 * its own model and its own window. The traits carry the function that sends requests; the two
 * server messages registered here are unpacked and handed to the base's HandleState and
 * HandleInfo. The model must exist before Start and must outlive Stop.
 */
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"

#include "game/ling_long_explore/ling_long_explore_renders.h"
#include "game/ling_long_explore_two/ling_long_explore_two_view.h"
#include "protocol/ling_long_explore_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {

void LingLongSecondSend(int n_type, int n_index) {
  // With no protocol pool the request is dropped silently.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSLingLongExploreTwoAct>();
  req.n_type = n_type;
  req.n_index = n_index;
  req.EncodeAndSend();
}

LingLongExploreHunt* LingLongSecondInstance() { return LingLongExploreTwoCtrl::Instance; }

std::unique_ptr<BaseRender> LingLongSecondAward() { return std::make_unique<AddUpRecordTwoRender>(); }
std::unique_ptr<BaseRender> LingLongSecondRecycle() { return std::make_unique<TreasureRecycleRender>(); }

}  // namespace

const LingLongHuntTraits LingLongExploreTwoCtrl::kTraits{
    .tag = "[LingLongExploreTwoCtrl]",
    .view_name = ViewName::LingLongExploreTwo,
    .remind = RemindName::LingLongExploreTwo,
    .login_remind = RemindName::LingLongExploreTwoLoggin,
    .remind_group = RemindGroupName::LingLongExploreTwoGroup,
    .owns_store = false,
    .recount_login_at_start = true,
    .recycle_shows_held = false,
    .fills_link = true,
    .send = &LingLongSecondSend,
    .instance = &LingLongSecondInstance,
    .make_award_render = &LingLongSecondAward,
    .make_recycle_render = &LingLongSecondRecycle,
};

LingLongExploreTwoCtrl::LingLongExploreTwoCtrl()
    : LingLongExploreHunt(kTraits), Singleton(this, "[LingLongExploreTwoCtrl]:Attempt to create singleton twice!") {
  // The two open checks in the header are built before this body runs, while data is still null.
  // They read data only when asked, so nothing may ask them before this line.
  data = std::make_unique<LingLongExploreTwoData>();
  Start(*data, std::make_unique<LingLongExploreTwoView>());
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&LingLongExploreTwoCtrl::OnSCLingLongExploreTwoState);
    RegisterProtocol(&LingLongExploreTwoCtrl::OnSCLingLongExploreTwoInfo);
  }
}

LingLongExploreTwoCtrl::~LingLongExploreTwoCtrl() {
  // Start was given *data, so the hunt is stopped before the model is destroyed.
  Stop();
  data.reset();
}

void LingLongExploreTwoCtrl::OnSCLingLongExploreTwoState(const SCLingLongExploreTwoState& msg) {
  HandleState(msg.nState, msg.nEndTime);
}

void LingLongExploreTwoCtrl::OnSCLingLongExploreTwoInfo(const SCLingLongExploreTwoInfo& msg) { HandleInfo(msg.data_list); }
