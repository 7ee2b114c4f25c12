#pragma once
// The overlay shown until the salon screens exist: a title in Latin and Chinese letters, a card
// with a tap counter, a fill bar and a ring that fill a little with every tap of the rounded
// "Tap me" button. On the 1080x1920 reference canvas the button's centre sits at x 540,
// y 420 from the bottom (270, 210 in a 540x960 window); it is pink (245, 150, 186).
namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// Returns the overlay's canvas object ("DemoCanvas").
eng::GameObject* BuildDemoUi(eng::Scene& scene);
