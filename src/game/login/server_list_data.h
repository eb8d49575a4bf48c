#pragma once
// The login window's server list: the filtered servers of the verification reply, their groups
// (a flat list of groups, or two accordion rows of groups), the recommended and last-login
// servers, the default choice and the reconnection's target. The window draws what this holds;
// every rule about which server goes where lives here.
//
// Records are pointers into the ServerInfo that LoadServerList was given; the list keeps that
// info alive, so the pointers stay valid until the next LoadServerList.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/login/server_list_types.h"
#include "platform/device/device_store.h"

// State images of the list for a LoginController:GetServerStatus value: the dot
// ("img_002"/"img_003") and the flag of a grid cell.
std::string ServerStatusDotImage(int status);
std::string ServerStatusFlagImage(int status);

using ServerGroup = std::vector<const ServerRecord*>;  // descending key_id

struct AccordionGroup {
  int nGroupIndex = 0;  // the number of the row it stands under
  ServerGroup servers;
};
struct AccordionRow {
  int nGroupIndex = 0;
  std::vector<AccordionGroup> child;  // newest group first
};

struct ServerAddress {
  std::string ip;
  int port = 0;
};

struct LoadServerListArgs {
  std::shared_ptr<const ServerInfo> info;
  // The share values <plat name>last_login_server and <plat name>last_login_line.
  ShareValue stored_server;
  ShareValue stored_line;
  int plat_account_type = 0;
  int is_new_player = 0;
  ServerListSdkArgs sdk;
};

class LoginServerList {
 public:
  // The account type that sees every server.
  static constexpr int kTestAccountType = 1;
  static constexpr int kDefaultGroupSize = 10;

  // server_info of the window.
  struct Info {
    int last_server = 0;
    int last_line = 0;
    int recommend_server = 0;
    std::vector<const ServerRecord*> server_list;  // filtered, in the reply's order
  };

  // Builds server_info and, unlike a list kept from an earlier sign-in, the groups of this
  // sign-in's servers (a second account on the same window sees its own servers).
  void LoadServerList(const LoadServerListArgs& args);

  const Info& server_info() const { return server_info_; }
  int login_sever_group() const { return login_sever_group_; }
  const ServerListSdkArgs& sdk() const { return sdk_; }
  const ServerInfo* raw_info() const { return info_.get(); }

  // Flat groups, newest first, test servers as one last group. index counts from 1; null for a
  // group that does not exist.
  const std::vector<ServerGroup>& GetSecSeverListData();
  const ServerGroup* GetSecSeverListData(int index);
  // Accordion rows: row 2 (the servers after the first nStartIndex) before row 1; row and child
  // count from 1.
  const std::vector<AccordionRow>& GetSecSeverListDataByAccordion();
  const ServerGroup* GetSecSeverListDataByAccordion(int row, int child);

  // The first filtered server with this id, or null.
  const ServerRecord* GetServerData(int id) const;

  // The default choice; null (and nothing changed) for an empty list.
  const ServerRecord* UpdateDefaultServerLayoutView();
  // Fills the recommended and last-login records and makes the last-login one current.
  void OnFlushRecommond();
  // The grid's group, or nothing for a missing or empty group ("data is null" logged).
  const ServerGroup* OnFlushAll(const ServerGroup* group);

  void OnAllServerListSelect(const ServerRecord* record);
  void OnTjServerListSelect();
  void OnLastServerListSelect();

  const ServerRecord* cur_server_data() const { return cur_server_data_; }
  const ServerRecord* tj_server_data() const { return tj_server_data_; }
  const ServerRecord* last_server_data() const { return last_server_data_; }
  const std::string& recommend_button_image() const { return recommend_button_image_; }
  const std::string& last_button_image() const { return last_button_image_; }
  // Set when a button pick asks the grid to drop its selection; the window clears it.
  bool grid_selection_cleared() const { return grid_selection_cleared_; }

  // Where the reconnection goes: the previous server ("PRVE_SRVER_ID", else last_server) of the
  // filtered list, or the cross-server record ("CROSS_SERVER_INFO", "##" fields, the third the
  // address and the fourth the port) when that is set. Nothing: the reconnection fails.
  std::optional<ServerAddress> ReconnectTarget(std::string_view prev_server_id,
                                               std::string_view cross_server_info) const;

  // Whether new players are kept from row 1 of the accordion.
  bool HideOld() const;

 private:
  void BuildFlat();
  void BuildAccordion();

  std::shared_ptr<const ServerInfo> info_;
  Info server_info_;
  ServerListSdkArgs sdk_;
  int is_new_player_ = 0;
  int login_sever_group_ = kDefaultGroupSize;
  std::optional<std::vector<ServerGroup>> flat_;
  std::optional<std::vector<AccordionRow>> accordion_;
  const ServerRecord* cur_server_data_ = nullptr;
  const ServerRecord* tj_server_data_ = nullptr;
  const ServerRecord* last_server_data_ = nullptr;
  std::string recommend_button_image_;
  std::string last_button_image_ = "img_008";
  bool grid_selection_cleared_ = false;
};
