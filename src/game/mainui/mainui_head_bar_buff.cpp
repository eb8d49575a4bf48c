// MainuiHeadBar: the buff button and its panel: the main role's buffs, one cell per buff group
// in the order the groups first appear, four to a row; touching or sliding over a cell shows
// its group's tip, lifting the finger closes it.
#include <algorithm>
#include <cmath>

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/scene/stand_in.h"
#include "game/tips/tips_ctrl.h"

// ---- a cell ----

MainuiBuffRender::MainuiBuffRender() { SetContentSize({Size, Size}); }

// The cell starts with image 99 as its picture; OnFlush swaps in the group's own icon once
// SetGroup has supplied one. Without a view no icon is made, and icon_ stays empty, which OnFlush
// tolerates.
void MainuiBuffRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  DeclareStandInSize(ResPath::GetBuff(99), {Size, Size});
  auto icon = XUI::CreateImageView(Size / 2, Size / 2, ResPath::GetBuff(99));
  icon->setAnchorPoint({0.5f, 0.5f});
  icon_ = view->addChild(std::move(icon));
}

// The base class receives only the group's size as its data; the buffs themselves stay in group_,
// which OnFlush and GetGroup read. That is why group_ is filled before SetData is called.
void MainuiBuffRender::SetGroup(std::vector<BuffVo> group) {
  group_ = std::move(group);
  SetData(ViewValue(static_cast<int64_t>(group_.size())));
}

// An empty group leaves the current picture in place, because front() needs at least one buff.
void MainuiBuffRender::OnFlush() {
  if (group_.empty()) return;
  // The buff folder draws icon 0 as image 99.
  if (auto* icon = icon_.as<ImageView>()) {
    const std::string path = ResPath::GetBuff(group_.front().buff_icon);
    DeclareStandInSize(path, {Size, Size});
    icon->loadTexture(path);
  }
}

ImageView* MainuiBuffRender::Icon() const { return icon_.as<ImageView>(); }

// ---- the panel ----

Node* MainuiHeadBar::BuffButton() const { return btn_buff.get(); }
Layout* MainuiHeadBar::BuffPanel() const { return layout_buff.as<Layout>(); }

void MainuiHeadBar::BuildBuffButton() {
  Layout* tex = mt_layout_mainrole ? mt_layout_mainrole->TextureLayout() : nullptr;
  if (!tex) return;
  auto btn = XUI::CreateButton(124, 30, 40, 40, "", ResPath::GetMainui("btn_0012"));
  btn->setAnchorPoint({0.5f, 0.5f});
  btn_buff = tex->addChild(std::move(btn), 4);
  XUI::AddClickEventListener(btn_buff.get(), [this] { OnClickBuff(); }, true);
}

// The first click builds the panel, and later clicks only toggle it. The contents are refreshed
// afterwards in both cases, but OnFlushBuffLayout skips the cells when the click has just hidden
// the panel.
void MainuiHeadBar::OnClickBuff() {
  if (Layout* existing = BuffPanel()) {
    existing->setVisible(!existing->isVisible());
  } else {
    Layout* panel = MakeDropPanel(btn_buff.get(), 176, 44, 10, &MainuiHeadBar::BuffPanel);
    if (!panel) return;
    // Stored before the refresh below, since BuffPanel() reads this handle and OnFlushBuffBar
    // gives up without it.
    layout_buff = panel;
    auto bg = XUI::CreateImageViewScale9(88, 22, 176, 44, ResPath::GetMainui("img_0026"));
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setTouchEnabled(true);
    auto* bg_node = panel->addChild(std::move(bg));
    img_buff_bg = bg_node;
    // The background takes the touches for the whole panel and the cells are hit-tested by hand,
    // so one finger can slide from cell to cell and change the tip on the way.
    bg_node->addTouchEventListener([this](Widget* w, TouchEventType type) {
      const Vec2 at = type == TouchEventType::BEGAN ? w->getTouchBeganPosition()
                      : type == TouchEventType::MOVED ? w->getTouchMovePosition()
                                                      : w->getTouchEndPosition();
      OnTouchBuffLayout(static_cast<int>(type), at);
    });
  }
  OnFlushBuffLayout();
}

// Called without a key, this refreshes only the buff cells: an empty optional equals neither
// attribute below. A changed head id also redraws the main role's icon, and a changed level
// re-evaluates the free-VIP entry.
void MainuiHeadBar::OnFlushBuffLayout(std::optional<OBJ_ATTR> key) {
  if (Layout* panel = BuffPanel(); panel && panel->isVisible()) OnFlushBuffBar();
  ShowBuffNumber();
  if (key == OBJ_ATTR::PROP_ACTOR_COOL_CHAT_HEAD_ID) ChangeMainRoleIcon();
  if (key == OBJ_ATTR::CREATURE_LEVEL) FulshFreeVip();
}

// The test on obj matters when there is no main role: two null pointers would otherwise compare
// equal.
void MainuiHeadBar::OnObjBuffChange(SceneObj* obj) {
  SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (obj && obj == role) OnFlushBuffLayout();
}

void MainuiHeadBar::OnFlushBuffBar() {
  SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  Layout* panel = BuffPanel();
  if (!role || !panel) return;
  // All cells are hidden first and the loop below shows the ones needed. Surplus cells stay in
  // buff_item_list for reuse, so the list grows to the largest group count seen and does not
  // shrink here.
  for (auto& cell : buff_item_list) cell->SetVisible(false);

  std::vector<std::vector<BuffVo>> groups;
  for (const BuffVo& buff : role->buff_list()) {
    // A buff is skipped only if its entry holds a true value; an entry set to false still shows
    // the icon.
    auto hidden = Config.NoShowBuffIcon.find(buff.buff_id);
    if (hidden != Config.NoShowBuffIcon.end() && hidden->second) continue;
    // Comparing with front() is safe because a group is created with its first buff. Buffs of
    // groups 5, 3, 5 give two cells: the first holds both buffs of group 5, the second the one of
    // group 3.
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&](const std::vector<BuffVo>& g) { return g.front().buff_group == buff.buff_group; });
    if (it == groups.end()) groups.push_back({buff});
    else it->push_back(buff);
  }

  constexpr float size = MainuiBuffRender::Size;
  constexpr int cols = MainuiBuffRender::ColCount;
  const float width = cols * size;
  const int count = static_cast<int>(groups.size());
  // Rows are rounded up: 5 groups give (5 + 3) / 4 = 2 rows and a height of 88. With no groups the
  // division gives 0, and max keeps one empty row of 44.
  const float height = std::max(static_cast<float>((count + cols - 1) / cols) * size, size);
  panel->setContentSize({width, height});
  if (Node* bg = img_buff_bg.get()) {
    bg->setContentSize({width, height});
    bg->setPosition(width / 2, height / 2);
  }
  for (int i = 0; i < count; ++i) {
    // Cells are held by unique_ptr, so cur_buff_item stays valid when the vector reallocates.
    if (i >= static_cast<int>(buff_item_list.size())) {
      auto cell = std::make_unique<MainuiBuffRender>();
      cell->AddTo(panel, 1);
      buff_item_list.push_back(std::move(cell));
    }
    MainuiBuffRender* cell = buff_item_list[i].get();
    cell->SetVisible(true);
    cell->SetGroup(groups[i]);
    if (Layout* v = cell->GetView()) v->setAnchorPoint({0.5f, 0.5f});
    // Cells are centred on their position and y counts up from the bottom, so rows are subtracted
    // from the height. Cell 5 in a panel 88 high is column 1, row 1: x = 44 + 22 = 66, y = 88 - 44
    // - 22 = 22.
    cell->SetPosition(size * (i % cols) + size / 2, height - size * static_cast<float>(i / cols) - size / 2);
  }
  // This has to run after the cells were shown again. If the groups shrank and the touched cell is
  // now hidden, its tip would otherwise stay open for a group that is gone.
  if (cur_buff_item && !(cur_buff_item->GetView() && cur_buff_item->GetView()->isVisible())) {
    cur_buff_item = nullptr;
    if (TipsCtrl::Instance) TipsCtrl::Instance->CloseBuffTip();
  }
}

void MainuiHeadBar::OnTouchBuffLayout(int event_type, Vec2 world_point) {
  const auto type = static_cast<TouchEventType>(event_type);
  if (type == TouchEventType::BEGAN || type == TouchEventType::MOVED) {
    for (auto& cell : buff_item_list) {
      Layout* v = cell->GetView();
      if (!v || !v->isVisible() || !v->hitTest(world_point)) continue;
      // Move events repeat while the finger rests on a cell; the tip is opened only when the cell
      // changes.
      if (cell.get() != cur_buff_item) {
        cur_buff_item = cell.get();
        if (TipsCtrl::Instance) TipsCtrl::Instance->OpenBuffTip(cell->GetGroup());
      }
      return;
    }
    // A finger that is on no visible cell keeps the last tip open; only the end of the touch
    // closes it.
    return;
  }
  cur_buff_item = nullptr;
  if (TipsCtrl::Instance) TipsCtrl::Instance->CloseBuffTip();
}
