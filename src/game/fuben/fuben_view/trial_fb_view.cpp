/*
 * Draws a list of dungeon rows and, for the row picked in it, a rule text, a strip of reward cells
 * and one or two buttons. A flush fetches the rows afresh from FubenData, hands them to the list
 * and ends in Select, as does a tap on a row. Select settles place_ and fuben_id_ first, because
 * the three Flush helpers it then calls read them. place_ counts from 1, while the vectors count
 * from 0. KindOf compares the dungeon's id with three configuration tables, and its answer decides
 * the rule text and the button layout.
 */
#include "game/fuben/fuben_view/trial_fb_view.h"

#include <string>
#include <vector>

#include "config/server/fuben_activity_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kRowFont = 18;
constexpr float kTrialFbRowGap = 3;
constexpr float kCell = 60, kCellGap = 50;
constexpr Color3B kTextColor{0xFF, 0xE9, 0xB9};

// Gives an empty string while there is no Language, so callers can draw the result or nest it in
// another text without a test of their own.
template <class... A>
std::string Fmt(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : std::string();
}

// A missing widget and one of another type are both skipped, as dynamic_cast gives null for
// either.
void DrawRich(Node* node, const std::string& text, float size) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, kTextColor);
}

// None stands for a dungeon outside the three configurations: it gets no rule text and leaves the
// buttons as they are.
enum class TrialKind { None, Guard, Ride, WingGod };

TrialKind KindOf(int fuben_id) {
  // Ids of 0 and below stop here, so an unset id of 0 cannot match a table whose own id is 0.
  if (fuben_id <= 0) return TrialKind::None;
  if (GuardFubenCfg && fuben_id == GuardFubenCfg->FubenId) return TrialKind::Guard;
  if (RideEquipFbConfig && fuben_id == RideEquipFbConfig->fubenId) return TrialKind::Ride;
  if (WingGodFbConfig && fuben_id == WingGodFbConfig->fubenId) return TrialKind::WingGod;
  return TrialKind::None;
}

// A trial dungeon of the list: its picture and the entries left.
class TrialFuBenlListRender : public BaseRender {
 public:
  Node* GetInfo() const { return info_.get(); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* view = GetView();
    if (!view) return;
    auto bg = XUI::CreateImageView(0, 0, "");
    bg->setAnchorPoint({0, 0});
    bg->setName("img_bg");
    bg_ = NodeRef(view->addChild(std::move(bg)));
    auto rich = XUI::CreateRichText(130, 24, 160, 26);
    rich->setName("rich_fb_info");
    // The text goes in at z 2 to lie over the picture, which is added without a z of its own.
    info_ = NodeRef(view->addChild(std::move(rich), 2));
  }
  void OnFlush() override {
    const TrialFbRow* r = data_.AsObject<TrialFbRow>();
    // A row without data or without a dungeon record is blanked, so a reused render does not keep
    // the count it showed before.
    if (!r || !FuBenRowOf(r->fuben_id)) {
      DrawRich(info_.get(), "", kRowFont);
      return;
    }
    if (auto* bg = dynamic_cast<ImageView*>(bg_.get())) {
      // The dungeon's picture fills the row; without its art it says the dungeon's name.
      const std::string picture = ResPath::GetFubenLeft("material_fb_item_" + std::to_string(r->fuben_id));
      DeclareStandInSize(picture, GetContentSize());
      bg->setStandInCaption(FuBenRowOf(r->fuben_id)->name);
      bg->loadTexture(picture);
    }
    // An absent entry count is taken as 0 and so gets the red text.
    DrawRich(info_.get(), Fmt("MaterialFB", "MaterialFbInfoText", TrialFbView::CountText(r->rest_enter_times.value_or(0))),
             kRowFont);
  }

 private:
  NodeRef bg_, info_;
};

}  // namespace

TrialFbView::TrialFbView() : XuiBaseView(ViewName::TrialFbView) {
  texture_path_list = {"res/xui/title.png", "res/xui/fuben_left.png"};
  config_tab = {{"trial_fb_ui_cfg", 1, {0}}, {"trial_fb_ui_cfg", 2, {0}}};
  is_any_click_close = true;
}

// DeleteMe is called here because virtual calls made from the base's destructor would no longer
// reach this class's overrides.
TrialFbView::~TrialFbView() {
  if (alert_) alert_->DeleteMe();
  DeleteMe();
}

std::string TrialFbView::CountText(int left) {
  return Fmt("MaterialFB", left <= 0 ? "LevelRedTitle" : "LevelGreenTitle", left);
}

// The place is the row's index plus 1: a match at index 1 gives place 2. An id the list lacks
// leaves place_ as it was, and the next Select then takes fuben_id_ from the row at that place.
void TrialFbView::SetFuBenId(int fuben_id) {
  fuben_id_ = fuben_id;
  if (!FubenData::Instance) return;
  const std::vector<TrialFbRow> rows = FubenData::Instance->GetTrialFbViewFbList();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].fuben_id == fuben_id) place_ = static_cast<int>(i) + 1;
}

void TrialFbView::LoadCallBack(int, int) {
  if (Node* b = GetWidget("btn_into1")) {
    // Both buttons' layout positions are kept, since FlushButtons moves the enter button and has
    // to compute from the unmoved places.
    buy_x_ = b->getPositionX();
    XUI::AddClickEventListener(b, [this] { OnClickBuy(); }, true);
  }
  if (Node* b = GetWidget("btn_into2")) {
    enter_x_ = b->getPositionX();
    XUI::AddClickEventListener(b, [this] { OnClickEnter(); }, true);
  }
  Node* panel = GetWidget("layout_trial_fb");
  auto ph = ph_list.find("ph_fb_list");
  auto row = ph_list.find("ph_alone_fb_list");
  if (panel && ph != ph_list.end()) {
    const Rect at = ph->second;
    const Size row_size = row != ph_list.end() ? row->second.size : Size(at.size.width, 110);
    BaseCell::RegisterItemType<FubenAwardItem>();
    // row_size is captured by value because the list keeps the factory beyond the end of this
    // method.
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [row_size] {
                               auto r = std::make_unique<TrialFuBenlListRender>();
                               r->SetContentSize(row_size);
                               return r;
                             });
    list_->SetItemsInterval(kTrialFbRowGap);
    list_->SetJumpDirection(ListView::Top);
    list_->SetSelectCallBack([this](BaseRender*, int index) {
      // Select calls SelectIndex itself. It has stored place_ by then, so a selection reported
      // back for the same row ends here instead of starting another round.
      if (index > 0 && index != place_) Select(index);
    });
    list_->AddTo(panel, 10);
  }
}

void TrialFbView::OnFlush(const XuiFlushParam&, int) {
  if (!list_ || !FubenData::Instance) return;
  const std::vector<TrialFbRow> rows = FubenData::Instance->GetTrialFbViewFbList();
  std::vector<ViewValue> values;
  for (const TrialFbRow& r : rows) values.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(values));
  // Without rows nothing is selected; place_ and fuben_id_ keep their values for a later flush.
  if (rows.empty()) return;
  // This runs even when the selected row is unchanged, which is how new counts reach the rule
  // text.
  Select(place_);
}

void TrialFbView::Select(int place) {
  if (!list_ || list_->GetCount() == 0) return;
  // A place past the end, such as 3 after the list has shrunk to two rows, falls back to the first
  // row.
  if (place < 1 || place > list_->GetCount()) place = 1;
  place_ = place;
  const TrialFbRow* r = list_->GetDataList()[static_cast<size_t>(place - 1)].AsObject<TrialFbRow>();
  if (r) fuben_id_ = r->fuben_id;
  if (list_->GetSelectIndex() != place) list_->SelectIndex(place);
  FlushDetail();
  FlushRewards();
  FlushButtons();
}

std::string TrialFbView::RuleLine(int fuben_id) const {
  const FuBenRow* row = FuBenRowOf(fuben_id);
  const TrialKind kind = KindOf(fuben_id);
  if (!row || kind == TrialKind::None) return {};
  // The entry item: the first cost with a count, else the last cost's item with none needed.
  int need = 0, item_id = 0;
  // With costs (id 5, count 0) and (id 7, count 2) the loop stops at item 7 with need 2. If no
  // cost has a count, it ends on the last id with need 0.
  for (const ConsumeEntry& c : row->enterCfg.consumes) {
    item_id = c.id;
    if (c.count > 0) {
      need = c.count;
      break;
    }
  }
  const int owned = ItemData::Instance && item_id > 0 ? static_cast<int>(ItemData::Instance->GetItemNumInBagById(item_id)) : 0;
  const std::string name = ItemData::Instance && item_id > 0 ? ItemData::Instance->GetItemName(item_id) : std::string();
  // Without RoleData the level counts as 0, so any positive entry level is drawn in red.
  const int level = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
  const std::string level_text = Fmt("MaterialFB", level < row->minLevel ? "LevelRedTitle" : "LevelGreenTitle", row->minLevel);
  const std::string item_text = Fmt("MaterialFB", owned < need ? "RedTitle" : "GreenTitle", owned, need);
  switch (kind) {
    case TrialKind::Guard: {
      int rest = 0, total = 0;
      if (FubenData::Instance) {
        const std::vector<TrialFbRow> rows = FubenData::Instance->GetTrialFbViewFbList();
        // The purchase counts come from the row at place_, not from a search for fuben_id, so
        // place_ must already point at the guard row. Select sets it before FlushDetail runs. A
        // place out of range gives 0 of 0.
        if (place_ >= 1 && static_cast<size_t>(place_) <= rows.size()) {
          rest = rows[static_cast<size_t>(place_ - 1)].rest_buy_times.value_or(0);
          total = rows[static_cast<size_t>(place_ - 1)].total_buy_times;
        }
      }
      const std::string buy_text = Fmt("MaterialFB", rest < total ? "RedTitle" : "GreenTitle", rest, total);
      return Fmt("Fuben", "TrialFbRuleTitle", level_text, item_text, buy_text);
    }
    case TrialKind::Ride:
      // This format and the next take the item's name before its counts; the guard format has no
      // name and takes the purchases last.
      return Fmt("Fuben", "TrialFbRuleTitle1", level_text, name, item_text);
    case TrialKind::WingGod:
      return Fmt("Fuben", "TrialFbRuleTitle2", level_text, name, item_text);
    case TrialKind::None:
      break;
  }
  return {};
}

void TrialFbView::FlushDetail() {
  const int id = GetFuBenId();
  if (id <= 0 || !FuBenRowOf(id)) return;
  DrawRich(GetWidget("rich_remind_text"), RuleLine(id), 18.f);
}

void TrialFbView::FlushRewards() {
  const int id = GetFuBenId();
  if (id <= 0 || !FubenCtrl::Instance) return;
  const auto awards = FubenCtrl::Instance->GetFuBenAwardById(id);
  if (!awards) return;
  Node* panel = GetWidget("layout_into_trial_fb");
  auto ph = ph_list.find("ph_item_cell1");
  // The reward list is made on the first flush that has both rewards and a place for them, then
  // reused until ReleaseCallBack.
  if (!rewards_ && panel && ph != ph_list.end()) {
    BaseCell::RegisterItemType<FubenAwardItem>();
    rewards_ = ListView::Create(ph->second.origin.x, ph->second.origin.y, kCell, kCell, ScrollDirection::Horizontal,
                                [] { return std::make_unique<BaseCell>(); });
    rewards_->SetItemsInterval(kCellGap);
    rewards_->AddTo(panel, 10);
  }
  if (!rewards_) return;
  // The pass rewards in their order, first reward first.
  std::vector<ViewValue> cells;
  for (const FubenAwardItem& a : *awards) cells.push_back(ViewValue::Object(a));
  const float n = static_cast<float>(cells.size());
  // Three rewards take 3 * 60 + 2 * 50 = 280 points. The test on n keeps an empty strip at 0
  // instead of -50.
  const float width = n * kCell + (n > 0 ? (n - 1) * kCellGap : 0);
  rewards_->SetDataList(std::move(cells));
  if (ScrollView* view = rewards_->GetView()) {
    view->setContentSize(Size(width, kCell));
    // The position depends on the width and must be set again whenever the number of rewards
    // changes: 280 points in an area of 400 start at 60.
    if (Node* area = GetWidget("layout_into_trial_fb")) view->setPositionX((area->getContentSize().width - width) / 2);
  }
}

void TrialFbView::FlushButtons() {
  const TrialKind kind = KindOf(GetFuBenId());
  Node* buy = GetWidget("btn_into1");
  Node* enter = GetWidget("btn_into2");
  if (!buy || !enter || !buy_x_ || !enter_x_) return;
  if (kind == TrialKind::Guard) {
    buy->setVisible(true);
    // Another kind may have moved the enter button to the middle, so its layout position is
    // restored.
    enter->setPositionX(*enter_x_);
  } else if (kind == TrialKind::Ride || kind == TrialKind::WingGod) {
    buy->setVisible(false);
    // Halfway between the two layout positions: with buy at 100 and enter at 300 this gives 300 -
    // 200 / 2 = 200. Working from the stored values keeps repeated flushes from shifting the
    // button further.
    enter->setPositionX(*enter_x_ - (*enter_x_ - *buy_x_) / 2);
  }
}

void TrialFbView::OnClickBuy() {
  if (GetFuBenId() <= 0) return;
  const int price = GuardFubenCfg && !GuardFubenCfg->buyConsume.empty() ? GuardFubenCfg->buyConsume.front().count : 0;
  // One Alert serves all clicks; its text and OK action are set anew each time, so the price shown
  // is the configuration's current one. The request is sent from the OK action, not from this
  // click.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(Fmt("Fuben", "BuyFB", price));
  alert_->SetOkFunc([] { FubenCtrl::SendCSGuardFuBenBuyCount(); });
  alert_->Open();
}

void TrialFbView::OnClickEnter() {
  if (GetFuBenId() > 0) FubenCtrl::EnterFubenReq(GetFuBenId());
}

// place_ and fuben_id_ are left alone here, which is what carries the selection over to the next
// opening.
void TrialFbView::ReleaseCallBack() {
  list_.reset();
  rewards_.reset();
  if (alert_) {
    alert_->DeleteMe();
    alert_.reset();
  }
}
