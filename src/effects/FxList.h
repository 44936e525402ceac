// Class-wide effect lists: walked in insertion order; members that called Remove()
// leave the list during the next update walk and are no longer drawn.
#pragma once
#include <list>
#include <memory>

class TFxMember {
 public:
  virtual ~TFxMember() = default;
  void Remove() { removed = true; }
  bool Removed() const { return removed; }

 private:
  bool removed = false;
};

template <class T>
using FxList = std::list<std::shared_ptr<T>>;

template <class T>
void UpdateFxList(FxList<T>& list) {
  for (auto it = list.begin(); it != list.end();) {
    const std::shared_ptr<T> member = *it;  // stays alive through its own removal
    if (!member->Removed()) member->Update();
    it = member->Removed() ? list.erase(it) : std::next(it);
  }
}

template <class T>
void DrawFxList(const FxList<T>& list) {
  for (const auto& member : list)
    if (!member->Removed()) member->Draw();
}
