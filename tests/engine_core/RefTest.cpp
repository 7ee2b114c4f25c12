// References between objects of a template follow the copy, wherever they are kept; the template
// check finds every reference a copy leaves pointing into its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Runtime.h"
#include "tests/TemplateCopyCheck.h"

namespace {

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

struct Marker : eng::ComponentOf<Marker> {
  int id = 0;
};

struct Slot {
  eng::Ref<Marker> marker;
  eng::Ref<eng::Transform> anchor;
  int order = 0;
};

// References kept every way a component keeps them.
struct Holder : eng::ComponentOf<Holder> {
  eng::Ref<eng::GameObject> child;
  eng::Ref<Marker> ownMarker;  // on the holder's own object
  eng::Ref<Marker> outside;    // in the running scene, not in the template
  eng::Ref<Marker> none;
  std::vector<eng::Ref<Marker>> markers;
  std::array<eng::Ref<eng::GameObject>, 2> pair{};
  std::vector<Slot> slots;
  eng::Handle<Marker> watched;  // weak: follows the copy too
};

// A hand-written copy that passes its references through a temporary list first.
struct Shuffler : eng::ComponentOf<Shuffler> {
  std::vector<eng::Ref<Marker>> markers;
  Shuffler() = default;
  Shuffler(const Shuffler& other) : ComponentOf(other) {
    std::vector<eng::Ref<Marker>> scratch = other.markers;  // copied, then dropped
    std::reverse(scratch.begin(), scratch.end());
    markers.assign(scratch.rbegin(), scratch.rend());
  }
};

struct Blob {
  std::shared_ptr<eng::Prefab> prefab = std::make_shared<eng::Prefab>("Blob");
  eng::GameObject* root = prefab->CreateRoot();
  eng::GameObject* a = root->CreateChild("A");
  eng::GameObject* b = a->CreateChild("B");
  Marker* ma = a->AddComponent<Marker>();
  Marker* mb = b->AddComponent<Marker>();
  Marker* mroot = root->AddComponent<Marker>();
};

TEST(Refs, AreAsSmallAsAPointerAndReadLikeOne) {
  static_assert(sizeof(eng::Ref<eng::GameObject>) == sizeof(void*));
  eng::Runtime rt(Quiet());
  eng::GameObject* go = rt.scene().CreateObject("Cup");
  eng::Ref<eng::GameObject> ref;
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  ref = go;
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref, go);
  EXPECT_EQ(ref.get(), go);
  EXPECT_EQ(ref->name(), "Cup");
  EXPECT_EQ(&*ref, go);
  eng::GameObject* raw = ref;
  EXPECT_EQ(raw, go);
  eng::Ref<eng::GameObject> other = ref;
  EXPECT_TRUE(other == ref);
  ref = nullptr;
  EXPECT_NE(other, ref);
}

TEST(Refs, IntoTheTemplateFollowTheCopyWhereverTheyAreKept) {
  eng::Runtime rt(Quiet());
  Blob blob;
  auto* outside = rt.scene().CreateObject("Shelf")->AddComponent<Marker>();
  auto* h = blob.root->AddComponent<Holder>();
  h->child = blob.a;
  h->ownMarker = blob.mroot;
  h->outside = outside;
  h->markers = {blob.ma, blob.mb, outside};
  h->pair = {blob.b, blob.root};
  h->slots = {{blob.mb, &blob.a->transform(), 1}, {outside, &blob.b->transform(), 2}};
  h->watched = blob.mb;

  eng::GameObject* copy = rt.scene().Instantiate(*blob.root);
  auto* ch = copy->GetComponent<Holder>();
  eng::GameObject* ca = copy->transform().Find("A")->gameObject();
  eng::GameObject* cb = copy->transform().Find("A/B")->gameObject();
  EXPECT_EQ(ch->child, ca);
  EXPECT_EQ(ch->ownMarker, copy->GetComponent<Marker>());
  EXPECT_EQ(ch->outside, outside);  // shared objects outside the template stay shared
  EXPECT_EQ(ch->none, nullptr);
  ASSERT_EQ(ch->markers.size(), 3u);
  EXPECT_EQ(ch->markers[0], ca->GetComponent<Marker>());
  EXPECT_EQ(ch->markers[1], cb->GetComponent<Marker>());
  EXPECT_EQ(ch->markers[2], outside);
  EXPECT_EQ(ch->pair[0], cb);
  EXPECT_EQ(ch->pair[1], copy);
  ASSERT_EQ(ch->slots.size(), 2u);
  EXPECT_EQ(ch->slots[0].marker, cb->GetComponent<Marker>());
  EXPECT_EQ(ch->slots[0].anchor, &ca->transform());
  EXPECT_EQ(ch->slots[1].marker, outside);
  EXPECT_EQ(ch->slots[1].anchor, &cb->transform());
  EXPECT_EQ(ch->watched, cb->GetComponent<Marker>());
  // The template itself is untouched.
  EXPECT_EQ(h->child, blob.a);
  EXPECT_EQ(h->markers[1], blob.mb);
  EXPECT_TRUE(template_check::StrayReferencesInCopy(*blob.root).empty());
}

TEST(Refs, ACopyOfACopyPointsAtItsOwnObjects) {
  eng::Runtime rt(Quiet());
  Blob blob;
  auto* s = blob.root->AddComponent<Shuffler>();
  s->markers = {blob.ma, blob.mb};
  eng::GameObject* first = rt.scene().Instantiate(*blob.root);
  eng::GameObject* second = rt.scene().Instantiate(*first);
  auto* cs = second->GetComponent<Shuffler>();
  ASSERT_EQ(cs->markers.size(), 2u);
  EXPECT_EQ(cs->markers[0], second->transform().Find("A")->gameObject()->GetComponent<Marker>());
  EXPECT_EQ(cs->markers[1], second->transform().Find("A/B")->gameObject()->GetComponent<Marker>());
  EXPECT_TRUE(template_check::StrayReferencesInCopy(*first).empty());
}

// Faults the template check must find: each leaves one reference on the template's "B".
struct RawField : eng::ComponentOf<RawField> {
  int before = 3;
  eng::GameObject* target = nullptr;  // a raw pointer nobody points at the copy
};
struct HandleMadeFromPointer : eng::ComponentOf<HandleMadeFromPointer> {
  eng::Handle<eng::GameObject> target;
  HandleMadeFromPointer() = default;
  HandleMadeFromPointer(const HandleMadeFromPointer& other) : ComponentOf(other), target(other.target.get()) {}
};
struct RefMadeFromPointer : eng::ComponentOf<RefMadeFromPointer> {
  eng::Ref<eng::GameObject> target;
  RefMadeFromPointer() = default;
  RefMadeFromPointer(const RefMadeFromPointer& other) : ComponentOf(other), target(other.target.get()) {}
};
struct ListRebuiltFromPointers : eng::ComponentOf<ListRebuiltFromPointers> {
  std::vector<eng::Ref<eng::GameObject>> targets;
  ListRebuiltFromPointers() = default;
  ListRebuiltFromPointers(const ListRebuiltFromPointers& other) : ComponentOf(other) {
    for (eng::GameObject* t : other.targets) targets.emplace_back(t);
  }
};

struct PlantCase {
  const char* name;
  void (*plant)(eng::GameObject* on, eng::GameObject* target);
  const char* found;
};

class TemplateCheck : public ::testing::TestWithParam<PlantCase> {};

TEST_P(TemplateCheck, FindsAReferenceLeftOnTheTemplate) {
  eng::Runtime rt(Quiet());
  Blob blob;
  blob.a->AddComponent<Holder>()->child = blob.b;  // a right one beside the fault
  GetParam().plant(blob.a, blob.b);
  const std::vector<std::string> strays = template_check::StrayReferencesInCopy(*blob.root);
  ASSERT_FALSE(strays.empty());
  for (const std::string& s : strays) {
    EXPECT_NE(s.find(GetParam().found), std::string::npos) << s;
    EXPECT_NE(s.find("the template's \"B\""), std::string::npos) << s;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plants, TemplateCheck,
    ::testing::Values(
        PlantCase{"RawPointerField",
                  [](eng::GameObject* on, eng::GameObject* t) { on->AddComponent<RawField>()->target = t; },
                  "RawField"},
        PlantCase{"RefMadeFromAPointerInACopyConstructor",
                  [](eng::GameObject* on, eng::GameObject* t) { on->AddComponent<RefMadeFromPointer>()->target = t; },
                  "RefMadeFromPointer"},
        PlantCase{"HandleMadeFromAPointerInACopyConstructor",
                  [](eng::GameObject* on, eng::GameObject* t) { on->AddComponent<HandleMadeFromPointer>()->target = t; },
                  "a Handle in \"A\""},
        PlantCase{"ListRebuiltFromPointers",
                  [](eng::GameObject* on, eng::GameObject* t) {
                    on->AddComponent<ListRebuiltFromPointers>()->targets = {t};
                  },
                  "a container of the copy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
