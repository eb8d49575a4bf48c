/*
 * Lets a test play the server and the player of one trade: helpers inject requests, a begin or
 * offered items, tap the icon and press dialog buttons, then read back counts, titles and notices.
 * Setup runs from layouts and item rows through the sink and the HUD to the bag and the main role,
 * and creates the controller last. Tests usually inject a message, run frames and then look at the
 * data or the window.
 */
#pragma once
// The trade on the real HUD (its chat bar shows the invitation icon) with the shipped layouts and
// texts, a bag of three records (a tradeable one, a bound copy, an untradeable drug), the item
// tip service recording what it is asked, and the trade controller over a message sink.
#include <memory>
#include <string>
#include <vector>

#include "../mainui/chat_bar_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/ui_layout_modules.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "game/exchange/exchange_view.h"
#include "platform/scene/rich_text.h"
#include "protocol/exchange_msg.h"
#include "runtime/ui/ui_services.h"

class ExchangeHost : public ChatBarHost {
 public:
  static constexpr int kTradeable = 11041, kDrug = 561;
  // Series tell bag records apart where item ids cannot: the free and the bound copy share
  // kTradeable.
  static constexpr int64_t kFree = 7001, kBound = 7002, kDrugSeries = 7003;

  ExchangeHost() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    ItemRowTable rows;
    ItemConfigRecord sword = ItemRow(kTradeable, 1, "赤焰武器");
    // Only this row carries canDeal. The bound copy has the same row, so what sets it apart is
    // is_bind on its record.
    sword.flags = {{"canDeal", true}};
    rows[kTradeable] = sword;
    rows[kDrug] = ItemRow(kDrug, 101, "回血药剂");
    StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
    tips_ = std::make_unique<ItemTipService>();
    ConnectSink();
    BuildHud();
    ItemRecord bound = BagRec(kTradeable, 1, kBound);
    bound.is_bind = 1;
    items().SetDataList({BagRec(kTradeable, 1, kFree), bound, BagRec(kDrug, 3, kDrugSeries)});
    SceneObjVo me;
    me.obj_id = 1;
    me.name = "我方";
    Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, me));
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 42);
    ctrl_ = std::make_unique<ExchangeCtrl>();
    RunFrames(2);
    // Drops whatever was sent during setup, so tests count only their own requests.
    sink().ClearSent();
  }
  ~ExchangeHost() override {
    // The controller goes before the tip service and the configuration that were created ahead of
    // it.
    ctrl_.reset();
    tips_.reset();
    config_.reset();
  }

  ExchangeCtrl& ex() { return *ctrl_; }
  ExchangeData& data() { return *ctrl_->GetData(); }
  ExchangeView& win() { return *ctrl_->GetView(); }

  void Ask(int64_t id, const std::string& name) {
    SCSendExchangereq m;
    m.role_entity_id = id;
    m.my_name = name;
    Inject(m);
  }
  // A begin is matched to a queued request by name. The default id 500 therefore need not equal
  // the id given to Ask.
  void Begin(const std::string& name, int64_t id = 500, int level = 30) {
    SCBeginExchange m;
    m.opposite_role_id = id;
    m.opposite_name = name;
    m.opposite_lev = level;
    Inject(m);
    RunFrames(5);
  }
  static MsgItemRecord Offered(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    r.series = series;
    return r;
  }
  MainUiIcon* TradeIcon() { return bar().GetTipIcon(MAINUI_TIP_TYPE::EXCHANGE); }
  // The queued count the icon shows: 0 when the icon is hidden.
  int IconCount() {
    MainUiIcon* icon = TradeIcon();
    if (!icon || !icon->IsVisible()) return 0;
    const std::string b = Badge(icon);
    // A single request shows no number, so a visible icon with an empty badge counts as 1.
    return b.empty() ? 1 : std::stoi(b);
  }
  void TapIcon() {
    // Goes through the bar's own handler, so the refusal on a cross server applies here as well.
    bar().ClickTipIconHandler(TradeIcon());
    RunFrames(4);
  }
  // Runs no frames: the caller does so before looking at the result. An unknown button name makes
  // at() throw.
  static void Press(Alert* alert, const char* button) {
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->IsOpen());
    dynamic_cast<Widget*>(alert->node_t_list.at(button).get())->simulateClick();
  }
  static std::string Text(const RichText* rich) {
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string Title(const char* name) { return Text(dynamic_cast<RichText*>(win().GetWidget(name))); }
  Widget* Button(const char* name) { return dynamic_cast<Widget*>(win().GetWidget(name)); }
  std::vector<std::string> Floats() {
    std::vector<std::string> out;
    // Keeps order and repeats, so a test can count how often one notice appeared.
    for (const auto& [kind, text] : hint().GetHistory()) out.push_back(text);
    return out;
  }
  static std::string T(const char* key) { return Language::Instance->Text("Exchange", key); }

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<ExchangeCtrl> ctrl_;
};
