/*
 * Lists the material dungeons and fills a detail panel for the selected one. A selection in the
 * list goes through FubenCtrl and comes back as setMaterialFuBenID, which stores cur_fuben_id_ and
 * redraws the detail and the buttons. The stored id is the dungeon's main id; LayerId turns it
 * into the id of the layer, which the requests carry. When pending_fast_complete_ equals that
 * layer id, the two buttons switch from fast completion and entering to the two reward draws.
 */
#include "game/fuben/fuben_view/material_fb_view.h"

#include <string>
#include <vector>

#include "config/server/fuben_table.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kFont = 18;
constexpr float kEntryW = 300, kEntryH = 110, kEntryGap = 3;
constexpr float kRewardGap = 50;
constexpr Color3B kTextColor{0xFF, 0xE9, 0xB9};

// Without the language tables the key itself is returned, so the text is still something to draw.
template <class... A>
std::string LangFmt(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("MaterialFB", key, args...) : std::string(key);
}

// A level or count in the red (short) or green (enough) variant.
std::string Colored(bool red, int64_t value) { return LangFmt(red ? "LevelRedTitle" : "LevelGreenTitle", value); }

// A null node, or one that is not rich text, is skipped by the cast, so callers can pass a
// GetWidget result unchecked.
void DrawRich(Node* node, const std::string& text, bool centre = false) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kFont, kTextColor);
    if (centre) XUI::RichTextSetCenter(rich);
  }
}

// Counts as level 0 without role data, which turns any layer level above 0 red in the detail
// panel.
int RoleLevel() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
}

// One material dungeon of the list: its picture, the entries left and the layer reached.
class FuBenlListRender : public BaseRender {
 public:
  FuBenlListRender() { SetContentSize(Size(kEntryW, kEntryH)); }

 protected:
  // The children are stored in node_t_list under their names, and OnFlush looks them up by the
  // same names; a renamed child has to be renamed in both.
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* view = GetView();
    if (!view) return;
    auto bg = XUI::CreateImageView(0, 0, "");
    bg->setAnchorPoint({0, 0});
    bg->setName("img_bg");
    node_t_list["img_bg"] = NodeRef(view->addChild(std::move(bg)));
    for (auto [name, y] : {std::pair{"rich_info_text", 60.f}, std::pair{"rich_layer_text", 24.f}}) {
      auto rich = XUI::CreateRichText(130, y, 160, 26);
      rich->setName(name);
      node_t_list[name] = NodeRef(view->addChild(std::move(rich)));
    }
  }
  void OnFlush() override {
    const MsgFubenEnterRecord* r = data_.AsObject<MsgFubenEnterRecord>();
    // A dungeon without a row stays blank.
    if (!r || !FuBenRowOf(r->fuben_id)) {
      DrawRich(node_t_list["rich_info_text"].get(), "");
      DrawRich(node_t_list["rich_layer_text"].get(), "");
      return;
    }
    if (auto* bg = dynamic_cast<ImageView*>(node_t_list["img_bg"].get())) {
      // The dungeon's picture fills the row; without its art it says the dungeon's name.
      const std::string picture = ResPath::GetFubenLeft("material_fb_item_" + std::to_string(r->fuben_id));
      DeclareStandInSize(picture, GetContentSize());
      bg->setStandInCaption(FuBenRowOf(r->fuben_id)->name);
      bg->loadTexture(picture);
    }
    // The coloured count is built first and then put into the line's text as an argument: 0
    // entries left gives the red variant, 2 the green one.
    const std::string left = Colored(r->rest_enter_times <= 0, r->rest_enter_times);
    DrawRich(node_t_list["rich_info_text"].get(), LangFmt("MaterialFbInfoText", left));
    // Without the model the row falls back to layer 1.
    const int layer = FubenData::Instance ? FubenData::Instance->GetMaterialFbLayerAndId(r->fuben_id).layer : 1;
    DrawRich(node_t_list["rich_layer_text"].get(), LangFmt("MaterialFbLayerText", layer));
  }
};

}  // namespace

MaterialFbView::MaterialFbView() : XuiBaseView(ViewName::MaterialFbView) {
  texture_path_list = {"res/xui/title.png", "res/xui/fuben_left.png"};
  config_tab = {{"material_fb_ui_cfg", 1, {0}}, {"material_fb_ui_cfg", 2, {0}}};
  is_any_click_close = true;
}

MaterialFbView::~MaterialFbView() { DeleteMe(); }

// The listeners are added on the first load only. ShowIntoLayout then applies a visibility that
// may have been set before the layout existed, when the call could do no more than store the flag.
void MaterialFbView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (Node* b = GetWidget("btn_into1")) XUI::AddClickEventListener(b, [this] { OnClickInto1(); }, true);
  if (Node* b = GetWidget("btn_into2")) XUI::AddClickEventListener(b, [this] { OnClickInto2(); }, true);
  ShowIntoLayout();
}

// The list is built on the first show that finds both its panel and its placeholder; later shows
// just refill it and choose a position again.
void MaterialFbView::ShowIndexCallBack(int /*index*/) {
  if (!list_) {
    Node* panel = GetWidget("layout_material_fb");
    auto ph = ph_list.find("ph_fb_list");
    if (panel && ph != ph_list.end()) {
      const Rect& at = ph->second;
      list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                               [] { return std::make_unique<FuBenlListRender>(); });
      list_->SetItemsInterval(kEntryGap);
      // The handler captures nothing from the view and reports to FubenCtrl, which passes the
      // choice back. The panel is made visible first and filled with the dungeon second.
      list_->SetSelectCallBack([](BaseRender* render, int) {
        const MsgFubenEnterRecord* r = render ? render->GetData().AsObject<MsgFubenEnterRecord>() : nullptr;
        if (!r || !FubenCtrl::Instance) return;
        FubenCtrl::Instance->setIntoFubenLayoutVisible(true);
        FubenCtrl::Instance->setMaterialFuBenID(r->fuben_id);
      });
      list_->AddTo(panel, 10);
    }
  }
  FlushList();
}

// Rebuilds the rows from the model and then picks a position. An empty list returns before that,
// as there is no entry to select.
void MaterialFbView::FlushList() {
  if (!list_ || !FubenData::Instance) return;
  const std::vector<MsgFubenEnterRecord> entries = FubenData::Instance->GetMaterialFbList();
  std::vector<ViewValue> values;
  for (const MsgFubenEnterRecord& r : entries) values.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(values));
  if (entries.empty()) return;
  // The selected entry, or the first; an exhausted one gives way to the first with entries left
  // (with none left anywhere the position stays).
  int pos = list_->GetSelectIndex() > 0 ? list_->GetSelectIndex() : 1;
  // Positions count from 1 and the vector from 0. With entries left of {0, 0, 3} and position 1
  // selected, the loop stops at i = 2 and gives position 3. The size test comes first because the
  // old position may lie beyond a list that has become shorter.
  if (pos <= static_cast<int>(entries.size()) && entries[static_cast<size_t>(pos - 1)].rest_enter_times <= 0)
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].rest_enter_times > 0) {
        pos = static_cast<int>(i + 1);
        break;
      }
  // Position 5 in a list that now has 3 entries becomes 3.
  if (pos > static_cast<int>(entries.size())) pos = static_cast<int>(entries.size());
  SelectPosition(pos);
}

// Takes any number, since the change_tab parameter reaches it unchecked: with 4 entries, 0 becomes
// 1 and 9 becomes 4.
void MaterialFbView::SelectPosition(int position) {
  if (!list_ || list_->GetCount() == 0) return;
  if (position < 1) position = 1;
  if (position > list_->GetCount()) position = list_->GetCount();
  list_->SelectIndex(position);
  // The callback passes the selection on through FubenCtrl while the window counts as open; a
  // selection made while it is still opening is taken here.
  const MsgFubenEnterRecord* r = list_->GetDataList()[static_cast<size_t>(position - 1)].AsObject<MsgFubenEnterRecord>();
  // If the callback has already delivered this dungeon, the ids match and the block is skipped.
  // The redraw below runs either way, so choosing the same dungeon again still shows fresh data.
  if (r && r->fuben_id != cur_fuben_id_) {
    setIntoFubenLayoutVisible(true);
    cur_fuben_id_ = r->fuben_id;
  }
  FlushDetail();
  FlushButtons();
}

int MaterialFbView::GetSelectIndex() const { return list_ ? list_->GetSelectIndex() : 0; }

// A change_tab flush just moves the selection, and SelectPosition does the redrawing; a nil value
// means the first entry. Other flushes redraw the detail and the buttons but leave the list rows
// as they are.
void MaterialFbView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  auto it = param_t.find("change_tab");
  if (it != param_t.end()) {
    const ViewValue& tab = it->second["change_tab"];
    SelectPosition(tab.IsNil() ? 1 : static_cast<int>(tab.AsInt(1)));
    return;
  }
  FlushDetail();
  FlushButtons();
}

void MaterialFbView::setMaterialFuBenID(int fuben_id) {
  cur_fuben_id_ = fuben_id;
  FlushDetail();
  FlushButtons();
}

// The flag is kept apart from the node, so the call also works before the layout is loaded.
void MaterialFbView::setIntoFubenLayoutVisible(bool is_visible) {
  into_visible_ = is_visible;
  ShowIntoLayout();
}

// The pending id is stored first because the button images depend on it. FlushList may move the
// selection, in which case SelectPosition draws the detail and the buttons again for the new
// dungeon.
void MaterialFbView::UpdateFastCompleteView(int pending_fuben_id) {
  pending_fast_complete_ = pending_fuben_id;
  FlushButtons();
  FlushDetail();
  FlushList();
}

void MaterialFbView::ShowIntoLayout() {
  if (Node* n = GetWidget("layout_into_fb")) n->setVisible(into_visible_);
}

// 0 stands for no selection or no model, and the click handlers send nothing for it.
int MaterialFbView::LayerId() const {
  if (cur_fuben_id_ == 0 || !FubenData::Instance) return 0;
  return FubenData::Instance->GetMaterialFbLayerAndId(cur_fuben_id_).id;
}

// The test against 0 is needed: with nothing pending and nothing selected both sides would be 0
// and compare equal.
bool MaterialFbView::IsDrawState() const { return pending_fast_complete_ != 0 && pending_fast_complete_ == LayerId(); }

void MaterialFbView::FlushDetail() {
  if (cur_fuben_id_ == 0 || !FubenData::Instance) return;
  FubenData& model = *FubenData::Instance;
  const MaterialLayerAndId layer = model.GetMaterialFbLayerAndId(cur_fuben_id_);
  // The pair holds the layer first and the level second, while the text below takes the level
  // first.
  const auto [next_layer, next_level] = model.GetMaterialFbNextLayer(cur_fuben_id_);
  // The level is red while the role is below it: level 60 against a layer of 70 is red, 70 against
  // 70 is green.
  DrawRich(GetWidget("rich_remind_text"),
           LangFmt("MaterialFbRuleTitle", Colored(RoleLevel() < layer.level, layer.level), std::string()));
  DrawRich(GetWidget("rich_enter_tips"),
           layer.isMaxLayer ? LangFmt("MaterialLayerMax") : LangFmt("MaterialLayer", next_level, next_layer), true);

  // The pass rewards in their order: the first reward is the row's first cell.
  if (!reward_row_) {
    Node* panel = GetWidget("layout_into_fb");
    auto ph = ph_list.find("ph_award_list");
    if (panel && ph != ph_list.end()) {
      const Rect& at = ph->second;
      BaseCell::RegisterItemType<FubenAwardItem>();
      reward_row_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height,
                                     ScrollDirection::Horizontal, [] { return std::make_unique<BaseCell>(); });
      reward_row_->SetItemsInterval(kRewardGap);
      reward_row_->AddTo(panel, 10);
    }
  }
  if (!reward_row_ || !FubenCtrl::Instance) return;
  std::vector<ViewValue> cells;
  // A dungeon without awards gives an empty vector, which clears the cells of the one shown
  // before. value_or returns that vector by value, so the loop keeps it alive; a reference into
  // the temporary optional would not be kept alive before C++23.
  for (const FubenAwardItem& a : FubenCtrl::Instance->GetFuBenAwardById(cur_fuben_id_).value_or(std::vector<FubenAwardItem>{}))
    cells.push_back(ViewValue::Object(a));
  reward_row_->SetDataList(std::move(cells));
  // Centred under the detail panel.
  if (ScrollView* view = reward_row_->GetView()) {
    const auto ph = ph_list.find("ph_award_list");
    const float count = static_cast<float>(reward_row_->GetCount());
    // There is one gap fewer than cells, and the check on count keeps an empty row from getting a
    // negative gap. If a cell were 80 wide, 3 cells would take 3 * 80 + 2 * 50 = 340, and a
    // placeholder of 440 would shift them by 50.
    const float width = count * BaseCell::kSize + (count > 0 ? (count - 1) * kRewardGap : 0);
    if (ph != ph_list.end() && width < ph->second.size.width)
      view->setPositionX(ph->second.origin.x + (ph->second.size.width - width) / 2);
  }
}

// Uses the same IsDrawState as the click handlers, so the images and the requests agree. It has to
// run again whenever the selection or the pending id changes.
void MaterialFbView::FlushButtons() {
  const bool draw = IsDrawState();
  if (auto* b = dynamic_cast<Button*>(GetWidget("btn_into1")))
    b->loadTextures(ResPath::GetFButtonImg(draw ? "img_3_1" : "material_fb_002"));
  if (auto* b = dynamic_cast<Button*>(GetWidget("btn_into2")))
    b->loadTextures(ResPath::GetFButtonImg(draw ? "double_get_1" : "material_fb_001"));
  Node* tip = GetWidget("rich_consume_tips");
  // The doubled draw costs what the layer's gold claim costs; a row without that price shows no tip.
  const int price = draw ? FuBenLeftView::GetGoldDrawPrice(LayerId()) : 0;
  // Set on each call, so a tip left from an earlier draw state disappears once the state ends.
  if (tip) tip->setVisible(draw && price > 0);
  if (draw && price > 0) DrawRich(tip, LangFmt("NeedYbTips", price), true);
}

// The state is worked out at the click: the normal draw when this layer's reward is waiting,
// otherwise a fast completion, which carries draw type 0.
void MaterialFbView::OnClickInto1() {
  const int layer_id = LayerId();
  if (layer_id == 0) return;
  if (IsDrawState())
    FubenCtrl::OnFastCompleteFuBenReq(layer_id, OperatorType::FasTCompleteDraw, FuBenDrawType::CommonDraw);
  else
    FubenCtrl::OnFastCompleteFuBenReq(layer_id, OperatorType::FasTComplete, 0);
}

// The gold draw when the reward is waiting, otherwise entering the dungeon. Both send the layer's
// id, not the main id held in cur_fuben_id_.
void MaterialFbView::OnClickInto2() {
  const int layer_id = LayerId();
  if (layer_id == 0) return;
  if (IsDrawState())
    FubenCtrl::OnFastCompleteFuBenReq(layer_id, OperatorType::FasTCompleteDraw, FuBenDrawType::GoldDraw);
  else
    FubenCtrl::EnterFubenReq(layer_id);
}

// With the lists gone, the next show and the next detail flush build them again. into_visible_ is
// not touched, so a rebuilt window takes over the last setting.
void MaterialFbView::ReleaseCallBack() {
  cur_fuben_id_ = 0;
  pending_fast_complete_ = 0;
  list_.reset();
  reward_row_.reset();
}
