#include "content/salon/SalonStage.h"

#include <algorithm>
#include <string>

#include "content/hand/HandModel.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/VirtualCamera.h"
#include "framework/CameraManager.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;

// The room: x from -kHalfWidth to kHalfWidth, the back wall at z = kBackZ, the floor reaching
// kFrontZ towards the viewer.
constexpr float kHalfWidth = 3.0f;
constexpr float kBackZ = 4.0f;
constexpr float kFrontZ = -4.0f;
constexpr float kWallHeight = 3.4f;

// The work place.
const glm::vec3 kTableAt(0.55f, 0.0f, 1.1f);
const glm::vec3 kHandRestAt = kTableAt + glm::vec3(0.0f, SalonProps::kTableHeight, -0.02f);
const glm::vec3 kHandAnchor = kHandRestAt + glm::vec3(0.0f, SalonProps::kHandRestHeight, 0.0f);
// Fingers point to -z (towards the player): the worked nail is 13.5 cm that way.
const glm::vec3 kNailAt = kHandAnchor + glm::vec3(0.0f, 0.02f, -0.135f);
// The celebration: the seated customer holds up her right hand to show her nails, the back of
// the hand to the player. Her upper arm hangs as she sits; the five-finger hand's forearm runs
// from her elbow (where her own forearm is hidden meanwhile), forward and a little out to her
// right, so the hand stands beside her face, not in front of it.
const glm::vec3 kSeatedRightElbow(0.373f, 0.701f, 1.768f);
const glm::vec3 kRaisedForearm = glm::normalize(glm::vec3(-0.04f, 0.78f, -0.6f));
// Where the player looks from: in front of the hand, a little below it.
const glm::vec3 kShowcaseViewFrom(0.42f, 1.04f, 0.76f);
const glm::quat kShowcaseTurn = [] {
  const glm::vec3 hand = kSeatedRightElbow + kRaisedForearm * 0.3f;
  const glm::vec3 toViewer = glm::normalize(kShowcaseViewFrom - hand);
  // The back of the hand faces the viewer as squarely as the forearm's rise lets it.
  return eng::mathf::LookRotation(kRaisedForearm, glm::normalize(toViewer - glm::dot(toViewer, kRaisedForearm) * kRaisedForearm));
}();
const glm::vec3 kShowcaseAt = kSeatedRightElbow - kShowcaseTurn * HandModel::kElbowEnd;
const glm::vec3 kBowlAt = kTableAt + glm::vec3(0.37f, SalonProps::kTableHeight, -0.1f);
const glm::vec3 kChairAt = kTableAt + glm::vec3(0.0f, 0.0f, 0.7f);
const glm::vec3 kStandAt(-1.6f, 0.0f, 2.75f);

GameObject* Spot(GameObject* parent, const char* name, glm::vec3 at, float yaw) {
  auto* obj = parent->CreateChild(name);
  obj->transform().localPosition = at;
  obj->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  return obj;
}

// The position is set before LookAt, which aims from where the object stands. A view straight down
// must pass its own `up`, because (0, 1, 0) would be parallel to the line of sight and leave the
// roll undefined.
GameObject* View(GameObject* parent, const char* name, glm::vec3 from, glm::vec3 at, float fov,
                 glm::vec3 up = glm::vec3(0, 1, 0)) {
  auto* obj = parent->CreateChild(name);
  obj->transform().localPosition = from;
  obj->transform().LookAt(at, up);
  obj->AddComponent<eng::VirtualCamera>()->fieldOfView = fov;
  obj->SetActive(false);
  return obj;
}

// Marks a view as framed on the nail it looks at, at its own distance from it.
void FrameOnNail(GameObject* view, glm::vec3 nail) {
  view->GetComponent<eng::VirtualCamera>()->subjectDistance = glm::distance(view->transform().localPosition, nail);
}

void BuildLights(SalonStage& stage) {
  auto& settings = eng::RenderSettings::Current();
  settings.ambientMode = eng::AmbientMode::Trilight;
  // The hub's own ambient colours, so the salon looks the same before and after the hub opens.
  settings.ambientSkyColor = Rgb(255, 246, 213);
  settings.ambientEquatorColor = Rgb(142, 164, 180);
  settings.ambientGroundColor = Rgb(202, 191, 169);
  // Dimmed a little: with the key light on top, white furniture would glare.
  settings.ambientIntensity = 0.75f;

  stage.keyLight = stage.root->CreateChild("Key Light");
  stage.keyLight->transform().SetLocalEulerAngles({36.0f, -30.0f, 0.0f});
  auto* light = stage.keyLight->AddComponent<eng::Light>();
  light->color = Rgb(255, 240, 226);
  light->intensity = 0.56f;
}

void BuildCameras(SalonStage& s) {
  s.mainCamera = s.root->CreateChild("Main Camera");
  s.mainCamera->tag = "MainCamera";
  auto* camera = s.mainCamera->AddComponent<eng::Camera>();
  camera->fieldOfView = 50.0f;
  camera->nearClipPlane = 0.02f;
  camera->farClipPlane = 60.0f;
  camera->backgroundColor = Rgb(252, 230, 234);
  s.mainCamera->AddComponent<eng::CameraBrain>()->defaultBlendTime = 1.0f;

  auto* views = s.root->CreateChild("Views");
  const glm::vec3 h = kHandAnchor, n = kNailAt;
  s.character_cam1 = View(views, "character_cam1", {1.6f, 2.5f, -3.6f}, {-0.35f, 0.78f, 2.2f}, 54.0f);
  s.character_cam2 = View(views, "character_cam2", {1.45f, 1.7f, -0.95f}, {0.45f, 0.95f, 1.6f}, 46.0f);
  // The work views look over the customer's shoulder at her own hand: fingers up the screen.
  s.cam1 = View(views, "cam1", h + glm::vec3(0.0f, 0.34f, 0.28f), h + glm::vec3(0.0f, 0.0f, -0.06f), 40.0f);
  s.cam2 = View(views, "cam2", h + glm::vec3(0.0f, 0.8f, -0.62f), h + glm::vec3(0.0f, 0.0f, 0.05f), 44.0f);
  s.cam3 = View(views, "cam3", n + glm::vec3(0.0f, 0.11f, 0.075f), n, 30.0f);
  // Filing from the fingertip's side, low, so the shape of the free edge shows.
  s.cam4 = View(views, "cam4", n + glm::vec3(0.03f, 0.07f, -0.11f), n + glm::vec3(0.0f, 0.0f, 0.01f), 30.0f);
  // The filing passes swing between these two round the nail: framed on it, the blend keeps it.
  for (eng::GameObject* filing : {s.cam3, s.cam4}) FrameOnNail(filing, n);
  s.cam5 = View(views, "cam5", h + glm::vec3(0.0f, 0.3f, 0.24f), h + glm::vec3(0.0f, 0.0f, -0.08f), 42.0f);
  // The raised hand and, above and beside it, her happy face.
  s.cam5_1 = View(views, "cam5_1", kShowcaseViewFrom, kShowcaseAt + glm::vec3(0.1f, 0.035f, 0.05f), 40.0f);
  // Scoring: the finished hand in front, the customer's happy face above it.
  s.cam6 = View(views, "cam6", h + glm::vec3(0.0f, 0.5f, -0.78f), h + glm::vec3(0.0f, 0.14f, 0.25f), 48.0f);
  // Straight down with the screen's top towards -z, so the fingertip points up the screen.
  s.camPainting = View(views, "camPainting", n + glm::vec3(0.0f, 0.18f, 0.0f), n, 30.0f, {0, 0, -1});
  s.camMarblePainting =
      View(views, "camMarblePainting", kBowlAt + glm::vec3(0.0f, 0.44f, 0.17f), kBowlAt + glm::vec3(0.0f, 0.04f, 0.0f), 36.0f);
  s.salonCamera = View(views, "salonCamera", {1.9f, 4.4f, -6.4f}, {-0.5f, -0.6f, 2.6f}, 50.0f);
  // The celebration's confetti lives on its view: it falls exactly while the view is live.
  Props::Confetti(s.cam5_1, {0.0f, 0.12f, 0.4f}, 0.28f);
  // So does a soft photo light from over the player's shoulder, brighter than the work lamp: the
  // raised hand turns its back and its nails to the player, away from the lamp over the table.
  auto* photoLight = s.cam5_1->CreateChild("PhotoLight");
  photoLight->transform().SetLocalEulerAngles({6.0f, 20.0f, 0.0f});
  auto* light = photoLight->AddComponent<eng::Light>();
  light->color = Rgb(255, 246, 236);
  light->intensity = 0.82f;
  s.character_cam1->SetActive(true);
}

// ---- walls and floor ----------------------------------------------------------------------

void BuildWalls(SalonStage& s) {
  s.wall = s.root->CreateChild("Wall");
  const float depth = kBackZ - kFrontZ, midZ = (kBackZ + kFrontZ) * 0.5f;
  struct Side {
    const char* name;
    glm::vec3 at;
    float yaw;
    float length;
  };
  // A panel's front faces -z, so yaw -90 turns the left wall's front to +x and yaw 90 the right
  // one's to -x, both into the room.
  const Side sides[3] = {{"BackWall", {0.0f, 0.0f, kBackZ}, 0.0f, kHalfWidth * 2.0f},
                         {"LeftWall", {-kHalfWidth, 0.0f, midZ}, -90.0f, depth},
                         {"RightWall", {kHalfWidth, 0.0f, midZ}, 90.0f, depth}};
  auto* trim = s.wall->CreateChild("Trim");
  auto crown = Props::Paint(Rgb(255, 252, 248), 0.35f);
  for (const Side& side : sides) {
    auto* w = Props::Part(s.wall, side.name, SalonStageMeshes::MetricPanel(side.length, kWallHeight), nullptr,
                          side.at + glm::vec3(0.0f, kWallHeight * 0.5f, 0.0f), {0.0f, side.yaw, 0.0f});
    // The panels have no material yet; ApplySalonLevels gives one to whatever is in this list. The
    // panelling, crown and ceiling stay out of it and keep what they were built with.
    s.walls.push_back(w);
    Props::Wainscot(trim, side.at, side.yaw, side.length);
    auto* top = Props::Group(trim, "Crown", side.at, side.yaw);
    Props::Part(top, "Moulding", SalonStageMeshes::RoundedBox({side.length, 0.12f, 0.09f}, 0.03f), crown,
                {0.0f, kWallHeight - 0.06f, -0.04f});
  }
  // The pitch of -90 turns the panel's front downwards. The key light shines from above and cannot
  // light that side, so the material brings its own glow.
  auto* ceiling = Props::Part(s.wall, "Ceiling", SalonStageMeshes::MetricPanel(kHalfWidth * 2.0f, depth),
                              Props::Glow(Rgb(255, 246, 240), Rgb(70, 60, 60)), {0.0f, kWallHeight, midZ}, {-90.0f, 0.0f, 0.0f});
  (void)ceiling;
}

void BuildFloor(SalonStage& s) {
  s.floor = s.root->CreateChild("Floor");
  const float depth = kBackZ - kFrontZ, midZ = (kBackZ + kFrontZ) * 0.5f;
  // Both floors share this mesh and the same place, so just one of them may be active at a time or
  // their surfaces would flicker through each other.
  auto panel = SalonStageMeshes::MetricPanel(kHalfWidth * 2.0f, depth);
  s.floor1 = Props::Part(s.floor, "floor1", panel, nullptr, {0.0f, 0.0f, midZ}, {90.0f, 0.0f, 0.0f});
  s.floor2 = Props::Part(s.floor, "floor2", panel, nullptr, {0.0f, 0.0f, midZ}, {90.0f, 0.0f, 0.0f});
  s.floor2->SetActive(false);
}

// ---- furniture and decor ------------------------------------------------------------------

void BuildWorkPlace(SalonStage& s, GameObject* furniture) {
  Props::Rug(furniture, {kTableAt.x, 0.0f, kTableAt.z + 0.2f}, {2.5f, 2.0f}, Rgb(255, 228, 232), Rgb(246, 180, 196));
  Props::ManicureTable(furniture, kTableAt);
  Props::HandRest(furniture, kHandRestAt, 180.0f);
  Props::WaterBowl(furniture, kBowlAt);
  Props::TableKit(furniture, kTableAt + glm::vec3(-0.4f, SalonProps::kTableHeight, 0.04f), 8.0f);
  Props::Chair(furniture, kChairAt, 0.0f, Rgb(186, 230, 214));
  Props::Stool(furniture, kTableAt + glm::vec3(0.0f, 0.0f, -0.78f), Rgb(255, 196, 210));

  s.handRest = &Spot(s.root, "HandRest", kHandAnchor, 180.0f)->transform();
  s.nailSpot = &Spot(s.handRest->gameObject(), "NailSpot", glm::vec3(0.0f), 0.0f)->transform();
  s.nailSpot->SetPosition(kNailAt);
  s.handShowcase = &Spot(s.root, "HandShowcase", kShowcaseAt, 0.0f)->transform();
  s.handShowcase->localRotation = kShowcaseTurn;
  s.waterBowl = &Spot(s.root, "WaterBowlSurface", kBowlAt + glm::vec3(0.0f, SalonProps::kWaterHeight, 0.0f), 0.0f)->transform();
  s.waterRadius = SalonProps::kWaterRadius;
  s.customerSit = &Spot(s.root, "CustomerSitSpot", kChairAt + glm::vec3(0.0f, SalonProps::kSeatHeight, 0.0f), 180.0f)->transform();
  s.customerStand = &Spot(s.root, "CustomerStandSpot", kStandAt, 160.0f)->transform();
}

// The hub's view sees the back wall from the left corner to about x = 1.6 and the back half of
// the left wall, so everything worth buying goes there.
void BuildRoomDecor(GameObject* furniture) {
  // These props go under Furniture, which ApplySalonLevels does not switch, so they show at each
  // level. Those against the left wall take yaw -90, as LeftWall does, to face into the room.
  Props::Door(furniture, {-1.9f, 0.0f, kBackZ}, 0.0f);
  Props::WallClock(furniture, {-1.9f, 2.85f, kBackZ}, 0.0f);
  Props::ReceptionDesk(furniture, {-kHalfWidth + 0.36f, 0.0f, 2.0f}, -90.0f);
  Props::PolishCart(furniture, {1.5f, 0.0f, 2.05f}, -25.0f);
  Props::Window(furniture, {-kHalfWidth, 0.95f, -0.7f}, -90.0f);
  Props::NailPoster(furniture, {0.03f, 1.95f, kBackZ}, 0.0f, Rgb(255, 226, 214), Rgb(240, 110, 150));
  Props::NailPoster(furniture, {1.45f, 1.95f, kBackZ}, 0.0f, Rgb(214, 236, 250), Rgb(170, 140, 230));
}

// Each piece starts with its buy sparkle.
GameObject* Piece(SalonStage& s, const char* name, glm::vec3 sparkleAt, float sparkleRadius) {
  // The place in interiorPieces decides the level: index i shows from level i + 2. The piece
  // itself stays at the origin, so its props and sparkle are placed in room coordinates.
  auto* piece = s.interior->CreateChild(name);
  Props::UpgradeSparkle(piece, sparkleAt, sparkleRadius);
  s.interiorPieces.push_back(piece);
  return piece;
}

// The order of the Piece calls is the unlocking order: plants at interior level 2, shelves at 3,
// lamps at 4, the mirror at 5, the lounge at 6. Swapping two calls changes what an already reached
// level shows.
void BuildInteriorPieces(SalonStage& s) {
  auto* plants = Piece(s, "Plants", {-2.5f, 1.0f, 2.4f}, 1.2f);
  Props::PottedPlant(plants, {-2.72f, 0.0f, 3.7f}, 1.05f, Rgb(250, 196, 206), 2);
  Props::PottedPlant(plants, {-2.55f, 0.0f, 0.75f}, 1.35f, Rgb(255, 250, 246), 1);
  Props::HangingPlant(plants, {-2.45f, 2.62f, 0.15f}, 3);

  auto* shelves = Piece(s, "PolishShelves", {-kHalfWidth + 0.15f, 1.65f, 3.35f}, 0.6f);
  auto* shelf = Props::PolishShelves(shelves, {-kHalfWidth, 1.45f, 3.35f}, -90.0f);
  shelf->transform().localScale = {0.75f, 1.0f, 1.0f};

  auto* lamps = Piece(s, "Lamps", {kTableAt.x, 2.2f, kTableAt.z}, 0.7f);
  Props::PendantLamp(lamps, {kTableAt.x - 0.32f, kWallHeight, kTableAt.z + 0.05f}, 0.5f, Rgb(255, 206, 218));
  Props::PendantLamp(lamps, {kTableAt.x + 0.32f, kWallHeight, kTableAt.z + 0.05f}, 0.5f, Rgb(190, 232, 216));
  Props::FloorLamp(lamps, {1.78f, 0.0f, kBackZ - 0.3f});

  auto* mirror = Piece(s, "VanityMirror", {-0.65f, 1.6f, 3.8f}, 0.7f);
  Props::VanityMirror(mirror, {-0.65f, 0.0f, kBackZ}, 0.0f);

  auto* lounge = Piece(s, "Lounge", {0.72f, 0.8f, 3.4f}, 1.0f);
  Props::Sofa(lounge, {0.72f, 0.0f, kBackZ - 0.45f}, 0.0f, Rgb(214, 196, 246));
  Props::Rug(lounge, {0.72f, 0.0f, kBackZ - 1.25f}, {1.6f, 0.8f}, Rgb(255, 240, 200), Rgb(255, 214, 160));
  Props::NeonSign(lounge, {0.74f, 2.02f, kBackZ}, 0.0f);
}

// ---- levels -------------------------------------------------------------------------------

int ClampLevel(const char* track, int level, int highest) {
  // Level 0 becomes 1 and a level past `highest` becomes `highest`, each with a warning naming the
  // track. `highest` must be at least 1, as std::clamp needs ordered bounds.
  const int clamped = std::clamp(level, 1, highest);
  if (clamped != level) {
    eng::Debug::LogWarning("Salon " + std::string(track) + " level " + std::to_string(level) + " is outside 1.." +
                           std::to_string(highest) + "; showing level " + std::to_string(clamped));
  }
  return clamped;
}

// The paint is white so the texture keeps its own colours. The scale counts on panels whose
// texture coordinates run in metres: 0.5 repeats the pattern every 2 m, 2.5 every 0.4 m.
std::shared_ptr<eng::Material> Surface(std::shared_ptr<eng::Texture> texture, glm::vec2 repeatsPerMetre, float gloss,
                                       const char* name) {
  auto m = Props::Paint(Color(1.0f), gloss);
  m->name = name;
  m->SetMainTexture(std::move(texture));
  m->SetTextureScale("_MainTex", repeatsPerMetre);
  return m;
}

// Walls face the bluish horizon of the ambient light; a faint warm glow keeps them pastel.
std::shared_ptr<eng::Material> WarmLift(std::shared_ptr<eng::Material> m) {
  m->EnableKeyword("_EMISSION");
  m->SetColor("_EmissionColor", Rgb(34, 22, 20));
  return m;
}

void SetMaterial(GameObject* obj, const std::shared_ptr<eng::Material>& material) {
  if (auto* r = obj->GetComponent<eng::MeshRenderer>()) r->SetSharedMaterial(material);
}

}  // namespace

// Makes a new material on each call; ApplySalonLevels does the caching. The level is clamped
// first, so `default` takes just the levels from 5 up to kSalonWallLevels.
std::shared_ptr<eng::Material> SalonWallMaterial(int wallLevel) {
  switch (ClampLevel("wall", wallLevel, kSalonWallLevels)) {
    case 1:
      return WarmLift(Surface(SalonTextures::Plaster(Rgb(255, 218, 206)), {0.5f, 0.5f}, 0.1f, "WallPeach"));
    case 2:
      return WarmLift(Surface(SalonTextures::Stripes(Rgb(255, 238, 242), Rgb(251, 205, 218)), {1.2f, 1.2f}, 0.12f, "WallStripes"));
    case 3:
      return WarmLift(Surface(SalonTextures::PolkaDots(Rgb(204, 238, 224), Rgb(255, 255, 252)), {2.5f, 2.5f}, 0.12f, "WallDots"));
    case 4:
      return WarmLift(Surface(SalonTextures::Harlequin(Rgb(236, 226, 252), Rgb(220, 206, 246), Rgb(236, 200, 130)), {1.4f, 1.4f},
                     0.15f, "WallHarlequin"));
    default:
      return WarmLift(Surface(SalonTextures::Florals(Rgb(212, 230, 252), Rgb(255, 186, 204), Rgb(255, 232, 160)), {2.0f, 2.0f},
                     0.12f, "WallFlorals"));
  }
}

std::shared_ptr<eng::Material> SalonFloorMaterial(int floorLevel) {
  switch (ClampLevel("floor", floorLevel, kSalonFloorLevels)) {
    case 1:
      return Surface(SalonTextures::WoodPlanks(Rgb(236, 212, 196), Rgb(200, 164, 146)), {1.25f, 1.25f}, 0.3f, "FloorWood");
    case 2:
      return Surface(SalonTextures::CheckerTiles(Rgb(255, 210, 222), Rgb(255, 248, 244), Rgb(250, 236, 236)), {0.625f, 0.625f},
                     0.5f, "FloorChecker");
    case 3: {
      const Color chips[4] = {Rgb(246, 160, 180), Rgb(150, 214, 190), Rgb(255, 200, 150), Rgb(190, 170, 236)};
      return Surface(SalonTextures::Terrazzo(Rgb(252, 244, 236), chips), {0.8f, 0.8f}, 0.45f, "FloorTerrazzo");
    }
    case 4:
      return Surface(SalonTextures::HexTiles(Rgb(250, 252, 250), Rgb(170, 226, 206), Rgb(226, 232, 232)),
                     {0.8333f, 0.8333f * SalonTextures::kHexAspect}, 0.5f, "FloorHex");
    default:
      return Surface(SalonTextures::Marble(Rgb(250, 248, 248), Rgb(196, 190, 204), Rgb(230, 190, 120)), {0.625f, 0.625f},
                     0.4f, "FloorMarble");
  }
}

// salonCamera is not in this list, so code that switches views by walking it has to handle the
// salon view by itself.
std::vector<GameObject*> SalonStage::Views() const {
  return {cam1, cam2, cam3, cam4, cam5, cam5_1, cam6, camPainting, camMarblePainting, character_cam1, character_cam2};
}

// The root comes first because the builders create their objects under it, and Interior has to
// exist before the furniture and the pieces.
SalonStage BuildSalonStage(eng::Scene& scene) {
  SalonStage s;
  s.root = scene.CreateObject("SalonStage");
  BuildLights(s);
  BuildCameras(s);
  BuildWalls(s);
  BuildFloor(s);
  s.interior = s.root->CreateChild("Interior");
  auto* furniture = s.interior->CreateChild("Furniture");
  BuildWorkPlace(s, furniture);
  BuildRoomDecor(furniture);
  BuildInteriorPieces(s);
  s.wallMaterials.resize(kSalonWallLevels);
  s.floorMaterials.resize(kSalonFloorLevels);
  s.interiorLevel = s.wallLevel = s.floorLevel = 0;  // nothing shown yet: the first apply sets all
  ApplySalonLevels(s, 1, 1, 1);
  return s;
}

void BatchSalonStage(SalonStage& s) {
  eng::Transform* furniture = s.interior->transform().Find("Furniture");
  eng::Transform* trim = s.wall->transform().Find("Trim");
  if (!furniture || !trim) {
    eng::Debug::LogWarning("Salon: no furniture or trim to batch; the room is drawn part by part");
    return;
  }
  // The furniture and the wall trim together; each piece by itself, its batches showing and
  // hiding with it.
  eng::StaticBatchResult all = eng::StaticBatching::Combine(*furniture->gameObject(), {furniture->gameObject(), trim->gameObject()});
  for (GameObject* piece : s.interiorPieces) {
    const eng::StaticBatchResult r = eng::StaticBatching::Combine(*piece);
    all.merged += r.merged;
    all.batches += r.batches;
  }
  eng::Debug::Log("Salon furniture: " + std::to_string(all.merged) + " parts drawn in " + std::to_string(all.batches) +
                  " batches");
}

void ApplySalonLevels(SalonStage& s, int interiorLevel, int wallLevel, int floorLevel) {
  interiorLevel = ClampLevel("interior", interiorLevel, kSalonInteriorLevels);
  wallLevel = ClampLevel("wall", wallLevel, kSalonWallLevels);
  floorLevel = ClampLevel("floor", floorLevel, kSalonFloorLevels);

  for (std::size_t i = 0; i < s.interiorPieces.size(); ++i) {
    // For level 3, index 0 (3 > 1) and index 1 (3 > 2) are on and index 2 (3 > 3) is off; level 1
    // turns all of them off.
    s.interiorPieces[i]->SetActive(interiorLevel > static_cast<int>(i) + 1);
  }
  s.interiorLevel = interiorLevel;

  // Covers a stage whose cache is still empty. It has to come before the reference below is taken,
  // since a resize may move the elements.
  if (s.wallMaterials.size() < kSalonWallLevels) s.wallMaterials.resize(kSalonWallLevels);
  auto& wallMat = s.wallMaterials[wallLevel - 1];
  // wallMat refers to the slot in the cache, so the new material is stored there and reused the
  // next time this level is applied.
  if (!wallMat) wallMat = SalonWallMaterial(wallLevel);
  for (GameObject* w : s.walls) SetMaterial(w, wallMat);
  s.wallLevel = wallLevel;

  if (s.floorMaterials.size() < kSalonFloorLevels) s.floorMaterials.resize(kSalonFloorLevels);
  auto& floorMat = s.floorMaterials[floorLevel - 1];
  if (!floorMat) floorMat = SalonFloorMaterial(floorLevel);
  // The starting planks are floor1; every upgrade shows floor2 with its own material.
  if (s.floor1 && s.floor2) {
    s.floor1->SetActive(floorLevel == 1);
    s.floor2->SetActive(floorLevel > 1);
    SetMaterial(floorLevel == 1 ? s.floor1 : s.floor2, floorMat);
  }
  s.floorLevel = floorLevel;
}

// Copies plain pointers, so the manager needs the stage's objects to stay alive. salonCamera is
// left out here; WireSalonState gives it to the salon state.
void WireCameraManager(const SalonStage& s, CameraManager& m) {
  m.cam1 = s.cam1;
  m.cam2 = s.cam2;
  m.cam3 = s.cam3;
  m.cam4 = s.cam4;
  m.cam5 = s.cam5;
  m.cam5_1 = s.cam5_1;
  m.cam6 = s.cam6;
  m.camPainting = s.camPainting;
  m.camMarblePainting = s.camMarblePainting;
  m.character_cam1 = s.character_cam1;
  m.character_cam2 = s.character_cam2;
  m.mainCamera = s.mainCamera;
}
