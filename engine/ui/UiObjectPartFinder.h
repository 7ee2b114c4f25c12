#pragma once
// The UI components of one object, found in one pass over its components: the first of each
// kind, as GetComponent would answer, plus every canvas group. The layout pass asks this for
// every object it visits; what kind a component is depends only on its type, so each type is
// cast once and remembered.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class Button;
class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;

struct UiObjectParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  ContentSizeFitter* fitter = nullptr;
  Button* button = nullptr;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;  // a Mask is one too
  LayoutGroup* layoutGroup = nullptr;
  std::vector<CanvasGroup*> groups;
};

class UiObjectPartFinder {
 public:
  void Find(const GameObject& object, UiObjectParts& out);

 private:
  enum Kind : std::uint32_t {
    kRect = 1u << 0,
    kCanvas = 1u << 1,
    kFitter = 1u << 2,
    kButton = 1u << 3,
    kGraphic = 1u << 4,
    kMask = 1u << 5,
    kRectMask = 1u << 6,
    kLayoutGroup = 1u << 7,
    kGroup = 1u << 8,
  };
  std::uint32_t KindsOf(Component& component);

  std::unordered_map<const std::type_info*, std::uint32_t> kinds_;
};

}  // namespace eng
