// MergeServerView, the special-offer gift page: the packs, each sold stage by stage, and the
// current pack's next stage with its price and name, its bouncing model picture, its items and
// the buy button. The server sells; the page asks through the gift packs' paid-request gate, so
// a double tap buys once.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kGiftFontSize = 20;
constexpr float kGiftJumpHeight = 10;
// Six cells on the grid below plus the two that stand on the award place itself.
constexpr int kGiftCellCount = 8;
constexpr int kGiftCellZ = 10;
constexpr int kGiftModelZ = 5;
constexpr int kGiftPackCreatePerFrame = 1;
// Cells 1 - 6 stand in two rows of three around the award place: top middle, bottom left,
// bottom middle, bottom right, top left, top right (columns -1 .. 1, rows 2 top and 1 bottom,
// above the place itself, where cells 7 and 8 stand).
constexpr int kGiftCellColumn[6] = {0, -1, 0, 1, -1, 1};
// Read together with the columns by the same position: entry 1 has column -1 and row 1, so the
// second cell stands 100 px left of the award place and 100 px above it.
constexpr int kGiftCellRow[6] = {2, 1, 1, 1, 2, 2};
constexpr float kGiftCellStepX = 100, kGiftCellStepY = 100;

MergeServerData* GiftModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// Pack 3 of a celebration of two or more merged servers shows the pictures numbered 5.
int GiftPictureNumber(int pack) {
  // The picture number serves only for file names. Tiers, bought counts and the buy request keep
  // using the pack number, so pack 3 is still sold as pack 3 when it shows picture 5.
  const MergeServerData* m = GiftModel();
  return pack == 3 && m && m->GetServerCount() >= 2 ? 5 : pack;
}

// Zero stands for a pack without an entry and for a missing model alike, so callers then get the
// pack's first stage.
int32_t BoughtOf(int pack) {
  const MergeServerData* m = GiftModel();
  const int32_t* n = m ? Nth(m->GetMergeServerTehuiGiftData(), pack) : nullptr;
  return n ? *n : 0;
}

// The cast gives null for a missing node as well as for one of another type, so callers may pass
// the result of a lookup unchecked.
void LoadGiftImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

}  // namespace

// ---- MergeServerGiftPackListRender

MergeServerGiftPackListRender::MergeServerGiftPackListRender() = default;
MergeServerGiftPackListRender::~MergeServerGiftPackListRender() = default;

// The sold-out stamp is built once, hidden, in the middle of the pack; OnFlush only switches its
// visibility. The base class goes first, and without a view there is nothing to hang the stamp on.
void MergeServerGiftPackListRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  const Size s = view->getContentSize();
  auto stamp = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("receive"));
  stamp->setAnchorPoint(Vec2(0.5F, 0.5F));
  stamp->setName("img_receive");
  stamp->setVisible(false);
  // The view takes ownership of the image; stamp_ is just the handle OnFlush reaches it by, tested
  // for null before use.
  stamp_ = NodeRef(view->addChild(std::move(stamp), 20));
}

// Gives null for a name the item layout doesn't have, which LoadGiftImage and the gray switch both
// accept.
Node* MergeServerGiftPackListRender::Part(const char* name) const {
  auto it = node_t_list.find(name);
  return it != node_t_list.end() ? it->second.get() : nullptr;
}

// The pack is known by the item's index and its bought count comes in as the item's data. The
// pictures are set first, since they need no library; the sold-out state is worked out only when
// the library has the pack.
void MergeServerGiftPackListRender::OnFlush() {
  const int pack = GetIndex();
  const int pic = GiftPictureNumber(pack);
  Node* picture = Part("img_gift");
  // This picture goes by the pack number itself, while the title and model pictures below go by
  // the mapped number.
  LoadGiftImage(picture, ResPath::GetFMergeServer("img_gift_" + std::to_string(pack)));
  LoadGiftImage(Part("img_gift_item_tit"), ResPath::GetFMergeServer("img_gift_item_tit_" + std::to_string(pic)));
  LoadGiftImage(Part("img_model_sprite"), ResPath::GetFMergeServer("model_sprite_" + std::to_string(pic)));
  const MergeServerData* m = GiftModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  // Without the library or the pack's row the item keeps the gray state and stamp it had.
  if (!lib || !Nth(lib->TeHuiGiftCfg, pack)) return;
  const int32_t* bought = data_.AsObject<int32_t>();
  const bool sold_out = !CombineGiftBuyable(*lib, pack, bought ? *bought : 0);
  // Both marks are set on each flush in either direction, so an item redrawn for a pack that can
  // be bought again loses them.
  if (picture) picture->setGray(sold_out);
  if (Node* stamp = stamp_.get()) stamp->setVisible(sold_out);
}

// The highlight is a frame 12 px wider and taller than the pack, centred on it, above the rest.
void MergeServerGiftPackListRender::OnSelectChange(bool is_select) {
  // The frame is made on the first selection, so packs that are never selected carry none. From
  // then on selecting and deselecting only show and hide it.
  if (!highlight_ && is_select) {
    Layout* view = GetView();
    if (!view) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    const Size s = view->getContentSize();
    auto frame = XUI::CreateImageViewScale9(-6, -6, s.width + 12, s.height + 12, ResPath::GetFCommon("seclect_cell_7"),
                                            Rect(10, 10, 10, 10));
    frame->setName("select_effect");
    highlight_ = NodeRef(view->addChild(std::move(frame), 99));
  }
  if (Node* h = highlight_.get()) h->setVisible(is_select);
}

// ---- the page

void MergeServerView::InitTehuiGiftPackEvent() {
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickGiftPackBuyBtn(); }, true);
}

// Runs when the page's layout is loaded and puts the selection back on the first pack before
// drawing.
void MergeServerView::InitTehuiGiftView() {
  cur_pack_index_ = 1;
  UpdateTehuiGiftPackView();
}

// The list must come first: when it has to be built it sets cur_pack_index_ to 1, and the three
// calls after it read that index to choose the tier, the items and the button state.
void MergeServerView::UpdateTehuiGiftPackView() {
  UpdateGiftPackList();
  UpdateGiftPackLab();
  UpdateGiftPackItem();
  UpdateGiftBtnView();
}

void MergeServerView::UpdateGiftPackList() {
  Node* page = GetWidget("layout_tehui_gift");
  const MergeServerData* m = GiftModel();
  if (!page || !m) return;
  // The list and its callback are built once; later calls only replace the data, so the server's
  // new counts reach the packs without a rebuild.
  if (!gift_pack_list_) {
    const Rect r = PlaceholderRect("ph_gift_pack_list", Rect(20, 300, 880, 130));
    // The item layout is optional; without a record the list is created with a null one.
    const std::optional<LayoutRecord> item = ListItemRecord("ph_gift_pack_item");
    gift_pack_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                       [] { return std::make_unique<MergeServerGiftPackListRender>(); },
                                       item ? &*item : nullptr);
    gift_pack_list_->SetDelayCreateCount(kGiftPackCreatePerFrame);
    gift_pack_list_->SetItemsInterval(10);
    gift_pack_list_->SetSelectCallBack([this](BaseRender*, int index) {
      // A touch makes its pack (list positions from 0) the current one and redraws the stage.
      cur_pack_index_ = index;
      UpdateGiftPackLab();
      UpdateGiftPackItem();
      UpdateGiftBtnView();
    });
    gift_pack_list_->AddTo(page, kGiftCellZ);
    cur_pack_index_ = 1;
  }
  // One entry per pack, holding how many of its stages were bought. The renderer reads it back as
  // int32_t, so the type pushed here and the one asked for in its OnFlush must stay the same.
  std::vector<ViewValue> packs;
  for (int32_t n : m->GetMergeServerTehuiGiftData()) packs.push_back(ViewValue::Object(n));
  gift_pack_list_->SetDataList(std::move(packs));
  gift_pack_list_->ChangeToIndex(cur_pack_index_);
}

// Looks the tier up anew on each call from the current pack and its bought count. The pointer
// returned leads into gift_tier_, so it holds until the next call or the release; callers use it
// at once and don't store it. Null means no model, library, pack or tier.
const CombineGiftTier* MergeServerView::CurrentGiftTier() {
  const MergeServerData* m = GiftModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  if (!lib || !Nth(lib->TeHuiGiftCfg, cur_pack_index_)) return nullptr;
  // The tier lives in the library, which the model holds only for the call: keep a copy.
  const CombineGiftTier* tier = CombineGiftTierOf(*lib, cur_pack_index_, BoughtOf(cur_pack_index_));
  // A failed lookup leaves the earlier copy in gift_tier_, which is why callers must go by the
  // returned pointer and not by the member.
  if (!tier) return nullptr;
  gift_tier_ = *tier;
  return &*gift_tier_;
}

// Redraws the price text, the model picture and the title for the current tier. Without a tier all
// three stay as they were.
void MergeServerView::UpdateGiftPackLab() {
  Node* page = GetWidget("layout_tehui_gift");
  const CombineGiftTier* tier = CurrentGiftTier();
  if (!page || !tier) return;
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_gift_buy_text"))) {
    RichTextUtil::ParseRichText(
        rich,
        Language::Instance ? Language::Instance->Format("OpenServiceAcitivity", "GiftPackText", tier->yb,
                                                        tier->name.empty() ? std::string("0") : tier->name)
                           : "",
        kGiftFontSize);
    // The text stands centred on its place (the layout puts the node at the centre).
    rich->setAnchorPoint(Vec2(0.5F, 0));
  }
  const int pic = GiftPictureNumber(cur_pack_index_);
  const Rect at = PlaceholderRect("ph_gift_model", Rect(660, 40, 200, 240));
  // Created once and then reused, so the jump action is started a single time and not stacked up
  // by each redraw.
  if (!gift_model_) {
    const std::string path = ResPath::GetFMergeServer("model_sprite_" + std::to_string(pic));
    // Without its art the picture stands in at its place's size.
    DeclareStandInSize(path, Size(at.size.width, at.size.height));
    auto img = XUI::CreateImageView(0, 0, path);
    img->setName("img_gift_model");
    img->setAnchorPoint(Vec2(0.5F, 0));
    gift_model_ = NodeRef(page->addChild(std::move(img), kGiftModelZ));
    CommonAction::ShowJumpAction(gift_model_.get(), kGiftJumpHeight);
  }
  if (Node* model = gift_model_.get()) {
    // Each tier brings its own offset from the middle of the place's bottom edge. With the
    // fallback place and offsets 10 and -5 that gives x = 660 + 100 + 10 = 770 and y = 40 - 5 =
    // 35. It is set on each redraw because the tier changes with the pack and with each purchase.
    model->setPosition(at.origin.x + at.size.width / 2 + static_cast<float>(tier->res_id.offestX),
                       at.origin.y + static_cast<float>(tier->res_id.offestY));
    LoadGiftImage(model, ResPath::GetFMergeServer("model_sprite_" + std::to_string(pic)));
  }
  LoadGiftImage(GetWidget("img_gift_tit"), ResPath::GetFMergeServer("img_gift_tit_" + std::to_string(pic)));
}

// The cells are built on the first call that has a page and a tier, then refilled on later ones.
void MergeServerView::UpdateGiftPackItem() {
  Node* page = GetWidget("layout_tehui_gift");
  const CombineGiftTier* tier = CurrentGiftTier();
  if (!page || !tier) return;
  const Rect at = PlaceholderRect("ph_gift_award", Rect(260, 150, BaseCell::kSize, BaseCell::kSize));
  if (gift_cells_.empty()) {
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    for (int i = 0; i < kGiftCellCount; ++i) {
      auto cell = std::make_unique<CommonCell>();
      float x = at.origin.x, y = at.origin.y;
      // With the fallback place at (260, 150), the fourth cell (i = 3, column 1, row 1) lands at
      // (360, 250). From i = 6 on the tables have no entry and the cell keeps the place's own
      // position.
      if (i < 6) {
        x += static_cast<float>(kGiftCellColumn[i]) * kGiftCellStepX;
        y += static_cast<float>(kGiftCellRow[i]) * kGiftCellStepY;
      }
      cell->SetPosition(x, y);
      cell->AddTo(page, kGiftCellZ);
      gift_cells_.push_back(std::move(cell));
    }
  }
  const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(tier->awards, true, true);
  // The loop runs over the cells, not the awards: awards beyond the eighth aren't shown, and cells
  // without an award are cleared and hidden so that nothing from the pack shown before stays
  // behind.
  for (size_t i = 0; i < gift_cells_.size(); ++i) {
    CommonCell& cell = *gift_cells_[i];
    if (i < awards.size()) {
      cell.SetData(awards[i]);
      cell.SetVisible(true);
    } else {
      cell.ClearData();
      cell.SetVisible(false);
    }
  }
}

// Uses the same test as the pack's sold-out stamp, so button and stamp agree for the same count.
// Without the library or the pack the button keeps its state.
void MergeServerView::UpdateGiftBtnView() {
  const MergeServerData* m = GiftModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  if (!lib || !Nth(lib->TeHuiGiftCfg, cur_pack_index_)) return;
  XUI::SetButtonEnabled(GetWidget("btn_buy"), CombineGiftBuyable(*lib, cur_pack_index_, BoughtOf(cur_pack_index_)));
}

// The request names the pack and not the stage; the last argument is a plain 0.
void MergeServerView::OnClickGiftPackBuyBtn() {
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->SendPaidCombineAct(CombineActConfig->TeHuiGift, cur_pack_index_, 0);
}

// Empty members are what the update methods take as "not built yet", so each one has to be cleared
// here for the next load to build the page again.
void MergeServerView::ReleaseTehuiGiftPackData() {
  gift_pack_list_.reset();
  gift_cells_.clear();
  gift_model_ = NodeRef();
  gift_tier_.reset();
  cur_pack_index_ = 1;
}
