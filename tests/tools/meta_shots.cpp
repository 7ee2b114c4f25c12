// Developer tool: opens the game in the real window at the salon front and saves a picture of
// each meta screen and tab: the tools (filers, stickers, machines), the settings (also with a
// setting switched off and with the contact panel of the vivo channel) and the collection
// (snapshots, powders, shapes, and the saved note).
//
//   meta_shots OUT_DIR [DATA_DIR]   (needs a display, e.g. xvfb-run -a; DATA_DIR's snapshots
//                                    fill the collection, it is not changed otherwise)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "ShotWindow.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/GameFlow.h"
#include "meta/CollectionUi.h"
#include "progress/Progress.h"

namespace fs = std::filesystem;

namespace {

// Pictures are taken once the screen has settled for a third of a second.
struct Shooter : shots::Shooter {
  void Save(const std::string& name) {
    Frames(20);
    shots::Shooter::Save(name);
  }
  void Press(const std::string& name) {
    eng::GameObject* o = rt.scenes().Find(name);
    if (!o || !o->GetComponent<eng::Button>()) {
      std::printf("no button %s on screen\n", name.c_str());
      return;
    }
    o->GetComponent<eng::Button>()->Press();
    Frames(5);
  }
};

// One run of the game in `channel`; `shoot` is called on the salon front.
int Run(const fs::path& out, const fs::path& dataDir, const std::string& channel,
        const std::function<void(Shooter&, GameFlow&)>& shoot) {
  // The run works on a copy, so the player's folder is left as it was.
  const fs::path scratch = fs::temp_directory_path() / ("meta_shots_" + channel);
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  if (!dataDir.empty() && fs::exists(dataDir / "Resources")) {
    fs::copy(dataDir / "Resources", scratch / "Resources", fs::copy_options::recursive);
  }
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  settings.dataDir = scratch;
  settings.channel = channel;
  eng::Runtime rt(settings);
  auto platform = shots::OpenWindow(rt, shots::Extras::UiAndRender);
  if (!platform) return 1;
  Shooter s{{rt, *platform, out}};
  Progress::Instance().SetCurrentLevel(6);
  InstallGameContent(rt);
  StartGame(rt);
  s.Until([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 600);
  s.Frames(60);
  GameFlow& flow = *rt.scenes().Find("GameFlow")->GetComponent<GameFlow>();
  shoot(s, flow);
  platform->Shutdown();
  fs::remove_all(scratch);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path out = argc > 1 ? argv[1] : "meta_shots";
  const fs::path data = argc > 2 ? argv[2] : "";
  fs::create_directories(out);
  int code = Run(out, data, "desktop", [](Shooter& s, GameFlow& flow) {
    flow._SwitchState(GameState::Tools);
    s.Save("tools_stickers");
    s.Press("filerTab");
    s.Press("Tool_FilingC");
    s.Save("tools_filers");
    s.Press("machineTab");
    s.Save("tools_machines");
    s.Press("BackButton");
    flow._SwitchState(GameState::Settings);
    s.Save("settings");
    s.Press("SoundToggle");
    s.Save("settings_music_off");
    s.Press("SoundToggle");
    s.Press("BackButton");
    flow._SwitchState(GameState::Collection);
    s.Save("collection_snapshots");
    s.Press("PowderTab");
    s.Save("collection_powders");
    s.Press("NailTab");
    s.Save("collection_shapes");
    s.Press("SnapTab");
    auto* ui = s.rt.scenes().Find("CollectionScreen")->GetComponent<CollectionUi>();
    ui->picturesFolder = fs::temp_directory_path() / "meta_shots_pictures";
    s.Press("SaveButton");
    s.Save("collection_saved_note");
  });
  code |= Run(out, data, "vivo", [](Shooter& s, GameFlow& flow) {
    flow._SwitchState(GameState::Settings);
    s.Save("settings_vivo");
    s.Press("FeedbackButton");
    s.Save("settings_vivo_contact_panel");
  });
  code |= Run(out, data, "oppo", [](Shooter& s, GameFlow& flow) {
    flow._SwitchState(GameState::Settings);
    s.Save("settings_oppo");
    flow._SwitchState(GameState::Tools);
    s.Save("tools_oppo");
  });
  return code;
}
