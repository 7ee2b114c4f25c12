// Material property storage: shader defaults, keywords, textures with scale and offset, copies,
// and the per-object materials of renderers.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/TestNames.h"

namespace {

using eng::Material;

// A layer shader of the test's own, registered the way game content registers its shaders.
const char* RegisterLayerShader() {
  // A function-local static runs its initialiser once, so many tests can call this and the shader
  // is still registered a single time.
  static const bool registered = [] {
    using K = eng::ShaderPropertyDefault::Kind;
    eng::ShaderInfo s;
    s.name = "Test/Layer";
    s.renderQueue = 2450;
    s.blend = eng::ShaderBlend::Alpha;
    // The defaults of _Amount and _Smoothness are the values that the parameterised cases below
    // expect to read back.
    s.properties = {{K::Color, "_Color", 0.0f, eng::Color(1)}, {K::Texture, "_MainTex"},
                    {K::Float, "_Amount", 0.0f}, {K::Float, "_Smoothness", 0.8f}};
    s.samplers = {{"_MainTex"}};
    s.fragmentSource = "void main() { fragColor = _Color; }";
    return eng::ShaderLibrary::Register(std::move(s));
  }();
  return registered ? "Test/Layer" : "";
}

struct DefaultCase {
  const char* shader;
  const char* property;
  float value;
};
// gtest finds this by argument-dependent lookup and uses it to name the case in failure messages.
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.shader << " " << c.property; }

class MaterialDefaultTest : public ::testing::TestWithParam<DefaultCase> {};

// The shader is registered before the material is made, inside the test body, so a case also works
// when it is run alone through a filter.
TEST_P(MaterialDefaultTest, KnownShadersStartWithTheirDefaults) {
  RegisterLayerShader();
  Material m{std::string(GetParam().shader)};
  // Needed beside the value check: an unknown property also reads 0, so a case that expects 0,
  // such as _Metallic, would pass without the property existing.
  EXPECT_TRUE(m.HasProperty(GetParam().property));
  EXPECT_FLOAT_EQ(m.GetFloat(GetParam().property), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Shaders, MaterialDefaultTest,
                         ::testing::Values(DefaultCase{"Standard", "_Glossiness", 0.5f}, DefaultCase{"Standard", "_Metallic", 0.0f},
                                           DefaultCase{"Test/Layer", "_Amount", 0.0f},
                                           DefaultCase{"Test/Layer", "_Smoothness", 0.8f},
                                           DefaultCase{"Outline/Pulse", "_Alpha", 1.0f}),
                         [](const auto& info) {
                           // gtest accepts letters, digits and underscores in these names, while
                           // the raw text, such as "Test/Layer _Amount", has a slash and a space.
                           // The property is part of the name because a shader appears in more
                           // than one case and names must be unique.
                           return TestCaseName(std::string(info.param.shader) + " " + info.param.property);
                         });

TEST(Material, UnknownShaderHasNoPropertiesAndReadsZero) {
  Material m{"Custom/Nothing"};
  EXPECT_FALSE(m.HasProperty("_Color"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Amount"), 0.0f);
  EXPECT_EQ(m.GetColor("_Color"), eng::Color(0.0f));
  EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
  // Storing does not depend on the shader declaring the property: the value set here is read back
  // although the shader is unknown.
  m.SetFloat("_Amount", 0.25f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Amount"), 0.25f);
  EXPECT_EQ(m.renderQueue(), 2000);  // drawn as the lit default
}

TEST(Material, ColoursAndFloatsAreStoredByName) {
  Material m;
  // A default material starts out white.
  EXPECT_EQ(m.color(), eng::Color(1.0f));
  m.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
  m.SetFloat("_Metallic", 0.01f);
  m.SetFloat("_Glossiness", 0.519f);
  EXPECT_EQ(m.GetColor("_Color"), eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.01f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.519f);
  // _Color was set to 0.5 grey above, so a lookup that mixed the types would return 0.5 here.
  EXPECT_FLOAT_EQ(m.GetFloat("_Color"), 0.0f);  // a colour is not a float
}

TEST(Material, KeywordsToggle) {
  Material m;
  EXPECT_FALSE(m.IsKeywordEnabled("_DETAIL_MULX2"));
  m.EnableKeyword("_DETAIL_MULX2");
  // Enabling twice must keep one entry, which the size check below relies on.
  m.EnableKeyword("_DETAIL_MULX2");
  EXPECT_TRUE(m.IsKeywordEnabled("_DETAIL_MULX2"));
  EXPECT_EQ(m.keywords().size(), 1u);
  m.DisableKeyword("_DETAIL_MULX2");
  // Disabling a keyword that was not enabled is allowed and changes nothing.
  m.DisableKeyword("_NOT_THERE");
  EXPECT_FALSE(m.IsKeywordEnabled("_DETAIL_MULX2"));
}

// _StencilAlpha is not among the properties the layer shader declares, so this also shows that
// scale, offset and texture can be stored under an undeclared name.
TEST(Material, TextureScaleAndOffsetDefaultAndMayBeSetBeforeTheTexture) {
  Material m{RegisterLayerShader()};
  EXPECT_EQ(m.GetTextureScale("_StencilAlpha"), glm::vec2(1.0f));
  EXPECT_EQ(m.GetTextureOffset("_StencilAlpha"), glm::vec2(0.0f));
  m.SetTextureScale("_StencilAlpha", {1.2f, 0.8f});
  m.SetTextureOffset("_StencilAlpha", {-0.1f, 0.05f});
  auto tex = std::make_shared<eng::Texture>(4, 4);
  // Setting the texture must leave the scale and offset stored earlier as they were.
  m.SetTexture("_StencilAlpha", tex);
  EXPECT_EQ(m.GetTexture("_StencilAlpha"), tex);
  EXPECT_EQ(m.GetTextureScale("_StencilAlpha"), glm::vec2(1.2f, 0.8f));
  EXPECT_EQ(m.GetTextureOffset("_StencilAlpha"), glm::vec2(-0.1f, 0.05f));
  // Scale and offset are per property.
  EXPECT_EQ(m.GetTextureScale("_MainTex"), glm::vec2(1.0f));
}

TEST(Material, CopiesAreIndependent) {
  Material original;
  original.SetFloat("_Amount", 1.0f);
  original.EnableKeyword("_EMISSION");
  Material copy(original);
  copy.SetFloat("_Amount", 0.0f);
  copy.DisableKeyword("_EMISSION");
  // The original never had an offset for _MainTex, so it must still read the default of 0 after
  // the copy gets one.
  copy.SetTextureOffset("_MainTex", {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(original.GetFloat("_Amount"), 1.0f);
  EXPECT_TRUE(original.IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(original.GetTextureOffset("_MainTex"), glm::vec2(0.0f));
}

TEST(Material, SwitchingShaderKeepsWhatWasSet) {
  Material m{"Unlit/Color"};
  m.SetColor("_Color", {1, 0, 0, 1});
  // The layer shader has its own default for _Color, white. The red set earlier must win over it,
  // while _Amount becomes known through the new shader.
  m.SetShader(RegisterLayerShader());
  EXPECT_EQ(m.GetColor("_Color"), eng::Color(1, 0, 0, 1));
  EXPECT_TRUE(m.HasProperty("_Amount"));
}

TEST(Material, ColourArraysBecomeOneRowTexturesAndCopiesDoNotShareThem) {
  Material rings{"Unlit/Color"};
  // One red entry followed by 255 blue ones, so reading pixel 0 and pixel 255 shows that array
  // order becomes x order.
  std::vector<eng::Color> colors(256, {0, 0, 1, 1});
  colors[0] = {1, 0, 0, 1};
  rings.SetColorArray("_ColorsArray", colors);
  auto tex = rings.GetColorArrayTexture("_ColorsArray");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 256);
  EXPECT_EQ(tex->height(), 1);
  EXPECT_EQ(tex->GetPixel(0, 0), eng::Color(1, 0, 0, 1));
  EXPECT_EQ(tex->GetPixel(255, 0), eng::Color(0, 0, 1, 1));
  ASSERT_EQ(rings.GetColorArray("_ColorsArray").size(), 256u);

  // The texture in tex was fetched before this copy was made. Setting the copy's array must build
  // a separate texture, since writing into the existing one would turn the original's first pixel
  // green.
  Material copy(rings);
  colors[0] = {0, 1, 0, 1};
  copy.SetColorArray("_ColorsArray", colors);
  EXPECT_EQ(tex->GetPixel(0, 0), eng::Color(1, 0, 0, 1));  // the original keeps its rings
  EXPECT_EQ(copy.GetColorArrayTexture("_ColorsArray")->GetPixel(0, 0), eng::Color(0, 1, 0, 1));
}

// These checks use 2500 as the border: the plain shader sorts below it, the transparent shader and
// the alpha blend keyword at or above it.
TEST(Material, RenderQueueFollowsShaderKeywordAndOverride) {
  EXPECT_LT(Material("Standard").renderQueue(), 2500);
  EXPECT_GE(Material("Unlit/Transparent").renderQueue(), 2500);
  Material blended;
  blended.EnableKeyword("_ALPHABLEND_ON");
  EXPECT_GE(blended.renderQueue(), 2500);
  // An explicit queue beats the keyword, which is still enabled and would give at least 2500.
  blended.SetRenderQueue(2100);
  EXPECT_EQ(blended.renderQueue(), 2100);
}

TEST(RendererMaterials, OwnMaterialIsACopyMadeOnceAndSharedOnesStayUntouched) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  auto shared = std::make_shared<Material>();
  auto* a = rt.scene().CreateObject("a")->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(), shared);
  auto* b = rt.scene().CreateObject("b")->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(), shared);
  // The first call copies the shared material and puts the copy into the renderer's own slot. That
  // is why a->sharedMaterial() below reads green while b still sees the changes made to the shared
  // one.
  auto own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own);  // made once
  own->SetColor("_Color", {0, 1, 0, 1});
  EXPECT_EQ(shared->color(), eng::Color(1.0f));
  EXPECT_EQ(b->sharedMaterial(), shared);
  // Changing the shared material reaches every renderer still using it.
  shared->SetColor("_Color", {0, 0, 1, 1});
  EXPECT_EQ(b->sharedMaterial()->color(), eng::Color(0, 0, 1, 1));
  EXPECT_EQ(a->sharedMaterial()->color(), eng::Color(0, 1, 0, 1));

  // A copy of the object starts by sharing, and makes its own copy on demand.
  auto* c = rt.scene().Instantiate(*a->gameObject())->GetComponent<eng::MeshRenderer>();
  // The new object's slot points at the material that a made for itself. Asking for c's own
  // material must copy again, or changing c would also change a.
  EXPECT_EQ(c->sharedMaterial(), own);
  EXPECT_NE(c->material(), own);
}

TEST(RendererMaterials, SlotListsCanBeReplaced) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  auto base = std::make_shared<Material>();
  auto layer = std::make_shared<Material>(RegisterLayerShader());
  auto* r = rt.scene().CreateObject("nail")->AddComponent<eng::MeshRenderer>();
  r->SetSharedMaterials({base, layer});
  // Replaces the material in the slots by copies and returns pointers to them. A write through
  // mats therefore shows in sharedMaterials, while layer itself stays at 0.
  auto mats = r->materials();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_NE(mats[1], layer);
  mats[1]->SetFloat("_Amount", 1.0f);
  EXPECT_FLOAT_EQ(r->sharedMaterials()[1]->GetFloat("_Amount"), 1.0f);
  EXPECT_FLOAT_EQ(layer->GetFloat("_Amount"), 0.0f);
}

}  // namespace
