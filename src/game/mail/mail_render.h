#pragma once
// MailRender: one row of the mail list (its data: the mail as a MailItemInfo object): envelope,
// background, title (a plain label) and sender line by read state, the attachment mark and the
// taken stamp; its selection highlight lies over the row background.
//
// MailCell: one attachment slot (its data: a MailCellItem object). It shows the quality frame,
// has no selection highlight, and greys itself after each draw while its mail is taken.
#include <cstdint>

#include "runtime/ui/base_render.h"

struct MailItemInfo;
class ImageView;
class Label;
class RichText;

class MailRender : public BaseRender {
 public:
  static constexpr float kSenderFontSize = 18;
  static constexpr int kSelectZ = 999;

  const MailItemInfo* GetMail() const;
  Label* title() const;
  ImageView* envelope() const;
  ImageView* background() const;
  RichText* sender() const;
  Node* fujian() const;
  Node* receive() const;
  Node* highlight() const { return highlight_.get(); }

 protected:
  void OnFlush() override;
  // The base's frame is not used: the row has a highlight of its own.
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  Node* Child(const char* name) const;
  // Made once the row background exists; until then only the base keeps the selection.
  void ShowHighlight();
  NodeRef highlight_;
};

// The record of an attachment slot.
struct MailCellItem {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int is_read = 0;  // the mail's
};

class MailCell : public BaseCell {
 public:
  MailCell();

 protected:
  void CreateSelectEffect() override {}
  void FlushCallBack() override;
};
