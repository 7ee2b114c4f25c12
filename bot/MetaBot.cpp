#include "bot/MetaBot.h"

#include "bot/ScreenReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "hub/HubScreenNames.h"
#include "meta/MetaScreenNames.h"

namespace bot {

namespace {

// A missing object or child counts as not shown, so callers need no null checks of their own.
bool ChildShown(eng::GameObject* o, const char* child) {
  if (!o) return false;
  eng::Transform* t = o->transform().Find(child);
  return t && t->gameObject()->activeInHierarchy();
}

// The entries of a tools list, in the list's order.
template <class Tool>
std::vector<std::string> ToolEntries(int count) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) entries.push_back(tools_screen::ToolEntry(static_cast<Tool>(i)));
  return entries;
}

bool TapAt(eng::Runtime& rt, const std::string& button) {
  auto at = ButtonTouchPoint(rt, button);
  if (!at) return false;
  rt.input().synthetic().Tap(*at);
  return true;
}

}  // namespace

bool MetaBot::Play(eng::Runtime& rt, int levelsDone, bool atHub) {
  // mPlannedFor starts at -1, so a count of 0 finished levels already plans the tour.
  if (mSteps.empty() && atHub && levelsDone != mPlannedFor) {
    if (!mTourDone) {
      PlanTour();
    } else {
      PlanCollectionVisit();
    }
    // Set at planning, not at the end: a visit that is given up is not planned again for the same
    // count, and Busy turns false once the queue is empty.
    mPlannedFor = levelsDone;
  }
  // Done runs straight on into the next step, while Touched ends the look so that no later step
  // reads the screen in the same call as the touch.
  while (!mSteps.empty()) {
    const Result r = mSteps.front().run(rt);
    if (r == Result::Wait) {
      ++mMisses;
      if (atHub && mWaitingSince < 0.0) mWaitingSince = rt.time().time;
      // At the salon front patience runs on game time, not on the number of looks.
      if (atHub && rt.time().time - mWaitingSince > kMenuPatience) {
        Report("autoplay: meta screens: the salon front shows no menu, the visit waits for the next level");
        mSteps.clear();
        mMisses = 0;
        mWaitingSince = -1.0;
        return false;
      }
      // On other screens up to kPatience Waits in a row are let pass.
      if (atHub || mMisses <= kPatience) return false;
      // The screen never showed what the next step needs: the visit ends here.
      Problem("gave up waiting for " + mSteps.front().what);
      mSteps.clear();
      mMisses = 0;
      rt.input().synthetic().KeyTap(eng::Key::Escape);
      return true;
    }
    mMisses = 0;
    mWaitingSince = -1.0;
    // Popped only after the run, because the closure lives in the queue; a step must not remove
    // itself from mSteps.
    mSteps.pop_front();
    if (r == Result::Touched) return true;
  }
  return false;
}

void MetaBot::Add(std::string what, std::function<Result(eng::Runtime&)> run) {
  mSteps.push_back({std::move(what), std::move(run)});
}

void MetaBot::Tap(const std::string& button) {
  Add(button, [button](eng::Runtime& rt) { return TapAt(rt, button) ? Result::Touched : Result::Wait; });
}

// Equips the tool after the one that carries the equipped mark, then checks the mark moved.
void MetaBot::EquipNext(const std::string& kind, std::vector<std::string> entries) {
  auto target = std::make_shared<std::string>();
  Add("the " + kind + " list", [this, kind, entries = std::move(entries), target](eng::Runtime& rt) {
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
      eng::GameObject* entry = FindShown(rt, entries[i]);
      if (!entry) return Result::Wait;
      eng::GameObject* mark = entry->transform().childCount() > 0 ? entry->transform().GetChild(0)->gameObject() : nullptr;
      if (mark && mark->activeInHierarchy()) {
        *target = entries[(i + 1) % count];
        return TapAt(rt, *target) ? Result::Touched : Result::Wait;
      }
    }
    Problem("no " + kind + " tool showed as equipped");
    *target = entries.front();
    return TapAt(rt, *target) ? Result::Touched : Result::Wait;
  });
  Add("the equipped " + kind, [this, kind, target](eng::Runtime& rt) {
    eng::GameObject* entry = FindShown(rt, *target);
    if (!entry) return Result::Wait;
    if (entry->transform().GetChild(0)->gameObject()->activeInHierarchy()) {
      mTourNotes += (mTourNotes.empty() ? "equipped " : ", ") + kind + " " + target->substr(target->size() - 1);
    } else {
      Problem(*target + " did not show as equipped");
    }
    return Result::Done;
  });
}

// Switches a setting and back; its mark must flip and return.
void MetaBot::ToggleTwice(const std::string& toggle, const std::string& mark) {
  auto before = std::make_shared<bool>(false);
  Add(toggle, [toggle, mark, before](eng::Runtime& rt) {
    eng::GameObject* t = FindShown(rt, toggle);
    if (!t) return Result::Wait;
    *before = ChildShown(t, mark.c_str());
    return TapAt(rt, toggle) ? Result::Touched : Result::Wait;
  });
  // With the mark on at first, flip 1 expects it off and taps again, and flip 2 expects it on and
  // does not tap. Two taps in all leave the setting as it was.
  for (int flip = 1; flip <= 2; ++flip) {
    Add(toggle, [this, toggle, mark, before, flip](eng::Runtime& rt) {
      eng::GameObject* t = FindShown(rt, toggle);
      if (!t) return Result::Wait;
      const bool expected = flip == 1 ? !*before : *before;
      if (ChildShown(t, mark.c_str()) != expected) Problem(toggle + " did not switch");
      if (flip == 2) return Result::Done;
      return TapAt(rt, toggle) ? Result::Touched : Result::Wait;
    });
  }
}

void MetaBot::CountSnapshots() {
  Add("the snapshot page", [this](eng::Runtime& rt) {
    eng::GameObject* page = FindShown(rt, collection_screen::kSnapsPage);
    if (!page) return Result::Wait;
    eng::Transform* content = page->transform().Find(menu_screens::kPageContent);
    int n = 0;
    for (int i = 0; content && i < content->childCount(); ++i) {
      eng::GameObject* entry = content->GetChild(i)->gameObject();
      if (entry->activeInHierarchy() && entry->name().rfind(collection_screen::kSnapshotPrefix, 0) == 0) ++n;
    }
    mSnapshots = n;
    Report("autoplay: collection: " + std::to_string(n) + " snapshot" + (n == 1 ? "" : "s"));
    return Result::Done;
  });
}

void MetaBot::PlanTour() {
  mTourNotes.clear();
  Tap(hub_screen::kTools);
  Tap(tools_screen::kFilerTab);
  EquipNext("filer", ToolEntries<Filing>(FILING_COUNT));
  Tap(tools_screen::kMachineTab);
  EquipNext("machine", ToolEntries<Machine>(MACHINE_COUNT));
  Tap(tools_screen::kStickerTab);
  EquipNext("sticker", ToolEntries<Sticker>(STICKER_COUNT));
  Tap(menu_screens::kBackButton);
  Tap(hub_screen::kSettings);
  ToggleTwice(settings_screen::kHaptics, settings_screen::kHapticsOn);
  ToggleTwice(settings_screen::kSound, settings_screen::kSoundOn);
  ToggleTwice(settings_screen::kSfx, settings_screen::kSfxOn);
  Tap(menu_screens::kBackButton);
  Tap(hub_screen::kCollection);
  Tap(collection_screen::kPowderTab);
  Tap(collection_screen::kNailTab);
  Tap(collection_screen::kSnapTab);
  CountSnapshots();
  Tap(menu_screens::kBackButton);
  Add("the end of the tour", [this](eng::Runtime&) {
    mTourDone = true;
    Report("autoplay: meta screens: " + (mTourNotes.empty() ? std::string("nothing equipped") : mTourNotes) +
           "; settings switched and back");
    return Result::Done;
  });
}

void MetaBot::PlanCollectionVisit() {
  Tap(hub_screen::kCollection);
  CountSnapshots();
  Tap(menu_screens::kBackButton);
}

void MetaBot::Problem(const std::string& what) { Report("autoplay: meta screens: " + what); }

void MetaBot::Report(const std::string& line) { mOut << line << std::endl; }

}  // namespace bot
