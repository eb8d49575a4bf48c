/*
 * Loads two size forms of the same boss list and shows one of them at a time. Opening requests the
 * map's boss positions, and flushes with the key "all" end in Draw, which reads the bounty afresh
 * from BossBountyData. A row's click goes to SearchBoss, which starts the walk or opens a prompt
 * leading to the boss window. The no-hint flag is copied from the model at loading and written
 * back on each click.
 */
#include "game/boss_bounty/boss_bounty_view.h"

#include <optional>
#include <string>
#include <vector>

#include "config/core/config_global.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/boss_bounty/boss_bounty_data.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/common/view_def.h"
#include "game/login/main_prober.h"
#include "game/map/map_ctrl.h"
#include "game/treasure_store/treasure_store_data.h"
#include "game/vip/vip_limit_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kLinkFontSize = 18, kRowFontSize = 16;
constexpr int kLinkZ = 9999;

std::string Text(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->TextAt({section, key}) : "";
}

// An unknown boss gives an empty name. Draw measures the same name to choose the form, so such a
// boss in first place keeps the narrow one.
std::string MonsterName(int boss_id) {
  const StdMonsterRow* m = BossOfferData::GetMosterCfg(boss_id);
  return m ? m->name : "";
}

BossBountyData* Model() { return BossBountyData::Instance; }

// A boss row: its name and the go / killed link, whose click runs the panel's search.
class BossBountyViewListRender : public BaseRender {
 public:
  explicit BossBountyViewListRender(BossBountyView* view) : view_(view) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    // The boss id is read at the click and not captured here, so a row that has been given other
    // data searches for the boss it now shows. A row without data does nothing.
    XUI::AddClickEventListener(node_t_list["layout_go"].get(), [this] {
      if (data_.IsTable()) view_->SearchBoss(static_cast<int>(data_["boss_id"].AsInt()));
    }, true);
  }
  void OnFlush() override {
    if (!data_.IsTable()) return;
    const int boss_id = static_cast<int>(data_["boss_id"].AsInt());
    if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_name"].get())) name->setString(MonsterName(boss_id));
    // A killed value of 0 shows the go text and other values the killed text. The click handler
    // does not look at this value.
    if (auto* go = dynamic_cast<RichText*>(node_t_list["rich_go"].get()))
      RichTextUtil::ParseRichText(go, Text("BossBounty", data_["killed"].AsInt() == 0 ? "NowGo" : "Killed"), kRowFontSize);
  }
  void CreateSelectEffect() override {}

 private:
  // Not owned. The view owns the lists whose rows keep this pointer.
  BossBountyView* view_;
};

}  // namespace

BossBountyView::BossBountyView() : XuiBaseView(ViewName::BossBountyView) {
  config_tab = {{kLayout, 1, {0}}};
  can_penetrate = true;
  SetRootNodeOffPos(Vec2{-400, 60});
}

// Called here because virtual calls made later, from the base destructor, would no longer reach
// this class's overrides.
BossBountyView::~BossBountyView() { DeleteMe(); }

void BossBountyView::LoadCallBack(int, int) {
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  // The list member is held by reference, so the assignment in the loop fills list1_ or list2_
  // itself.
  const struct {
    std::unique_ptr<ListView>& list;
    const char* parent;
    const char* ph;
    int record;
  } forms[] = {{list1_, "layout_1", "ph_list_1", kRowRecord1}, {list2_, "layout_2", "ph_list_2", kRowRecord2}};
  for (const auto& f : forms) {
    const LayoutRecord* rec = table ? table->Get(f.record) : nullptr;
    // Skips a list that already exists, and a form whose row record the layout table lacks;
    // GetList then gives null, which Draw tests for.
    if (f.list || !rec) continue;
    f.list = BossView::BossList(GetWidget(f.parent), ph_list, f.ph, *rec,
                                [this] { return std::make_unique<BossBountyViewListRender>(this); });
  }
  if (Node* link = GetWidget("layout_get_reward")) {
    link->setLocalZOrder(kLinkZ);
    XUI::AddClickEventListener(link, [this] { OnClickGetReward(); }, true);
  }
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_get_reward"))) {
    RichTextUtil::ParseRichText(rich, Text("BossBounty", "GetReward"), kLinkFontSize);
    XUI::RichTextSetCenter(rich);
  }
  for (const char* close : {"btn_close_1", "btn_close_2"}) XUI::AddClickEventListener(GetWidget(close), [this] { Close(); });
  XUI::AddClickEventListener(GetWidget("btn_no_hint"), [this] { OnClickNoHint(); }, true);
  // Pinned to the screen edge: the difference of the screen to the layouts' design size.
  if (Node* root = GetRootNode(); root && HandleRenderUnit) {
    const Size screen = HandleRenderUnit->GetSize();
    const Vec2 at = root->getPosition();
    // Half the difference is added to the current position: a screen 200 wider and 60 higher than
    // the design moves the root 100 right and 30 down. Running this twice on the same root would
    // shift it twice.
    root->setPosition(Vec2{at.x + (screen.width - MainProber::GAME_DESIGN_WIDTH) / 2,
                           at.y - (screen.height - MainProber::GAME_DESIGN_HEIGHT) / 2});
  }
  // Read before ShowTick, which draws the tick from this copy.
  no_hint_ = Model() && Model()->GetState();
  ShowTick();
  Draw();
}

void BossBountyView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void BossBountyView::OpenCallBack() { MapCtrl::ReqMapBossInfo(); }

void BossBountyView::CloseCallBack() {
  if (TreasureStoreData::Instance) TreasureStoreData::Instance->setState(no_hint_);
}

void BossBountyView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) Draw();
}

void BossBountyView::Draw() {
  // Without a model the bounty counts as finished with no bosses, so the lists are empty and the
  // reward link stays hidden.
  const auto [bosses, finished] = Model() ? Model()->GetBossList() : std::pair<std::vector<MsgBossRewardState>, bool>{{}, true};
  // The size test comes first and keeps front() away from an empty list. The length is in bytes:
  // seven three-byte characters make 21 and give form 2, six make 18 and stay in form 1.
  form_ = bosses.size() > 1 && MonsterName(bosses.front().boss_id).size() > kLongNameBytes ? 2 : 1;
  for (int f : {1, 2}) {
    const bool shown = f == form_;
    if (Node* layout = GetWidget("layout_" + std::to_string(f))) layout->setVisible(shown);
    if (ListView* list = GetList(f); list && list->GetView()) list->GetView()->setVisible(shown);
  }
  // An empty list alone is not enough, since a finished bounty has no bosses to list either.
  if (Node* link = GetWidget("layout_get_reward")) link->setVisible(bosses.empty() && !finished);
  std::vector<ViewValue> rows;
  for (const MsgBossRewardState& b : bosses) rows.push_back(ViewValue::Map({{"boss_id", b.boss_id}, {"killed", b.killed}}));
  // Both lists get the rows, the hidden one too, so whichever form is shown holds current data.
  for (ListView* list : {list1_.get(), list2_.get()})
    if (list) list->SetDataList(rows);
}

void BossBountyView::SearchBoss(int boss_id) {
  BossBountyData* m = Model();
  if (!m) return;
  const std::optional<MapBossEntry> pos = m->GetBossPosition(boss_id);
  // Taken at the click and captured by value below, so the prompt jumps by the progress it was
  // opened with.
  const int progress = m->GetCurBossRewardPorogress();
  if (pos) {
    BossCtrl::MoveToFightBoss(Scene::Instance ? Scene::Instance->GetSceneId() : 0, boss_id, pos->x, pos->y);
    return;
  }
  if (!ViewManager::Instance) return;
  VipLimitParam prompt;
  prompt.txt1 = Text("BossBounty", "NoMonster");
  prompt.btnTxtR = Text("Common", "Cancel");
  prompt.btnTxtL = Text("BossBounty", "Go");
  prompt.btnEventL = [this, boss_id, progress] {
    Close();
    if (!BossCtrl::Instance || !ViewManager::Instance) return;
    // Stays empty when the table has no entry for this progress; GetJump then gets no group to go
    // by.
    std::optional<int> wild_group;
    if (auto it = Config.BossRewardJump.find(progress); it != Config.BossRewardJump.end()) wild_group = it->second;
    const BossJump jump = BossCtrl::Instance->data->GetJump(boss_id, wild_group);
    // The window is opened on the tab first, and the flush then passes the tab and the position
    // within it.
    ViewManager::Instance->Open(ViewName::Boss, jump.tab);
    ViewManager::Instance->FlushView(ViewName::Boss, jump.tab, "jump", ViewValue::Map({{"tab1", jump.tab}, {"tab2", jump.position}}));
  };
  ViewManager::Instance->Open(ViewName::VIPLimit);
  ViewManager::Instance->FlushView(ViewName::VIPLimit, 0, "param", ViewValue::Object(std::move(prompt)));
}

void BossBountyView::OnClickNoHint() {
  no_hint_ = !no_hint_;
  // Written to the model at once, so the controller's AutoOpen respects the choice while the panel
  // is still open.
  if (BossBountyData* m = Model()) m->SetState(no_hint_);
  ShowTick();
}

void BossBountyView::ShowTick() {
  if (Node* tick = GetWidget("img_tick")) tick->setVisible(no_hint_);
}

void BossBountyView::OnClickGetReward() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::BossOffer);
}

// Clearing the pointers lets LoadCallBack build the lists again, since it skips those that exist.
void BossBountyView::ReleaseCallBack() {
  list1_.reset();
  list2_.reset();
  form_ = 0;
}
