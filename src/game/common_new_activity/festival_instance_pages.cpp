/*
 * Draws two festival pages, an instance entry and a snowflake hand-in, from whatever record
 * GetRecord returns at that moment. InitView looks up or creates the nodes, OnFlush writes the
 * record's values into them, and a click sends a request carrying the host view's name and the
 * activity type. The click handlers change no count themselves, so new numbers show only when a
 * later flush reads a changed record. Nodes and strips that a layout lacks stay null, and the
 * drawing steps test for that.
 */
#include "game/common_new_activity/festival_instance_pages.h"

#include <algorithm>
#include <string>

#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

using FinType = CommonNewActivityData::CommonTabType;
// The ingots that add one value, shown when the config names none.
constexpr int64_t kFinYbAddDefault = 8888;
constexpr float kFinTextSize = 16;
// The snowflakes' texts and tier labels, and their tip.
constexpr Color3B kFinGreen{0x27, 0xEE, 0x18};
constexpr Color3B kFinTipColour{0xFF, 0xDF, 0x3C};

// Gives an empty text while Language does not exist. A call without arguments takes the plain
// lookup and skips formatting altogether.
template <class... A>
std::string FinText(std::string_view key, const A&... args) {
  if (!Language::Instance) return "";
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text("CommonActivityTab", key);
  else return Language::Instance->Format("CommonActivityTab", key, args...);
}

// A rich text drawn with its own default colour (the colour of the parts that name none).
void FinRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred,
             Color3B colour) {
  // A layout without the named text is passed over, so one OnFlush can serve layouts that hold
  // different sets of texts.
  auto* rich = KitWidget<RichText>(nodes, name);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, colour);
  if (centred) XUI::RichTextSetCenter(rich);
}

Color3B FinColour(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Without a controller the request is dropped silently. Neither page has an extra argument to
// give, hence the two zeros.
void FinSend(std::string_view view, int type) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, 0, 0);
}

// Without bag data the count is 0, so a cost measured against it reads as not met.
int64_t FinBagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Turns a node to run from its bottom upward about its own centre.
void FinStandUpright(Node* n) {
  if (!n) return;
  // Moving the anchor alone would shift the node, so the position moves by the same distance. With
  // anchor (0, 0), position (50, 100) and size 200 x 20, the new position is (150, 110), the old
  // centre. The sum uses the unscaled content size. Afterwards the position is the centre and the
  // content width is the upright height, which MakeTierLabels relies on.
  const Vec2 a = n->getAnchorPoint();
  const Size s = n->getContentSize();
  const Vec2 p = n->getPosition();
  n->setAnchorPoint(Vec2(0.5f, 0.5f));
  n->setPosition(p.x + s.width * (0.5f - a.x), p.y + s.height * (0.5f - a.y));
  n->setRotation(-90);
}

}  // namespace

// ------------------------------------------------------------------ Coldness

int64_t ColdnessRender::EnterCost(const ColdnessPageRecord& r) {
  // The fallback covers two cases: no config at all, and a config that leaves the cost out.
  return r.config ? r.config->enterConsume.value_or(festival_events::kColdnessMax) : festival_events::kColdnessMax;
}

void ColdnessRender::InitView() {
  // Without the placeholder or the view no strip is made and rewards_ stays null, which OnFlush
  // checks before filling it.
  if (auto it = ph_list.find("ph_cn_list"); it != ph_list.end() && GetView())
    rewards_ = MakeRewardStrip(GetView(), it->second, [] { return std::make_unique<BaseCell>(); },
                               {.gap = 5, .item_width = BaseCell::kSize, .item_height = BaseCell::kSize});
  for (const char* name : {"rice_cn_val", "rice_cn_des"})
    if (auto* rich = KitWidget<RichText>(node_t_list, name)) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_cn_infb"), [this] { OnClickBtnInCnFb(); }, true);
}

void ColdnessRender::OnFlush() {
  const ColdnessPageRecord* r = GetRecord();
  if (!r) return;
  const Color3B base = FinColour(COLOR3B.COLOR_36FF00);
  if (GetName() == festival_events::kBagColdnessView) {
    // Before the config names the item the line stays empty.
    std::string line;
    // Only the first entry of the cost list is shown and compared.
    if (r->config && !r->config->consumes.empty()) {
      const FestivalConsume& cost = r->config->consumes.front();
      // The item may be unknown to the item table; the line is then written with an empty name
      // instead of being dropped. Holding exactly the needed number counts as enough: 5 held
      // against 5 gets the reached colour.
      const ItemConfigRecord* item = ItemData::Config(cost.id);
      const int64_t have = FinBagCount(cost.id);
      line = FinText("consumesTip", cost.id, item ? item->name : std::string(),
                     ReachColour(have >= cost.count, reach_pairs::kPlain), have, cost.count);
    }
    FinRich(node_t_list, "rice_cn_val", line, kFinTextSize, true, base);
  } else {
    // Here the cost is an accumulated value from the server's data, not a bag item. A value the
    // server has not sent reads as 0 in Have and in the line below.
    const int64_t have = Have(*r), need = EnterCost(*r);
    FinRich(node_t_list, "rice_cn_val", FinText("SlmbDes2", ReachColour(need <= have, reach_pairs::kTask), have, need),
            kFinTextSize, true, base);
    FinRich(node_t_list, "rice_cn_xh", FinText("SlmbDes3", r->actData.get_val.value_or(0)), kFinTextSize, false, base);
    FinRich(node_t_list, "rice_cn_des",
            FinText("SlmbDes1", r->config ? r->config->consumeYbAdd.value_or(kFinYbAddDefault) : kFinYbAddDefault),
            kFinTextSize, true, base);
  }
  // An empty list is set when there is no config, so rewards from an earlier record do not stay on
  // the page.
  if (rewards_) rewards_->SetDataList(RewardValuesAsIs(r->config ? r->config->showAwards : std::vector<AwardEntry>{}));
}

void ColdnessRender::OnClickBtnInCnFb() {
  // A missing record counts as a cost not met: the window stays open.
  const ColdnessPageRecord* r = GetRecord();
  // The request goes out whether or not the cost is met: entering is the server's decision.
  // With the cost met the window makes way for the instance first.
  if (r && EnterCost(*r) <= Have(*r)) CloseHost(*this);
  FinSend(GetName(), FinType::Coldness);
}

void ColdnessRender::ReleaseCallBack() { rewards_.reset(); }

// ------------------------------------------------------------------ snowflakes

float CommonXuehua::BarPercent(const XuehuaPageRecord& r) {
  // Tiers past the fourth are cut off here, as they are for the marks and labels, so the bar and
  // its marks divide the same height. Without a config the target list is empty.
  std::vector<int64_t> targets;
  if (r.config)
    for (size_t i = 0; i < r.config->AwardsCfg.size() && i < static_cast<size_t>(kTiers); ++i)
      targets.push_back(r.config->AwardsCfg[i].needCount);
  return MilestoneFill(targets, r.nXuehuaCount) * 100.f;
}

void CommonXuehua::InitView() {
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_xuehua"), [this] { OnCLickSendXuehua(); }, true);
  for (int s = 1; s <= kSlots; ++s) {
    // Placeholders are numbered from 1 and slots_ from 0. A missing placeholder leaves its slot
    // null, and OnFlush skips that slot while the others keep their numbers.
    auto it = ph_list.find("ph_xuehua_cell_" + std::to_string(s));
    if (it == ph_list.end() || !GetView()) continue;
    auto& cell = slots_[static_cast<size_t>(s - 1)];
    cell = std::make_unique<BaseCell>();
    cell->SetPosition(it->second.origin.x, it->second.origin.y);
    cell->AddTo(GetView(), 100);
  }
  // The bar is drawn over its background, both turned to fill from the bottom; the tier marks lie
  // above it.
  Node* bg = KitNode(node_t_list, "pro_bg");
  // Without a background or its parent there is no bar, and with bar_ null no tier labels are made
  // either.
  if (bg && bg->getParent()) {
    auto bar = LoadingBar::create(ResPath::GetFCommon("pro_018"), 0);
    bar->setContentSize(bg->getContentSize());
    bar->setAnchorPoint(bg->getAnchorPoint());
    bar->setPosition(bg->getPosition());
    bar->setName("pro_xuehua");
    // The parent node owns the bar from here on; bar_ only points to it. The drawing order is
    // background, bar one above it, marks two above and labels three above.
    bar_ = bg->getParent()->addChild(std::move(bar), bg->getLocalZOrder() + 1);
    FinStandUpright(bg);
    FinStandUpright(bar_);
    for (int i = 1; i <= kTiers; ++i)
      if (Node* mark = KitNode(node_t_list, "ball_" + std::to_string(i))) mark->setLocalZOrder(bar_->getLocalZOrder() + 1);
  }
  MakeTierLabels();
}

void CommonXuehua::MakeTierLabels() {
  const XuehuaPageRecord* r = GetRecord();
  // The config may arrive after InitView, so OnFlush tries again until the bar, the record and the
  // config are all there. The flag then stops a second set of labels; later flushes change only
  // their texts.
  if (labels_made_ || !bar_ || !r || !r->config || !bar_->getParent()) return;
  labels_made_ = true;
  // One label per tier beside the bar, at the top of the tier's segment.
  const size_t tiers = std::min(r->config->AwardsCfg.size(), static_cast<size_t>(kTiers));
  // The bar is already turned, so its width is the height seen on screen and its position is the
  // centre. With size 200 x 20 at (100, 300), the bottom is 300 - 100 = 200 and the labels start
  // at x = 100 + 10 + 8 = 118.
  const Size s = bar_->getContentSize();
  const Vec2 c = bar_->getPosition();
  const float bottom = c.y - s.width / 2;
  for (size_t i = 0; i < tiers; ++i) {
    auto label = Label::create("", 18);
    label->setTextColor(Color4B{0x27, 0xEE, 0x18, 255});
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(c.x + s.height / 2 + 8, bottom + MilestoneAt(static_cast<int>(i) + 1, static_cast<int>(tiers), s.width));
    label->setName("lab_xuehua_tier_" + std::to_string(i + 1));
    labels_[i] = bar_->getParent()->addChild(std::move(label), bar_->getLocalZOrder() + 2);
  }
}

void CommonXuehua::OnFlush() {
  const XuehuaPageRecord* r = GetRecord();
  if (!r) return;
  MakeTierLabels();
  // A named empty list gives the reference below something that lives until the end of the
  // function.
  const std::vector<XuehuaMilestone> none;
  const std::vector<XuehuaMilestone>& tiers = r->config ? r->config->AwardsCfg : none;
  // Without a config (before the view's first info message) the texts and cells stay empty.
  FinRich(node_t_list, "rich_xuehua_tips",
          r->config ? FinText("XuehuaCount", FinBagCount(r->config->itemId), r->config->itemId) : "", 18, false, kFinGreen);
  // The total is set against the last configured tier; the empty check must come first because
  // back() needs an element.
  FinRich(node_t_list, "rich_xuehua_params",
          r->config && !tiers.empty() ? FinText("XuehuaPro", r->nXuehuaCount, tiers.back().needCount) : "", 18, false,
          kFinGreen);
  for (int s = 1; s <= kSlots; ++s) {
    BaseCell* cell = GetSlot(s);
    if (!cell) continue;
    // Both numbers count from 1. Slot 2 maps to (3, 1) and so shows tiers[2].awards[0]. With only
    // two tiers configured, slots 1 to 3 are cleared and slot 4 shows tiers[1].awards[0].
    const auto [tier, reward] = kSlotRewards[static_cast<size_t>(s - 1)];
    const XuehuaMilestone* t = static_cast<size_t>(tier) <= tiers.size() ? &tiers[static_cast<size_t>(tier - 1)] : nullptr;
    const std::vector<ViewValue> shown =
        t && static_cast<size_t>(reward) <= t->awards.size() ? RewardValuesAsIs({t->awards[static_cast<size_t>(reward - 1)]})
                                                              : std::vector<ViewValue>{};
    if (shown.empty()) cell->ClearData();
    else cell->SetData(shown.front());
  }
  for (int i = 1; i <= kTiers; ++i) {
    const XuehuaMilestone* t = static_cast<size_t>(i) <= tiers.size() ? &tiers[static_cast<size_t>(i - 1)] : nullptr;
    if (Label* label = GetTierLabel(i)) label->setString(t ? std::to_string(t->needCount) : "");
    // A total equal to the target lights the mark: 50 against 50 gives the lit picture. A tier the
    // config lacks gets the dark one and an empty label.
    if (auto* mark = KitWidget<ImageView>(node_t_list, "ball_" + std::to_string(i)))
      mark->loadTexture(ResPath::GetFCommon(t && t->needCount <= r->nXuehuaCount ? "ball_liang" : "ball_an"));
  }
  FinRich(node_t_list, "rich_xuehua_desc", FinText("XuehuaProTips"), 18, false, kFinTipColour);
  if (bar_) bar_->setPercent(BarPercent(*r));
}

void CommonXuehua::OnCLickSendXuehua() {
  // Sent as it is: what a hand-in takes from the bag and adds to the total is the server's.
  FinSend(GetName(), FinType::Xuehua);
}

void CommonXuehua::ReleaseCallBack() {
  for (auto& cell : slots_) cell.reset();
}

// ------------------------------------------------------------------ registration

void RegisterInstancePages(FestivalPageKinds& kinds) {
  // Each class is registered under the same activity type its own click sends, so the two must
  // change together.
  constexpr std::string_view by = "RegisterInstancePages";
  RegisterFestivalPage<ColdnessRender>(kinds, FinType::Coldness, by);
  RegisterFestivalPage<CommonXuehua>(kinds, FinType::Xuehua, by);
}
