/*
 * Shows a ranking as a list with one row per reward place, and writes the player's own total
 * beside it. The view creates the list once in InitView, and each flush hands it the placed rows
 * of the record as values. A row item builds its award list in CreateChild and fills its widgets
 * in its own flush. Its place is its index in the list, so the order of rankAry decides which
 * image or number it shows.
 */
#include "game/common_ot_activity/ot_athletics_rank_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/rich_text_util.h"

// ------------------------------------------------------------------------- AthleticsRankView

void AthleticsRankView::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Vertical, kRowSpacing, kListZ,
                                 [] { return std::make_unique<AthleticsRankItem>(); });
  if (list_) list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
}

void AthleticsRankView::OnFlush() {
  const OtRankRecord* r = Record<OtRankRecord>();
  // Without a record the rows and the total stay as they were.
  if (!r) return;
  if (list_) {
    std::vector<ViewValue> rows;
    for (const OtPlacedRow& row : r->rankAry) rows.push_back(ViewValue::Object(row));
    list_->SetDataList(std::move(rows));
  }
  if (RichText* total = ot_page_parts::Rich(*this, "rich_totle_xh")) {
    const OtRankEntry* e = Entry<OtRankEntry>();
    // A missing entry and an unset rank value both count as 0, so the total line is still written.
    const ot_page_parts::CountTexts t = ot_page_parts::NeedCount(viewID, e ? e->myRankVal.value_or(0) : 0);
    // Only the caption sits inside the colour tag; the value follows the closing brace.
    RichTextUtil::ParseRichText(total, "{wordcolor;E4C1A0;" + t.caption + "}" + t.value, kFontSize);
  }
}

void AthleticsRankView::ReleaseCallBack() { list_.reset(); }

// ------------------------------------------------------------------------- AthleticsRankItem

AthleticsRankItem::~AthleticsRankItem() = default;

void AthleticsRankItem::CreateChild() {
  // The base builds the row first, because AwardCells needs its view and placeholders.
  BaseRender::CreateChild();
  // A row without data gets no award list here, which is why the flush tests awards_.
  if (!HasData()) return;
  awards_ = ot_page_parts::AwardCells(*this, "ph_awards", [] { return std::make_unique<ActCell>(); }, kAwardSpacing,
                                      kAwardZ);
}

void AthleticsRankItem::OnFlush() {
  const OtPlacedRow* row = data_.AsObject<OtPlacedRow>();
  if (!row || !row->cfg) return;
  // Index 2 shows img_rank_2 and hides the number; index 4 hides the image and shows the text 4.
  const int place = GetIndex();
  const bool podium = place >= 1 && place <= 3;
  if (auto* img = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_rank"))) {
    img->setVisible(podium);
    // The image is loaded for places 1 to 3 only, so place 4 never asks for img_rank_4.
    if (podium) img->loadTexture(ResPath::GetOTActivity("img_rank_" + std::to_string(place)));
  }
  if (auto* number = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_rank"))) {
    number->setVisible(!podium);
    number->setString(std::to_string(place));
  }
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(row->cfg->awards));
  if (RichText* upper = ot_page_parts::Rich(*this, "rich_need"))
    RichTextUtil::ParseRichText(upper, ot_page_parts::Format("AthleticsRank", row->cfg->targetVal),
                                AthleticsRankView::kFontSize);
  if (RichText* lower = ot_page_parts::Rich(*this, "rich_type")) {
    // The line takes two lookups: the rank type, 0 when unset, picks a type name, and that name
    // then fills the AthleticsRank1 format.
    const std::string type =
        Language::Instance ? Language::Instance->TextAt({"OTActivity", "AthleticsRankType", row->atType.value_or(0)})
                           : std::string();
    const std::string line = Language::Instance ? Language::Instance->FormatAt({"OTActivity", "AthleticsRank1"}, type)
                                                : std::string();
    RichTextUtil::ParseRichText(lower, line, AthleticsRankView::kFontSize);
  }
  // The holder's name is set as a label's text: whatever it holds is shown as written.
  if (auto* name = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_name"))) {
    // A place with no role and one whose role has an empty name both show the NoPost text.
    const bool held = row->role && !row->role->name.empty();
    name->setString(held ? row->role->name
                         : (Language::Instance ? Language::Instance->TextAt({"Common", "NoPost"}) : std::string()));
  }
}
