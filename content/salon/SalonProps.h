#pragma once
// The salon's furniture and decor, built from generated meshes. Every builder makes one object
// (with its parts as children) under `parent`, standing on the parent's local y = 0 at `at`, with
// its front facing -z before `yaw` (degrees about +y) turns it. Sizes are in metres.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {
class GameObject;
}

class SalonProps {
 public:
  // ---- Materials ----
  // The lit default with a colour, gloss (0..1) and metalness.
  static std::shared_ptr<eng::Material> Paint(eng::Color color, float gloss = 0.25f, float metallic = 0.0f);
  // Lit and glowing by itself (lamps, neon, window light).
  static std::shared_ptr<eng::Material> Glow(eng::Color color, eng::Color emission);
  // Lit and see-through (glass, water); alpha from the colour.
  static std::shared_ptr<eng::Material> Glass(eng::Color color, float gloss = 0.9f);

  // A child with a mesh renderer.
  static eng::GameObject* Part(eng::GameObject* parent, std::string name, std::shared_ptr<eng::Mesh> mesh,
                               std::shared_ptr<eng::Material> material, glm::vec3 position,
                               glm::vec3 euler = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f));
  // An empty child placed at `at`, turned by `yaw`.
  static eng::GameObject* Group(eng::GameObject* parent, std::string name, glm::vec3 at, float yaw = 0.0f);

  // ---- The work place ----
  // Table top 1.2 × 0.66 m at 0.76 m with gold legs; its drawer apron faces -z.
  static eng::GameObject* ManicureTable(eng::GameObject* parent, glm::vec3 at, float yaw = 0.0f);
  static constexpr float kTableHeight = 0.76f;
  // A soft cushion on a folded towel; its top is kHandRestHeight above `at`.
  static eng::GameObject* HandRest(eng::GameObject* parent, glm::vec3 at, float yaw = 0.0f);
  static constexpr float kHandRestHeight = 0.065f;
  // A glass bowl of water; its water surface is kWaterHeight above `at`, kWaterRadius across.
  static eng::GameObject* WaterBowl(eng::GameObject* parent, glm::vec3 at);
  static constexpr float kWaterHeight = 0.052f;
  static constexpr float kWaterRadius = 0.088f;
  static eng::GameObject* PolishBottle(eng::GameObject* parent, glm::vec3 at, eng::Color color, float scale = 1.0f);
  // A tray of bottles, a cotton jar and a file for the table top.
  static eng::GameObject* TableKit(eng::GameObject* parent, glm::vec3 at, float yaw = 0.0f);
  // A padded armchair whose seat is kSeatHeight high.
  static eng::GameObject* Chair(eng::GameObject* parent, glm::vec3 at, float yaw, eng::Color color);
  static constexpr float kSeatHeight = 0.47f;
  static eng::GameObject* Stool(eng::GameObject* parent, glm::vec3 at, eng::Color color);
  // A two-tier trolley with polish on top and rolled towels below.
  static eng::GameObject* PolishCart(eng::GameObject* parent, glm::vec3 at, float yaw);

  // ---- The room (level 1) ----
  static eng::GameObject* ReceptionDesk(eng::GameObject* parent, glm::vec3 at, float yaw);
  // A door 1.0 × 2.2 m standing in front of a wall; `at` is the foot of its middle.
  static eng::GameObject* Door(eng::GameObject* parent, glm::vec3 at, float yaw);
  // A window with curtains; `at` is the middle of its sill.
  static eng::GameObject* Window(eng::GameObject* parent, glm::vec3 at, float yaw);
  // A framed picture of a painted nail; `at` is its centre.
  static eng::GameObject* NailPoster(eng::GameObject* parent, glm::vec3 at, float yaw, eng::Color back,
                                     eng::Color nail);
  static eng::GameObject* WallClock(eng::GameObject* parent, glm::vec3 at, float yaw);
  static eng::GameObject* Rug(eng::GameObject* parent, glm::vec3 at, glm::vec2 size, eng::Color inner,
                              eng::Color border);
  // The wall's lower panelling, a rail and the skirting, `length` long, on a wall facing -z.
  static eng::GameObject* Wainscot(eng::GameObject* parent, glm::vec3 at, float yaw, float length);

  // ---- Upgrades ----
  static eng::GameObject* PottedPlant(eng::GameObject* parent, glm::vec3 at, float height, eng::Color pot,
                                      unsigned seed);
  static eng::GameObject* HangingPlant(eng::GameObject* parent, glm::vec3 at, unsigned seed);
  // Two wall shelves full of polish; `at` is the wall point under the middle of the lower shelf.
  static eng::GameObject* PolishShelves(eng::GameObject* parent, glm::vec3 at, float yaw);
  static eng::GameObject* PendantLamp(eng::GameObject* parent, glm::vec3 at, float cord, eng::Color shade);
  static eng::GameObject* FloorLamp(eng::GameObject* parent, glm::vec3 at);
  // An arched mirror with bulbs over a small console; `at` is the floor under its middle.
  static eng::GameObject* VanityMirror(eng::GameObject* parent, glm::vec3 at, float yaw);
  static eng::GameObject* Sofa(eng::GameObject* parent, glm::vec3 at, float yaw, eng::Color color);
  // A glowing heart on a clear board with little stars; `at` is its centre.
  static eng::GameObject* NeonSign(eng::GameObject* parent, glm::vec3 at, float yaw);
  // The burst played when a piece is bought: inactive emitter, plays from Play().
  static eng::GameObject* UpgradeSparkle(eng::GameObject* parent, glm::vec3 at, float radius);
  // Confetti that falls while its object is active.
  static eng::GameObject* Confetti(eng::GameObject* parent, glm::vec3 at, float radius);
};
