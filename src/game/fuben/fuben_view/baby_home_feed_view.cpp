/*
 * Builds the card strip from the stored feed records and lets each card run its own countdown
 * between server updates. Fill wraps the records from FubenData for the list view, and a card's
 * OnFlush copies the maturity time and status out of its record. From then on Tick measures that
 * time against the server clock, and OnClickFeed picks its request from the status as it stands at
 * the tap. The list exists only between LoadCallBack and ReleaseCallBack, so Fill and ApplyFold
 * check for it before use.
 */
#include "game/fuben/fuben_view/baby_home_feed_view.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/time/time_util.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kRootY = 240;
constexpr float kRootXOff = 10;
constexpr float kTimeH = 24, kButtonH = 36;

// The default covers a missing key and is also handed to AsInt for a value that is present.
int64_t Field(const LooseMap& rec, const char* key, int64_t def = 0) {
  auto it = rec.find(key);
  return it == rec.end() ? def : it->second.AsInt(def);
}

}  // namespace

// ------------------------------------------------------------------------------------ a card

BabyFeedItemRender::BabyFeedItemRender() {
  // The quest starts before the card has a view or a record, which is why Tick begins by checking
  // for both.
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1.0);
}

// The quest's callback captured this, so it must not outlive the card.
BabyFeedItemRender::~BabyFeedItemRender() { tick_.Reset(); }

Node* BabyFeedItemRender::GetWidget(const char* name) const {
  const std::string n(name);
  if (n == "rich_left_time") return time_.get();
  if (n == "btn_feed") return button_.get();
  return nullptr;
}

void BabyFeedItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  // Stacks the card from the bottom up: the button takes 36, the time text 24, and a gap of 4 puts
  // the cell at 64.
  const float cell_y = kButtonH + kTimeH + 4;
  Node* holder = v->addChild(XUI::CreateLayout((s.width - BaseCell::kSize) / 2, cell_y, BaseCell::kSize, BaseCell::kSize));
  cell_ = std::make_unique<BaseCell>();
  cell_->AddTo(holder);
  cell_->Flush();
  auto time = XUI::CreateRichText(0, kButtonH + 2, s.width, kTimeH);
  // With a horizontally centred anchor, x means the middle of the text, so it moves from 0 to half
  // the card's width.
  time->setAnchorPoint({0.5f, 0});
  time->setPositionX(s.width / 2);
  time_ = v->addChild(std::move(time), 1);
  button_ = v->addChild(XUI::CreateButton((s.width - 100) / 2, 0, 100, kButtonH, "", "res/xui/common/btn_common.png"), 1);
  XUI::AddClickEventListener(button_.get(), [this] { OnClickFeed(); }, true);
}

void BabyFeedItemRender::OnFlush() {
  const LooseMap* rec = data_.AsObject<LooseMap>();
  if (!rec) return;
  // Cleared first so that a record without nMatureTime does not inherit the time of the record the
  // card showed before.
  mature_time_ = 0;
  if (auto it = rec->find("nMatureTime"); it != rec->end()) mature_time_ = it->second.AsNumber();
  status_ = static_cast<int>(Field(*rec, "nMatureStatus", 1));
  const int item_id = static_cast<int>(Field(*rec, "nMonsterId"));
  if (cell_) {
    // An id without an item config empties the cell; otherwise the previous animal's picture would
    // stay.
    if (ItemData::Config(item_id)) cell_->SetData(AwardItemCell{item_id, 1});
    else cell_->ClearData();
  }
  // ListEntry counts from 1, so status 1 takes the first title and 2 the second; a status outside
  // the list gives a blank title.
  if (auto* b = button_.as<Button>()) b->setTitleText(BossLeft::ListEntry("Fuben", "BabyFeedOptName", static_cast<size_t>(status_)));
}

void BabyFeedItemRender::Tick() {
  if (!HasData() || !GetView()) return;
  // Rounds down to whole seconds: 59.9 left counts as 59, and 0.4 left counts as 0 and already
  // takes the mature branch.
  const double left_raw = mature_time_ - BossLeft::ServerMini();
  const int64_t left = left_raw > 0 ? static_cast<int64_t>(std::floor(left_raw)) : 0;
  std::string text;
  if (left <= 0) {
    // Changing the status here, not just the text, makes the next tap send the mature request.
    // Only a new flush can set it back to growing.
    status_ = 2;
    text = BossLeft::Text("Fuben", "BabyPigMature");
  } else {
    // Whole days are not shown: the hours count within the day.
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
    text = BossLeft::Format("Fuben", "BabyFeedRemainTime", t.hour, t.min, t.s);
  }
  BossLeft::SetRich(time_.get(), text);
  if (auto* b = button_.as<Button>()) b->setTitleText(BossLeft::ListEntry("Fuben", "BabyFeedOptName", static_cast<size_t>(status_)));
}

void BabyFeedItemRender::OnClickFeed() {
  const int position = GetIndex();
  // The two requests order their arguments differently: operation 2 takes the position first,
  // while operation 3 takes the fodder first and the position second.
  if (status_ == 2) {
    FubenCtrl::SendReqBabyHomeOperate(2, position, 0);
  } else {
    const int fodder = FubenData::Instance ? FubenData::Instance->GetCurBabySelectFodder() : 0;
    FubenCtrl::SendReqBabyHomeOperate(3, fodder, position);
  }
}

// ------------------------------------------------------------------------------------ the strip

BabyHomeFeedView::BabyHomeFeedView() : XuiBaseView(ViewName::BabyHomeFeedView) {
  config_tab = {{"fuben_world_boss_rank", 6, {0}}};
  def_index = 1;
  can_penetrate = true;
}

BabyHomeFeedView::~BabyHomeFeedView() { DeleteMe(); }

void BabyHomeFeedView::LoadCallBack(int, int loaded_times) {
  // Building on the first load only keeps a repeated callback from adding a second list and a
  // second arrow listener.
  if (loaded_times != 1) return;
  // Sits 10 left of the screen's middle: a window 1280 wide gives x = 630.
  if (Node* root = GetRootNode(); root && Director::Instance)
    root->setPosition(Vec2(Director::Instance->GetWinSize().width / 2 - kRootXOff, kRootY));
  Node* area = GetWidget("layout_baby_pig_list");
  auto ph = ph_list.find("ph_feed_list");
  if (area && ph != ph_list.end()) {
    LayoutRecord row;
    row.kind = "layout";
    if (auto it = ph_list.find("ph_feed_item"); it != ph_list.end()) {
      row.w = it->second.size.width;
      row.h = it->second.size.height;
    }
    const Rect& r = ph->second;
    list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<BabyFeedItemRender>(); }, &row);
    list_->SetItemsInterval(kCardGap);
    list_->AddTo(area, 10);
  }
  if (Node* arrow = GetWidget("img_on_off")) XUI::AddClickEventListener(arrow, [this] { OnClickArrow(); }, true);
  // A Fill that ran before the list was made did nothing, so the data is fetched again here.
  Fill();
  ApplyFold();
}

void BabyHomeFeedView::OpenCallBack() {
  is_open = true;
  Fill();
  ApplyFold();
}

void BabyHomeFeedView::OnFlush(const XuiFlushParam&, int) { Fill(); }

void BabyHomeFeedView::Fill() {
  if (!list_ || !FubenData::Instance) return;
  std::vector<ViewValue> cards;
  // Each record is moved out of the sequence being walked, so GetSortBabyFeedList has to return a
  // list of its own, not the stored one.
  for (LooseMap& rec : FubenData::Instance->GetSortBabyFeedList()) cards.push_back(ViewValue::Object(std::move(rec)));
  list_->SetDataList(std::move(cards));
}

void BabyHomeFeedView::ApplyFold() {
  // Hides just the list's view. The arrow stays on screen, mirrored, so the strip can be unfolded
  // again.
  if (list_ && list_->GetView()) list_->GetView()->setVisible(is_open);
  if (Node* arrow = GetWidget("img_on_off")) arrow->setScaleX(is_open ? 1.f : -1.f);
}

void BabyHomeFeedView::OnClickArrow() {
  is_open = !is_open;
  ApplyFold();
}

void BabyHomeFeedView::ReleaseCallBack() { list_.reset(); }
