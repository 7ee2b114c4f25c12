#pragma once
// The bot on the meta screens. On its first visit to the salon front it tours them all: the
// tools (every tab, equipping the tool after the equipped one in each), the settings (each
// toggle switched and switched back, checking its mark each time) and the collection (every
// tab). After each later level it looks into the collection and reports how many snapshots it
// shows. It keeps a line of what it did and what did not look right.
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace eng {
class Runtime;
}

namespace bot {

class MetaBot {
 public:
  // Looks at a meta screen before the bot gives up on a button it waits for.
  static constexpr int kPatience = 60;
  // Game seconds the salon front may take to show its menu (it does once the customer has
  // walked in); when it does not, the visit is put off to the next time.
  static constexpr double kMenuPatience = 20.0;

  explicit MetaBot(std::ostream& out) : mOut(out) {}

  // One look, on the salon front or a meta screen; true when it touched something. Plans a
  // visit when the salon front shows after a level it has not visited for.
  bool Play(eng::Runtime& rt, int levelsDone, bool atHub);
  // True while a visit is planned or under way.
  bool Busy(int levelsDone) const { return !mSteps.empty() || levelsDone != mPlannedFor; }

  // Snapshots the collection showed on the last visit (-1 before the first).
  int lastSnapshotCount() const { return mSnapshots; }

 private:
  enum class Result { Wait, Touched, Done };
  struct Step {
    std::string what;  // for the report when the screen never shows it
    std::function<Result(eng::Runtime&)> run;
  };

  void PlanTour();
  void PlanCollectionVisit();
  void Add(std::string what, std::function<Result(eng::Runtime&)> run);
  void Tap(const std::string& button);
  void EquipNext(const std::string& kind, std::vector<std::string> entries);
  void ToggleTwice(const std::string& toggle, const std::string& mark);
  void CountSnapshots();
  void Problem(const std::string& what);
  void Report(const std::string& line);

  std::ostream& mOut;
  std::deque<Step> mSteps;
  int mPlannedFor = -1;
  bool mTourDone = false;
  int mMisses = 0;
  double mWaitingSince = -1.0;  // game time the salon front started keeping the bot waiting
  int mSnapshots = -1;
  std::string mTourNotes;
};

}  // namespace bot
