#pragma once
// Where the game's window was when it last closed: its size and top-left corner in desktop
// coordinates (window points, not drawable pixels) and whether it was full screen or maximized. Kept in the
// preferences store so the next run opens the same way, and fitted to the displays present at
// start, so a window never opens off screen after a monitor was unplugged or the screen shrank.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Preferences;

struct WindowPlacement {
  // Sides a window may have; a stored size outside them is damage, not a choice.
  static constexpr int kMinSide = 64;
  static constexpr int kMaxSide = 16384;

  glm::ivec2 size{540, 960};
  std::optional<glm::ivec2> position;  // unset: centred on the first display
  bool fullscreen = false;
  bool maximized = false;  // `size` and `position` are then those it returns to

  // The placement saved by Save(); nothing when none was saved or the saved one is unusable
  // (then `problem`, when given, says why).
  static std::optional<WindowPlacement> Load(const Preferences& prefs, std::string* problem = nullptr);
  void Save(Preferences& prefs) const;

  // The same window moved and shrunk as little as possible to lie wholly inside one of the
  // displays' usable areas (x, y, width, height): the one it overlaps most, else the first.
  // `keepAspect` shrinks both sides alike (the default portrait window); a size the player
  // chose is clamped side by side. Unchanged when no display is known.
  WindowPlacement FittedTo(const std::vector<glm::ivec4>& displays, bool keepAspect) const;

  // How much bigger than its size in pixels the first window opens on a display of `dpi` dots
  // per inch, where the desktop leaves scaling to each program (X11): 1 up to 1.5 times the
  // usual 96 dpi, then the nearest half step (2 at 192 dpi), at most 4. Unknown (0) is 1.
  static float ScaleForDpi(float dpi);

  bool operator==(const WindowPlacement&) const = default;
};

}  // namespace eng
