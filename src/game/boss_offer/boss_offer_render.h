#pragma once
// The boss offer window's boss card and the model cell inside it. A card's data is a boss record
// {boss_id, killed}; it shows the monster's name ("错误" without a monster row), the killed
// marks, the page's title image and the boss's model. A killed card, or one without data, takes
// no selection.
#include <memory>

#include "runtime/ui/base_render.h"

class ListView;
class ModelAnimate;

class BossInfoRender : public BaseRender {
 public:
  BossInfoRender();
  ~BossInfoRender() override;
  ListView* GetModelList() const { return modelList_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnClick() override;

 private:
  bool IsKilled() const;
  std::unique_ptr<ListView> modelList_;
};

// The card's one entry: the boss's monster model facing down-left, standing, greyed when killed.
class BossCell : public BaseRender {
 public:
  BossCell();
  ~BossCell() override;
  ModelAnimate* GetModel() const { return model_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ModelAnimate> model_;
};
