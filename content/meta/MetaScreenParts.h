#pragma once
// Pieces the tools, settings and collection screens share: the full-screen sheet with its title
// card and back button, tab heads with their highlighted look, and progress blocks.
#include <string>

#include "content/ui/UiKit.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

namespace meta_ui {

const eng::Color kBackdrop = eng::mathf::Rgb(252, 232, 240);
const eng::Color kTabIdle = eng::mathf::Rgb(236, 214, 236);
const eng::Color kEntryCard = eng::mathf::Rgb(255, 255, 255);
const eng::Color kEquipGreen = eng::mathf::Rgb(104, 196, 160);

struct Sheet {
  eng::GameObject* root = nullptr;
  eng::Button* back = nullptr;
};

// A full-screen sheet on `canvas` (switched off) with the title (a localisation key) and a back
// button "BackButton" at the bottom.
Sheet BuildSheet(eng::GameObject* canvas, const std::string& name, const std::string& titleKey);

struct TabHead {
  eng::Button* button = nullptr;
  eng::GameObject* active = nullptr;  // the highlighted head, drawn over the idle one
};
// One of `count` tab heads in a row `y` below the top of `parent`.
TabHead BuildTabHead(eng::GameObject* parent, const std::string& name, const std::string& labelKey, int index,
                     int count, float y);

// A progress block: a caption (key, may be empty), a child "text" and a child "progress" (the
// filled image over its bar).
eng::GameObject* BuildProgressBlock(eng::GameObject* parent, const std::string& name, const std::string& captionKey,
                                    const ui::Place& place);

// A page under the tab heads: a scroll view whose child "Content" lays its entries out in a grid.
struct GridPage {
  eng::GameObject* page = nullptr;
  eng::GameObject* content = nullptr;
};
GridPage BuildGridPage(eng::GameObject* parent, const std::string& name, const ui::Place& place, glm::vec2 cell,
                       glm::vec2 spacing, int columns);

}  // namespace meta_ui
