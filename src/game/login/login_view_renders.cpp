/*
 * Draws the cells and rows of the login lists from the small records they are handed. CreateChild
 * builds or first dresses the nodes, OnFlush copies the record into them, and OnSelectChange swaps
 * the background picture. Data of another type, or none, makes OnFlush leave the nodes as they
 * are.
 */
#include "game/login/login_view_renders.h"

#include "game/common/res_path.h"
#include "game/login/server_list_item.h"
#include "runtime/ui/rich_text_util.h"

namespace {
// A new texture would resize the image to the picture; the layout's size stays.
void Retexture(ImageView* img, const std::string& path) {
  if (!img) return;
  // The size must be read before loadTexture, which may change it, and is put back afterwards.
  const Size size = img->getContentSize();
  img->loadTexture(path);
  img->setContentSize(size);
}

constexpr Color3B kRowText{0xFF, 0xE9, 0xB9};
constexpr Color3B kOlive{0x80, 0x80, 0x00};
}  // namespace

const ServerRecord* LoginServerItem::record() const {
  const ServerCellData* d = data_.AsObject<ServerCellData>();
  return d ? d->record : nullptr;
}

void LoginServerItem::CreateChild() {
  BaseRender::CreateChild();
  // The cell may have been selected before its nodes existed, so the current selection is applied
  // once here.
  OnSelectChange(IsSelect());
}

void LoginServerItem::OnFlush() {
  const ServerCellData* d = data_.AsObject<ServerCellData>();
  if (!d) return;
  Retexture(node_t_list["img_server_type2"].as<ImageView>(), ServerStatusDotImage(d->status));
  Retexture(node_t_list["img_server_type"].as<ImageView>(), ServerStatusFlagImage(d->status));
  if (auto* name = node_t_list["text_server_name"].as<Label>()) name->setString(d->label);
}

void LoginServerItem::OnSelectChange(bool is_select) {
  Retexture(node_t_list["img_bg"].as<ImageView>(), ServerCellBgImage(is_select));
}

const ServerGroupRowData* LoginSelectServersItem::row() const { return data_.AsObject<ServerGroupRowData>(); }

void LoginSelectServersItem::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize(Size(width_, kRowHeight));
  Layout* view = GetView();
  img_bg_ = view->addChild(XUI::CreateImageViewScale9(0, 0, width_, kRowHeight, ServerRowBgImage(false)));
  // The text sits at the middle of the row and is anchored at its own centre, so it stays centred
  // for any row width.
  auto text = XUI::CreateText(width_ / 2, kRowHeight / 2, 170, 22, TextHAlign::Center, "", 22, kRowText);
  text->setAnchorPoint(Vec2(0.5f, 0.5f));
  text_desc_ = view->addChild(std::move(text), 2);
  // The mark's centre lies 15 in from the right edge: at 285 in a row 300 wide. It stays hidden
  // until OnFlush finds a marked record.
  auto mark = XUI::CreateImageView(width_ - 15, kRowHeight / 2, ResPath::GetFLogin("img_005"));
  mark->setAnchorPoint(Vec2(0.5f, 0.5f));
  mark->setVisible(false);
  img_bg2_ = view->addChild(std::move(mark), 3);
  OnSelectChange(IsSelect());
}

void LoginSelectServersItem::OnFlush() {
  const ServerGroupRowData* d = row();
  if (!d) return;
  if (auto* t = text_desc_.as<Label>()) t->setString(d->label);
  // Set both ways, so a row that gets an unmarked record drops an earlier mark.
  if (Node* m = img_bg2_.get()) m->setVisible(d->marked);
}

void LoginSelectServersItem::OnSelectChange(bool is_select) {
  Retexture(img_bg_.as<ImageView>(), ServerRowBgImage(is_select));
}

void NoticeItemReander::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize(Size(width_, height_));
  // A margin of 10 on each side: a row 300 wide gives the title 280.
  auto rich = XUI::CreateRichText(10, height_ / 2, width_ - 20, height_);
  rich->setAnchorPoint(Vec2(0, 0.5f));
  rich_title_ = GetView()->addChild(std::move(rich));
}

void NoticeItemReander::OnFlush() {
  const std::string* markup = data_.AsObject<std::string>();
  auto* rich = rich_title_.as<RichText>();
  // The markup was escaped by the notice model: titles from the service show as text.
  if (markup && rich) RichTextUtil::ParseRichText(rich, *markup, 20, kOlive);
}
