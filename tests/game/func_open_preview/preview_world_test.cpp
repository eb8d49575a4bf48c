// The feature preview in the whole program against the devserver: the HUD's preview panel shows
// the next feature from the server's state; the level the server raises pops the tip up, which
// confirms by itself, records the feature as seen and flies to the feature's HUD icon; a claim
// from the list puts the award into the bag.
#include <gtest/gtest.h>

#include <string>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/func_open_preview/func_open_preview_list_view.h"
#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"

namespace {

class PreviewWorld : public WorldFixture {
 protected:
  MainUiIconbar* Bar() {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    return v ? v->GetIconbar() : nullptr;
  }
  size_t Flights() const {
    size_t n = 0;
    // The HUD's entrance banner (the role enters wearing an entrance effect) shares the layer,
    // and so does the flight of an item into the bag (a sprite and its trail: the helmet a new
    // role is handed three seconds after it enters); the preview flies an image.
    const Node* banner = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView()->GetLoginBanner() : nullptr;
    if (HandleRenderUnit && HandleRenderUnit->GetUiRoot())
      for (const auto& c : HandleRenderUnit->GetUiRoot()->getChildren())
        if (c && c.get() != banner && c->getLocalZOrder() == COMMON_CONSTS::ZORDER_SYSTEM_EFFECT &&
            dynamic_cast<const ImageView*>(c.get()))
          ++n;
    return n;
  }
};

TEST_F(PreviewWorld, PanelTipAndClaim) {
  ASSERT_TRUE(EnterWorld({.account = "preview1"})) << failure();
  ASSERT_TRUE(RunUntil([] { return FuncOpenPreviewData::Instance && FuncOpenPreviewData::Instance->nState == 1; }));
  ASSERT_TRUE(RunUntil([this] { return Bar() && Bar()->GetFreePanel() && Bar()->GetFreePanel()->isVisible(); }));
  auto* icon = dynamic_cast<ImageView*>(Bar()->GetFreeIcon());
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->getTexturePath().find("icon_14"), std::string::npos) << icon->getTexturePath();

  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=preview1&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":5}")), "ok 1");
  FuncOpenPreviewViewTip* tip = FuncOpenPreviewCtrl::Instance->GetTipView();
  ASSERT_TRUE(RunUntil([&] { return tip->IsOpen(); }));
  EXPECT_EQ(tip->GetFuncId(), 1);
  const size_t before = Flights();
  Advance(3.3);
  EXPECT_FALSE(tip->IsOpen());
  EXPECT_EQ(Flights(), before + 1) << "the icon flies to the HUD's mount icon";
  ASSERT_TRUE(RunUntil([this] {
    for (const auto& m : Received("CSGetGuideInfo"))
      if (m["fields"]["op_type"] == 1 && m["fields"]["flag"] == 1 && m["fields"]["value"] == 1) return true;
    return false;
  }));

  // The feature is claimable now: the list's first row claims it.
  ASSERT_TRUE(RunUntil([] { return FuncOpenPreviewData::Instance->IsAward(); }));
  FuncOpenPreviewCtrl::Instance->OpenPreList();
  ListView* list = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    list = FuncOpenPreviewCtrl::Instance->GetListView()->GetList();
    return list && list->GetItemAt(1);
  }));
  auto* row = dynamic_cast<PreViewRender*>(list->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  row->GetCell()->GetView()->performClick();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSFuncOpenAwardReq").empty(); }));
  EXPECT_EQ(Received("CSFuncOpenAwardReq")[0]["fields"]["nIndex"], 1);
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(561) > 0; }));
  ASSERT_TRUE(RunUntil([] { return FuncOpenPreviewData::Instance->GetFlag(1) == 2; }));
}

}  // namespace
