#pragma once
// What the server list's three item renders show: the grid cell's label (LoginServerItem), the
// flat group row's label (LoginSelectServersItem) and the accordion row's label
// (LoginSelectServersAccordionTreeItem), and the recommended and last-login buttons' labels.
#include <string>

#include "game/login/server_list_data.h"

// Language.Login.Fu, the word after a server number.
std::string LoginFuText();

// The number a cell shows: show_server_id (else id), less the offset below 1500, and 1501 to
// 1999 less 1500.
int ShownServerNumber(const ServerRecord& record, int64_t server_offset);

// The grid cell's label.
std::string ServerCellLabel(const ServerRecord& record, const ServerListSdkArgs& sdk,
                            int64_t server_offset);
// The recommended and last-login buttons' label: no offset is subtracted there.
std::string ServerButtonLabel(const ServerRecord& record, const ServerListSdkArgs& sdk);

// The label of a flat group row: the test-server text for a group of test servers.
std::string ServerGroupRowLabel(const ServerGroup& group, const ServerListSdkArgs& sdk,
                                int64_t server_offset);
// The label of an accordion group under row `row_index`.
std::string AccordionGroupLabel(const ServerGroup& group, int row_index, const ServerListSdkArgs& sdk);
// An accordion top row: its name ("未知区" when it has none) and whether it carries the
// new-zone mark "img_005" (row 2 only).
std::string AccordionTopRowLabel(int row_index, const ServerListSdkArgs& sdk);
bool AccordionTopRowMarked(int row_index);

// Selected looks: grid cell "img_006"/"img_007", rows "img_009"/"img_010".
std::string ServerCellBgImage(bool selected);
std::string ServerRowBgImage(bool selected);
