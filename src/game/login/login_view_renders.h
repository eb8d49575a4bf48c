#pragma once
// The item renders of the login window's lists: a cell of the server grid (LoginServerItem),
// a row of the group list (LoginSelectServersItem) and a title of the notice list
// (NoticeItemReander). Each takes a small record of what it shows, so a render never reaches
// back into the window; the records point into the window's LoginServerList, whose records
// live until its next LoadServerList, when the window refills the lists.
#include <string>

#include "game/login/server_list_data.h"
#include "runtime/ui/base_render.h"

struct ServerCellData {
  const ServerRecord* record = nullptr;
  std::string label;
  int status = 0;
};

// A group row, or (accordion channels) a top row that holds no servers of its own.
struct ServerGroupRowData {
  const ServerGroup* group = nullptr;  // null for a top row
  std::string label;
  bool marked = false;  // the new-zone mark of an accordion top row
};

class LoginServerItem : public BaseRender {
 public:
  const ServerRecord* record() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;
};

class LoginSelectServersItem : public BaseRender {
 public:
  static constexpr float kRowHeight = 55;
  // Sized at once: the list measures its first render before that render draws.
  explicit LoginSelectServersItem(float width) : width_(width) { SetContentSize(Size(width, kRowHeight)); }
  const ServerGroupRowData* row() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  float width_;
  NodeRef img_bg_, img_bg2_, text_desc_;
};

class NoticeItemReander : public BaseRender {
 public:
  NoticeItemReander(float width, float height) : width_(width), height_(height) { SetContentSize(Size(width, height)); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  float width_, height_;
  NodeRef rich_title_;
};
