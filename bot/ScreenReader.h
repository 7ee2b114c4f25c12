#pragma once
// What the bot can see: the user interface elements that are on screen and where scene objects
// appear through the main camera. It never changes the game; it only answers where to touch.
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class GameObject;
class Runtime;
}  // namespace eng

namespace bot {

// The object of that name when it is shown (active in the hierarchy), else null.
eng::GameObject* FindShown(eng::Runtime& rt, std::string_view name);
// Where to touch a shown, interactable button: the centre of its screen rect.
std::optional<glm::vec2> ButtonTouchPoint(eng::Runtime& rt, std::string_view name);
// A point in the world as the main camera shows it, in screen pixels; none when it is behind
// the camera or off screen.
std::optional<glm::vec2> ProjectToScreen(eng::Runtime& rt, const glm::vec3& world);

}  // namespace bot
