// HundRedActivityView, the consumption-ranking page (tab 4): the participation award's button
// (its award shown on it, glowing while claimable, the claimed stamp once taken), the player's
// consumption against the award's need, and the ten places with their holders, needs and awards.
// The claim is no payment and goes straight to the server, whatever the state shown.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// InitConsumerRank wires the button, makes the ranking list and ends in FlushRechargeRank, which
// redraws the page from the model. The flush makes the award cell and the glow on its first
// successful pass, then sets stamp, glow and button from the claim state, writes the two
// consumption texts and feeds the list. The list's renders draw one place apiece, with an inner
// list for its awards. ReleaseConsumerRank empties the three members that the creation guards
// depend on, so it has to run before the page is built anew.
constexpr int kConsumeEffect = 29;
constexpr float kConsumeEffectScale = 1.1f;
constexpr float kConsumeFontSize = 18;
constexpr float kRankTipsFontSize = 16;
constexpr float kRankRowSpace = 4;
constexpr float kRankAwardSpace = 4;
// Both the length of kMedals and the upper bound of the medal test in the row render, which keeps
// the array index in range.
constexpr int kMedalPlaces = 3;
// The medals of places 1, 2 and 3.
constexpr const char* kMedals[kMedalPlaces] = {"026", "025", "024"};
constexpr int kConsumeListZ = 10;

// Null for a missing part. The callers here cast the result, and a dynamic_cast of null is null
// again, so an absent widget is just not drawn.
Node* RankPart(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it != r.node_t_list.end() ? it->second.get() : nullptr;
}

// Parses first and centres afterwards, so the centring is applied to the text just set. A node
// that is null or no RichText is passed over.
void CentredRich(Node* node, const std::string& text, float size) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  XUI::RichTextSetCenter(rich);
}

// Falls back to an empty string while the text tables are not there, so callers can use the result
// directly.
std::string HundRedText(const char* key) { return Language::Instance ? Language::Instance->Text("HundRedAct", key) : ""; }

}  // namespace

// ---- HundRedActRankListRender

HundRedActRankListRender::HundRedActRankListRender() = default;
HundRedActRankListRender::~HundRedActRankListRender() = default;

void HundRedActRankListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // The layout's placeholder decides where the awards stand; the fixed rectangle serves layouts
  // without it.
  auto it = ph_list.find("ph_rank_award_list");
  const Rect r = it != ph_list.end() ? it->second : Rect(420, 4, 300, 84);
  awards_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<HundRedActRenderCell>(); });
  awards_->SetItemsInterval(kRankAwardSpace);
  awards_->SetCentred(true);
  awards_->AddTo(view, 5);
}

void HundRedActRankListRender::OnFlush() {
  const auto* row = data_.AsObject<HundRedActivityData::RankRow>();
  if (!row) return;
  // Places count from 1 and the medal array from 0: place 3 reads index 2, "024", and place 4
  // fails the test and gets a number instead. The lower bound keeps a place of 0 from reading
  // index -1.
  const bool medal = row->place >= 1 && row->place <= kMedalPlaces;
  // Visibility is set in both cases, because the render may have shown a medal place before. The
  // texture is loaded for medal places alone, as kMedals has no entry for the others.
  if (auto* img = dynamic_cast<ImageView*>(RankPart(*this, "img_rank_medal"))) {
    img->setVisible(medal);
    if (medal) img->loadTexture(ResPath::GetOperateTwo(kMedals[row->place - 1]));
  }
  // The opposite of the medal: the label shows where the medal is hidden, and its text is emptied
  // for medal places.
  if (auto* place = dynamic_cast<Label*>(RankPart(*this, "lbl_rank_place"))) {
    place->setVisible(!medal);
    place->setString(!medal && Language::Instance
                         ? Language::Instance->Format("OpenServiceAcitivity", "ConsumeRankName", row->place)
                         : "");
  }
  // The holder's name is player text: a plain label draws it as it is.
  if (auto* name = dynamic_cast<Label*>(RankPart(*this, "lbl_rank_name")))
    name->setString(row->entry ? row->entry->name : HundRedText("ConsumeRankUserName"));
  // The need comes from the config row, so it is shown for a place with or without a holder.
  CentredRich(RankPart(*this, "rich_consumeTips"),
              Language::Instance ? Language::Instance->Format("HundRedAct", "ReChargeYB", row->cfg.needYb) : "",
              kRankTipsFontSize);
  if (awards_) {
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    // The whole award list is converted here, unlike the participation award on the button, which
    // shows its first entry alone.
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(row->cfg.award, true, true, true))
      cells.push_back(ViewValue::Object(a));
    awards_->SetDataList(std::move(cells));
  }
}

// ---- the page

AnimateSprite* HundRedActivityView::GetConsumeEffect() const { return consume_effect_.as<AnimateSprite>(); }

void HundRedActivityView::InitConsumerRank() {
  Node* page = GetWidget("layout_hundred_consume_rank");
  if (!page) return;
  // Starts hidden because FlushRechargeRank leaves the stamp untouched while the model has no
  // claim state yet.
  if (Node* got = GetWidget("img_Get")) got->setVisible(false);
  XUI::AddClickEventListener(GetWidget("btn_consume_oreward"), [this] { OnClickConsumeAward(); });
  // A second call keeps the existing list and goes on to the flush.
  if (!consume_rank_list_) {
    const Rect r = PlaceholderRect("ph_consume_rank_list", Rect(10, 10, 520, 400));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_consume_rank_item");
    consume_rank_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                          [] { return std::make_unique<HundRedActRankListRender>(); },
                                          item ? &*item : nullptr);
    consume_rank_list_->SetItemsInterval(kRankRowSpace);
    consume_rank_list_->AddTo(page, kConsumeListZ);
  }
  // Draws what the model already holds, so the page is filled on opening without waiting for a new
  // record.
  FlushRechargeRank();
}

void HundRedActivityView::OnClickConsumeAward() {
  // Sends the configured ranking type with two zeros; the claim state is not looked at here.
  if (HundRedActivityCtrl::Instance)
    HundRedActivityCtrl::Instance->CSHunRedActReq(HundRedActivityData::GetHundRedActCfg()->ConsumeRankType, 0, 0);
}

void HundRedActivityView::FlushRechargeRank() {
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  auto* btn = dynamic_cast<Button*>(GetWidget("btn_consume_oreward"));
  // The button is the parent of the award cell and the glow, so without it nothing is drawn. The
  // same return also skips the texts and the ranking list below.
  if (!m || !btn) return;
  const HundredRankAward& join = HundRedActivityData::GetHundRedActCfg()->consumeRank.awards;
  // The award and its glow stand on the button from the first flush after each load; the cell
  // takes no touches, so a press on it is the button's.
  if (!consume_award_cell_) {
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    consume_award_cell_ = std::make_unique<BaseCell>();
    consume_award_cell_->SetIsShowTips(false);
    const Size s = btn->getContentSize();
    // The cell is a child of the button, so this is worked out in the button's own coordinates:
    // half of the spare width and height on each side.
    consume_award_cell_->SetPosition((s.width - BaseCell::kSize) / 2, (s.height - BaseCell::kSize) / 2);
    consume_award_cell_->AddTo(btn, 1);
    if (Layout* cv = consume_award_cell_->GetView()) cv->setTouchEnabled(false);
    // Runs once per created cell, as the award comes from the config and later flushes change just
    // the state around it.
    const std::vector<CommonFunc::AwardData> first =
        join.award.empty() ? std::vector<CommonFunc::AwardData>{} : CommonFunc::ChangeDataListByParam({join.award.front()});
    if (!first.empty()) consume_award_cell_->SetData(first.front());
    EffectArgs args;
    args.scale = kConsumeEffectScale;
    // Made in the same block as the cell, so consume_award_cell_ guards both. Resetting one
    // without the other would lose the glow or add a second one.
    consume_effect_ = NodeRef(RenderUnit::CreateEffect(kConsumeEffect, btn, args));
  }
  Node* got = GetWidget("img_Get");
  // No state means no record to go by, and then stamp, glow and button stay as they were.
  if (const std::optional<int> state = m->GetCanGetState()) {
    Node* effect = consume_effect_.get();
    if (*state == static_cast<int>(HundRedActDrawFlag::ArleadyDrawFlag)) {
      if (effect) effect->setVisible(false);
      // Draw orders compare between siblings, so the stamp is raised only when it shares the
      // button's parent. With the button at order 5 the stamp goes to 6 and covers the award cell,
      // which is drawn inside the button.
      if (got) {
        got->setVisible(true);
        // Above the award cell on the button.
        if (got->getParent() == btn->getParent()) got->setLocalZOrder(btn->getLocalZOrder() + 1);
      }
      // Once the award is taken the button takes no further claim.
      XUI::SetButtonEnabled(btn, false);
    } else if (*state == static_cast<int>(HundRedActDrawFlag::CanDrawFlag)) {
      if (effect) effect->setVisible(true);
      XUI::SetButtonEnabled(btn, true);
    } else {
      // Covers every state other than drawn and drawable: no stamp and no glow, yet the button
      // stays enabled and a press still sends the request.
      if (effect) effect->setVisible(false);
      if (got) got->setVisible(false);
      XUI::SetButtonEnabled(btn, true);
    }
  }
  // The first text is the player's own total from the model, the second the configured need, so
  // the two can be compared on the page.
  if (Language::Instance) {
    CentredRich(GetWidget("rich_curConsume"), Language::Instance->Format("HundRedAct", "NowCostYB", m->GetConsumeRankCost()),
                kConsumeFontSize);
    CentredRich(GetWidget("rich_needConsume"), Language::Instance->Format("HundRedAct", "NeedConsume", join.needYb),
                kConsumeFontSize);
  }
  if (consume_rank_list_) {
    // When the model gives no ranking the vector stays empty and is still handed over, which
    // removes rows left from an earlier flush.
    std::vector<ViewValue> rows;
    if (const auto places = m->SetConsumeRankInfo())
      for (const HundRedActivityData::RankRow& row : *places) rows.push_back(ViewValue::Object(row));
    consume_rank_list_->SetDataList(std::move(rows));
  }
}

void HundRedActivityView::ReleaseConsumerRank() {
  // The list and the cell are the members tested before creation, so emptying them is what lets
  // the next load build them again. The effect reference goes with them, since its node hung on
  // the old button.
  consume_rank_list_.reset();
  consume_award_cell_.reset();
  consume_effect_ = NodeRef();
}
