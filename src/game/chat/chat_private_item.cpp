/*
 * Builds and fills one row of a partner list from the PrivateRole the row carries as data.
 * CreateChild lays out the head, name and profession nodes, and OnFlush puts the role's pictures
 * and name into them through the header's accessors.
 */
#include "game/chat/chat_private_item.h"

#include "base/format.h"
#include "game/chat/chat_data.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kHeadX = 30, kNameX = 58, kJobRight = 14;
}  // namespace

const PrivateRole* ChatPrivateItem::GetRole() const { return data_.AsObject<PrivateRole>(); }

void ChatPrivateItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto head = XUI::CreateImageView(kHeadX, s.height / 2, "");
  head->setAnchorPoint({0.5f, 0.5f});
  head_ = v->addChild(std::move(head), 1);
  // The name may run up to the centre of the profession icon: in a row 240 wide it gets 240 - 58 -
  // 14 = 168.
  auto name = XUI::CreateText(kNameX, s.height / 2 - kFontSize / 2, s.width - kNameX - kJobRight, kFontSize + 4,
                              TextHAlign::Left, "", kFontSize);
  name->setName("text_name");
  name_ = v->addChild(std::move(name), 1);
  node_t_list["text_name"] = name_;
  auto job = XUI::CreateImageView(s.width - kJobRight, s.height - kJobRight, "");
  job->setAnchorPoint({0.5f, 0.5f});
  job_ = v->addChild(std::move(job), 2);
}

void ChatPrivateItem::OnFlush() {
  const PrivateRole* role = GetRole();
  if (!role) return;
  if (ImageView* h = head()) {
    h->loadTexture(ResPath::GetRoleHead(FormatText("small_%s_%s", role->job, role->sex)));
    // Set in both directions, so a partner who comes back online loses the grey at the next flush.
    h->setGray(!role->is_online);
  }
  if (Label* n = text_name()) n->setString(role->name);
  if (ImageView* j = job_icon()) j->loadTexture(ResPath::GetChat(FormatText("img_jb_%s", role->job)));
}
