// The records tab: an accordion of three groups (personal, guild, world) whose entries each name
// a (page, kind) of trade records, beside the list of the chosen entry's records. Records stay
// cached by (page, kind) while the window shows this tab; an entry without records asks for them
// and keeps the rows shown until the answer comes.
#include <array>

#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/auction_company/auction_company_view.h"
#include "game/common/res_path.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/list_view.h"

namespace {

using Data = AuctionCompanyData;

// Describes one accordion group. The text table supplies the captions, and types decides by
// position which of them become entries and what they request.
struct RecordGroup {
  int page;
  const char* title;
  std::array<int, 3> types;  // the kind of entry 1, 2, 3 (0: no such entry)
  bool every_entry;          // every entry names the first kind
};
// The order is significant: the group at position g takes its captions from text list g + 1, so
// moving a row here without moving its texts would put captions on the wrong records.
constexpr RecordGroup kGroups[3] = {
    {Data::enCosignRecordActor, "txt_person_record", {Data::enCosignRecordBuy, Data::enCosignRecordSell, Data::enCosignRecordAuction}, false},
    {Data::enCosignRecordGuild, "txt_gulid_record", {Data::enCosignRecordSell, Data::enCosignRecordAuction, 0}, false},
    {Data::enCosignRecordServer, "txt_world_record", {Data::enCosignRecordSell, 0, 0}, true},
};

LayoutRecord RowOf(float w, float h) {
  LayoutRecord r;
  r.kind = "layout";
  r.w = w;
  r.h = h;
  return r;
}

std::string RecordNode(const char* name) { return std::string("layout_record.") + name; }

}  // namespace

void AuctionCompanyView::InitTraceRecord() {
  if (record_built) return;
  Node* page = GetWidget("layout_record");
  if (!page) return;
  // Set before the placeholders are looked up, so a layout lacking one of them is not tried again
  // on the next call. The list and the accordion can therefore each be null, and their users test
  // for that.
  record_built = true;
  if (auto ph = ph_list.find("ph_record_list"); ph != ph_list.end()) {
    const Rect& r = ph->second;
    record_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<TraceRecordItem>(); });
    record_list_->SetItemsInterval(2);
    record_list_->AddTo(page, 10);
  }
  auto ph = ph_list.find("ph_record_accordion");
  if (ph == ph_list.end()) return;
  const Rect& r = ph->second;
  accordion_ = std::make_unique<AccordionCustom>();
  accordion_->Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                     [] { return std::make_unique<TraceAccordionItemRender>(); }, 0,
                     {RowOf(TraceAccordionItemRender::kW, TraceAccordionItemRender::kH)},
                     RowOf(TraceAccordionItemRender::kW, TraceAccordionItemRender::kH));
  accordion_->AddTo(page, 10);
  // One handler serves expanding, collapsing and selecting. It does not learn which of them
  // happened and decides by the node's layer and data alone.
  auto choose = [this](AccordionCustomItemRender* node) { OnSeclectCell(node); };
  accordion_->SetExpandCallBack(choose);
  accordion_->SetUnExpandCallBack(choose);
  accordion_->SetSelectCallBack(choose);
  std::vector<AccordionNode> tree;
  for (int g = 0; g < 3; ++g) {
    const RecordGroup& group = kGroups[g];
    AccordionNode node;
    // A group's data carries no type, which is one of the two signs by which OnSeclectCell tells
    // it from an entry.
    node.data = ViewValue::Map({{"bg", ResPath::GetCommon("btn_long_select")},
                                {"title", ResPath::GetAuctionCompany(group.title)},
                                {"page", group.page}});
    // Text lists are numbered from 1, hence g + 1. Without a Language instance the captions are
    // empty and the group is built with no entries.
    const std::vector<std::string> captions =
        Language::Instance ? Language::Instance->ListAt({"AuctionCompany", "TraceRecord", g + 1}) : std::vector<std::string>{};
    for (size_t e = 0; e < captions.size(); ++e) {
      // An entry the kinds do not name is not built.
      const int type = group.every_entry ? group.types[0] : e < group.types.size() ? group.types[e] : 0;
      // Captions and kinds are matched by position. In the guild group the third caption (e = 2)
      // finds types[2] = 0 and is skipped, and a fourth would get 0 from the bounds check. In the
      // world group each caption gets types[0], so its entries all ask for the sell records.
      if (type == 0) continue;
      AccordionNode entry;
      entry.data = ViewValue::Map({{"bg", ResPath::GetAuctionCompany("img_select_cell")},
                                   {"caption", captions[e]},
                                   {"page", group.page},
                                   {"type", type}});
      node.child.push_back(std::move(entry));
    }
    tree.push_back(std::move(node));
  }
  accordion_->SetData(tree);
}

void AuctionCompanyView::HandleRecordTabCallBack() {
  if (accordion_) accordion_->JumpItemByID(1);
}

void AuctionCompanyView::OnSeclectCell(AccordionCustomItemRender* node) {
  if (!node) return;
  const ViewValue& d = node->GetData();
  // Both tests must pass before page and type are read as an entry's key.
  if (node->nLayer <= 1 || !d["type"].IsNumber()) {
    // A group: the list is emptied.
    ShowRecords({});
    return;
  }
  const int page = static_cast<int>(d["page"].AsInt());
  const int type = static_cast<int>(d["type"].AsInt());
  // The choice is stored before the cache is consulted, because FlushTraceRecord needs it to find
  // the right records when the requested answer arrives.
  record_page = page;
  record_type = type;
  const std::vector<ConsignRecordItem> stored =
      AuctionCompanyData::Instance ? AuctionCompanyData::Instance->GetTraceRecordData(page, type) : std::vector<ConsignRecordItem>{};
  // Nothing stored, or an empty answer stored: asked (again); the rows shown stay until the answer.
  if (stored.empty()) {
    AuctionCompanyCtrl::CSConsignRecord(page, type);
    return;
  }
  ShowRecords(stored);
}

// Draws the stored records of the entry chosen last, not of whichever answer came in. If the
// player moved from one entry to another while the first answer was pending, that answer does not
// put the first entry's rows on screen. With no entry chosen yet, nothing is drawn.
void AuctionCompanyView::FlushTraceRecord() {
  if (!record_page || !record_type || !AuctionCompanyData::Instance) return;
  ShowRecords(AuctionCompanyData::Instance->GetTraceRecordData(*record_page, *record_type));
}

// Replaces the rows and sets the empty-list picture in one place, so the two agree. An empty
// vector clears the list and shows the picture; the picture is updated even when the list was not
// built.
void AuctionCompanyView::ShowRecords(const std::vector<ConsignRecordItem>& records) {
  if (record_list_) {
    std::vector<ViewValue> rows;
    rows.reserve(records.size());
    for (const ConsignRecordItem& r : records) rows.push_back(ViewValue::Object(r));
    record_list_->SetDataList(std::move(rows));
  }
  if (Node* null_record = GetWidget(RecordNode("img_null_record"))) null_record->setVisible(records.empty());
}

// ---------------------------------------------------------------------------------- release

void AuctionCompanyView::ReleaseOwnTabs() {
  // Widgets are dropped together with their built flags. A flag left true would make the matching
  // Init method return early and leave the reopened window without that tab's content.
  bidding_list_.reset();
  bidding_built = false;
  biddingSortInfoList = {true, false, false};
  sp_list_info = DropDown();
  check_box_list.clear();
  focus_tier_ = 1;
  focus_tabbar_.reset();
  focus_built = false;
  // The stored pointer is compared with the current instance before it is used, since the ItemData
  // it named may be gone or replaced by now. This has to precede the reset of bag_change_, which
  // is needed to identify the registration.
  if (bag_owner_ && bag_owner_ == ItemData::Instance && bag_change_) bag_owner_->UnNotifyDataChangeCallBack(bag_change_);
  bag_change_.reset();
  bag_owner_ = nullptr;
  putaway_list_.reset();
  bag_list_.reset();
  putawayBagList.clear();
  putaway_built = false;
  accordion_.reset();
  record_list_.reset();
  // Clearing the choice makes FlushTraceRecord do nothing if an answer arrives after the release.
  record_page.reset();
  record_type.reset();
  record_built = false;
}
