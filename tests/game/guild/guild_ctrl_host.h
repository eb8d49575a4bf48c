#pragma once
// The guild controller on the headless host with the message sink: the shipped texts, the window
// manager, the main role (id 7001), the reminders, the settings and the one GuildCtrl; a recorder
// under a window's name logs each flush with what the model holds then. Its set-up is compiled
// once, in guild_ctrl_host.cpp.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/guild/guild_ctrl.h"
#include "runtime/view/base_view.h"
#include "support/sink_net.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

class RemindManager;
class RoleData;
class SettingData;
class ViewManager;

// Stands under a window's name and records each flush as "tab:key" with what `state` read then.
class FlushRecorder : public BaseView {
 public:
  FlushRecorder(std::string name, std::function<std::string()> state);
  ~FlushRecorder() override;
  void Open(std::optional<int>) override { open = true; }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  void Flush(int tab, const std::string& key, const ViewValue& value) override;
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  std::vector<std::string> flushes;
  std::vector<std::string> states;
  bool open = false;

 private:
  std::string name_;
  std::function<std::string()> state_;
};

class GuildCtrlTest : public TestHost {
 protected:
  GuildCtrlTest();
  ~GuildCtrlTest() override;
  GuildData& data() { return *ctrl_->data; }
  template <class Msg>
  void Deliver(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  // The names of the requests sent since the last call.
  std::vector<std::string> TakeSent();
  // The fields of the last request sent.
  nlohmann::json LastSentFields();

  TextTablesHost texts_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<SettingData> settings_;
  SinkNet net_;
  std::unique_ptr<GuildCtrl> ctrl_;
};
