/*
 * Draws the banner of the level band the role is in and plays the move from one band to the next.
 * Opening flushes "all", which sets the banner through ShowBand; a level change while open also
 * flushes "fly", which runs FlyBand. Both walk bands_ in order and close the window above
 * kMaxLevel. sign_state_ links successive FlyBand calls: a flight sets it to 0, and the next call
 * that finds the level inside a band slides the banner in and sets it to 1.
 */
#include "game/func_open_preview/fore_show_view.h"

#include "base/format.h"
#include "game/common/res_path.h"
#include "platform/scene/actions.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

ForeShowView::ForeShowView() {
  texture_path_list = {"res/xui/foreshow.png"};
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) {
    if (key != OBJ_ATTR::CREATURE_LEVEL) return;
    Flush(0, "all");
    Flush(0, "fly");
  });
}

// DeleteMe is called here, while the object is still a ForeShowView, because from the base
// destructor virtual calls would no longer reach this class's overrides.
ForeShowView::~ForeShowView() { DeleteMe(); }

int64_t ForeShowView::Level() const { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 1; }

void ForeShowView::LoadCallBack(int, int) {
  Node* root = GetRootNode();
  if (!root) return;
  auto banner = XUI::CreateLayout(430, 100, 100, 100);
  banner->setName("layout_foreshow");
  auto place = [&](Node* parent, const std::string& image, float x, float y, int z) {
    auto img = XUI::CreateImageView(x, y, ResPath::GetForeShow(image));
    return NodeRef(parent->addChild(std::move(img), z));
  };
  Node* b = root->addChild(std::move(banner), 10);
  place(b, "foreshow_bg", 120, 115, 2);
  place(b, "foreshow_txt_bg", 120, 40, 3);
  band_desc_ = place(b, "foreshow_desc_1", 120, 40, 99);
  band_sign_ = place(b, "foreshow_bg_1", 120, 120, 57);
  band_name_ = place(b, "foreshow_txt_1", 120, 70, 7);
  b->setVisible(false);
  banner_ = NodeRef(b);
  // The flying sign hangs on the root, not on the banner, so it can cross the screen on its own
  // and stays visible when the banner is hidden.
  fly_sign_ = place(root, "foreshow_bg_1", 572, 170, 58);
  fly_sign_.get()->setVisible(false);
}

void ForeShowView::OpenCallBack() {
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_fn_);
  PlayOpenCloseSound();
}

void ForeShowView::CloseCallBack() {
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  PlayOpenCloseSound();
}

// Only "all" is asked for here, so opening the window shows the current band without a flight.
void ForeShowView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void ForeShowView::OnFlush(const XuiFlushParam& param, int) {
  const int64_t level = Level();
  if (param.count("all")) ShowBand(level);
  if (param.count("fly")) FlyBand(level);
}

void ForeShowView::LoadBandImages(int band) {
  shown_sign_ = ResPath::GetForeShow(FormatText("foreshow_bg_%d", band));
  if (auto* sign = dynamic_cast<ImageView*>(band_sign_.get())) sign->loadTexture(shown_sign_);
  if (auto* name = dynamic_cast<ImageView*>(band_name_.get())) name->loadTexture(ResPath::GetForeShow(FormatText("foreshow_txt_%d", band)));
  if (auto* desc = dynamic_cast<ImageView*>(band_desc_.get())) desc->loadTexture(ResPath::GetForeShow(FormatText("foreshow_desc_%d", band)));
}

void ForeShowView::ShowBand(int64_t level) {
  if (level > kMaxLevel) {
    Close();
    return;
  }
  Node* banner = banner_.get();
  for (size_t i = 0; i < bands_.size(); ++i) {
    const ForeShowBand& band = bands_[i];
    if (band.min_level <= level && level <= band.max_level) {
      if (banner) banner->setVisible(true);
      LoadBandImages(static_cast<int>(i) + 1);
      return;
    }
    // A level that falls between bands ends with the banner hidden; with no bands at all the loop
    // leaves it as it was.
    if (banner) banner->setVisible(false);
  }
}

void ForeShowView::FlyBand(int64_t level) {
  if (level > kMaxLevel) {
    Close();
    return;
  }
  Node* banner = banner_.get();
  Node* sign = fly_sign_.get();
  for (size_t i = 0; i < bands_.size(); ++i) {
    const ForeShowBand& band = bands_[i];
    const int number = static_cast<int>(i) + 1;
    // Exactly one level above the band counts as leaving it. With bands 1-10 and 11-20, level 11
    // flies the first band's sign and returns; level 12 matches the second band below and slides
    // its banner in.
    if (level == band.max_level + 1) {
      sign_state_ = 0;
      if (sign) {
        if (auto* img = dynamic_cast<ImageView*>(sign)) img->loadTexture(ResPath::GetForeShow(FormatText("foreshow_bg_%d", number)));
        // A flight leaves the sign moved, doubled in scale and hidden, so each new one first stops
        // the old actions and puts all three back.
        sign->stopAllActions();
        sign->setPosition(572, 170);
        sign->setScale(1);
        sign->setVisible(true);
        sign->runAction(Sequence::create(MakeActionList(MoveTo::create(1, band.pos), CallFunc::create([sign] { sign->setScale(2); }),
                                                        DelayTime::create(0.5), Hide::create())));
      }
      return;
    }
    if (band.min_level <= level && level <= band.max_level) {
      if (banner) {
        if (sign_state_ == 0) {
          banner->stopAllActions();
          banner->setPosition(700, 100);
          banner->setOpacity(0);
          // The sequence starts with Show because the loop has hidden the banner while passing
          // earlier bands.
          banner->runAction(Sequence::create(MakeActionList(
              Show::create(), Spawn::create(MakeActionList(FadeIn::create(0.5), MoveTo::create(1, Vec2(430, 100)))))));
          sign_state_ = 1;
        } else {
          banner->setVisible(true);
        }
      }
      LoadBandImages(number);
      return;
    }
    if (banner) banner->setVisible(false);
    if (sign) sign->setVisible(false);
  }
}

void ForeShowView::ReleaseCallBack() {
  // Repeats the unsubscribe of CloseCallBack, so the listener also goes when the window is
  // released without that call. sign_state_ is kept.
  if (RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
  banner_ = fly_sign_ = band_sign_ = band_name_ = band_desc_ = NodeRef();
  shown_sign_.clear();
}
