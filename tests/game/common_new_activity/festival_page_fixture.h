#pragma once
// The festival page fixture: the festival controller on its headless stage (FestivalHost) with
// pages made on their shipped layouts. A test stores a sub-record and its config through the real
// store (so the kind's builder and counter run), hands the page the record the store builds, as
// the host window does at a tab selection or an "all" flush, steps frames on the manual clock,
// reads the page's widgets by name, the sent requests from the message sink and the windows asked
// for from recording windows. The host window's own nodes are stood in for by a node list holding
// its total line, which the page writes through.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "festival_host.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "platform/scene/rich_text.h"
#include "protocol/msg_registry.h"
#include "runtime/ui/rich_text_util.h"

class FestivalPageFixture : public FestivalHost {
 protected:
  FestivalPageFixture() {
    MakeCtrl();
    auto line = RichText::create();
    line->setName("rich_total_num");
    host_line_ = stage().addChild(std::move(line));
    host_nodes_["rich_total_num"] = host_line_;
  }
  ~FestivalPageFixture() override {
    for (auto& p : pages_) p->DeleteMe();
  }

  Node& stage() { return *stage_->GetUiRoot(); }

  // Stores (record, config) for the page type of `view` through the store.
  template <class Record, class Config>
  void Store(const std::string& view, int type, Record record, Config config) {
    data().SetCommonNewActivityTypeData(view, type, KindValuePtr::Make(std::move(record)), KindValuePtr::Make(std::move(config)));
  }
  FestivalPageRecord Built(const std::string& view, int type) { return data().GetCommonNewActivityTypeData(view, type); }
  int Dot(const std::string& view, int type) { return data().GetCommonNewActivityRemindNum(view, type); }

  // A page of class Page for `type` in `view` on the layout (table, record), placed on the stage,
  // handed the host's nodes and the record the store builds now.
  template <class Page>
  Page* Make(const std::string& view, int type, const char* table, int record, int tab = 1) {
    std::vector<FestivalLayoutRow> rows = {{table, record, {tab}}};
    auto page = std::make_unique<Page>(view, type, tab, rows);
    page->SetParentNodeTree(&host_nodes_);
    page->SetData(Built(view, type));
    stage().addChild(page->TakeView());
    Page* p = page.get();
    pages_.push_back(std::move(page));
    return p;
  }
  // The host's redraw of a shown page: its record built anew.
  void Redeliver(CommonActivityRender& page) { page.SetData(Built(page.GetName(), page.GetType())); }

  // The plain text of a rich text node ("" for none).
  static std::string Plain(const RichText* rich) {
    std::string s;
    if (rich)
      for (const RichElement& e : rich->getElements()) s += e.text;
    return s;
  }
  std::string HostLine() const { return Plain(host_line_.as<RichText>()); }
  void ClearHostLine() {
    if (auto* rich = host_line_.as<RichText>()) RichTextUtil::ParseRichText(rich, "");
  }

  // (n_type, p1, p2) of every request of class `type` since the last clear.
  struct Sent {
    int n_type, p1, p2;
    friend bool operator==(const Sent&, const Sent&) = default;
  };
  std::vector<Sent> Requests(uint16_t type) {
    std::vector<Sent> out;
    for (const auto& f : sink().sent()) {
      if (f.type != type) continue;
      std::string reason;
      const std::optional<nlohmann::json> j = protocol::Messages().ByType(type)->from_body(f.body, reason);
      if (j) out.push_back({(*j)["n_type"].get<int>(), (*j)["n_parm_1"].get<int>(), (*j)["n_parm_2"].get<int>()});
    }
    return out;
  }

  template <class W = Node>
  static W* Find(const XuiNodeList& nodes, const char* name) {
    return KitWidget<W>(nodes, name);
  }

  XuiNodeList host_nodes_;
  NodeRef host_line_;
  std::vector<std::unique_ptr<CommonActivityRender>> pages_;
};
