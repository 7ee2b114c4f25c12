// Web pages open in the system browser with a checked address passed as one argument.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "services/CoreManager.h"
#include "services/PayManager.h"
#include "services/ServicesSettings.h"
#include "services/SystemBrowser.h"
#include "services/WebPageOpener.h"
#include "services/ZephManager.h"
#include "engine/core/GameObject.h"
#include "ServicesTestSupport.h"

namespace {

// One row of the table below; `name` becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct UrlCase {
  const char* name;
  const char* url;
  bool accepted;
};

class WebAddressTest : public ::testing::TestWithParam<UrlCase> {};

// Checks the predicate and the opener against the same expectation, with a recording callback in
// place of a browser.
TEST_P(WebAddressTest, OnlyHttpAddressesReachTheBrowser) {
  eng::Runtime rt(QuietSettings());
  std::vector<std::string> opened;
  rt.openUrl = [&](const std::string& url) { opened.push_back(url); };
  EXPECT_EQ(WebPageOpener::IsWebAddress(GetParam().url), GetParam().accepted);
  EXPECT_EQ(WebPageOpener::Open(GetParam().url, "privacy policy"), GetParam().accepted);
  if (GetParam().accepted) {
    EXPECT_EQ(opened, (std::vector<std::string>{GetParam().url}));
  } else {
    EXPECT_TRUE(opened.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebAddressTest,
    ::testing::Values(UrlCase{"Https", "https://www.example.com/privacy", true},
                      UrlCase{"Http", "http://example.com", true},
                      UrlCase{"UpperCaseScheme", "HTTPS://example.com/a?b=c&d=e", true},
                      UrlCase{"Empty", "", false},
                      UrlCase{"FileScheme", "file:///etc/passwd", false},
                      UrlCase{"JavaScript", "javascript:alert(1)", false},
                      UrlCase{"NoHost", "https://", false},
                      UrlCase{"SlashAfterScheme", "https:///etc/passwd", false},
                      UrlCase{"OptionLike", "--help", false},
                      UrlCase{"SpaceInside", "https://example.com/a b", false},
                      UrlCase{"NewlineInside", "https://example.com/\nrm", false},
                      UrlCase{"SchemeNotAtStart", " https://example.com", false}),
    [](const auto& info) { return std::string(info.param.name); });

// `openUrl` is left unset here, so even a valid address must give false and a warning in the log.
TEST(WebPages, WithoutABrowserNothingOpens) {
  eng::Runtime rt(QuietSettings());
  EXPECT_FALSE(WebPageOpener::Open("https://example.com", "user agreement"));
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "no browser available"));
}

// Every page of the game takes its address from the services settings (scene links first).
TEST(WebPages, EachPageOpensItsAddressFromTheSettings) {
  eng::Runtime rt(QuietSettings());
  auto& settings = ServicesSettings::Current();
  settings.privacyPolicyUrl = "https://pages.example/privacy";
  settings.userAgreementUrl = "https://pages.example/terms";
  settings.moreGamesUrl = "https://pages.example/games";
  std::vector<std::string> opened;
  rt.openUrl = [&](const std::string& url) { opened.push_back(url); };

  CoreManager::OpenPrivacyPolicy();
  CoreManager::OpenUserAgreementByWeb();
  PayManager::OpenMoreGame();
  ZephManager::ShowPrivacyPolicy();  // no ZephManager in the scene yet
  auto* zeph = rt.scene().CreateObject("ZephManager")->AddComponent<ZephManager>();
  zeph->TermsOfUseLink = "https://pages.example/scene-terms";
  ZephManager::ShowTermsOfUse();
  ZephManager::ShowPrivacyPolicy();

  EXPECT_EQ(opened, (std::vector<std::string>{"https://pages.example/privacy", "https://pages.example/terms",
                                              "https://pages.example/games", "https://pages.example/privacy",
                                              "https://pages.example/scene-terms", "https://pages.example/privacy"}));

  settings.moreGamesUrl = "ftp://pages.example/games";
  PayManager::OpenMoreGame();
  EXPECT_EQ(opened.size(), 6u);
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "is neither an http(s) address nor a page of the game"));
}

// The game's own settings open its own pages, shipped in its data, from their files; the pages
// say what the game keeps and that it sends nothing.
TEST(WebPages, ThePolicyAndTermsAreTheGamesOwnPagesOpenedFromTheirFiles) {
  eng::Runtime rt(QuietSettings());
  std::vector<std::string> opened;
  rt.openUrl = [&](const std::string& url) { opened.push_back(url); };
  CoreManager::OpenPrivacyPolicy();
  CoreManager::OpenUserAgreementByWeb();
  PayManager::OpenMoreGame();  // no address configured: nothing opens
  ASSERT_EQ(opened.size(), 2u);
  const std::filesystem::path pages = std::filesystem::canonical(ServicesSettings::DataFolder() / "Pages");
  EXPECT_EQ(opened[0], "file://" + (pages / "privacy-policy.html").string());
  EXPECT_EQ(opened[1], "file://" + (pages / "terms-of-use.html").string());
  std::ifstream policy(pages / "privacy-policy.html");
  const std::string text((std::istreambuf_iterator<char>(policy)), std::istreambuf_iterator<char>());
  for (const char* said : {"preferences.jsonl", "logs/nailsalon.log", "analytics.jsonl", "sends nothing"}) {
    EXPECT_NE(text.find(said), std::string::npos) << said;
  }
  EXPECT_EQ(text.find("example.com"), std::string::npos);
}

struct PageCase {
  const char* name;
  const char* page;
  bool shipped;
};

class ShippedPageTest : public ::testing::TestWithParam<PageCase> {};

// Only .html files inside the pages folder of the game's data count as its pages.
TEST_P(ShippedPageTest, OnlyFilesInThePagesFolderAreOpened) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "Pages" / "sub");
  std::filesystem::create_directories(dir.path() / "Config");
  for (const char* f : {"Pages/a page.html", "Pages/sub/b.html", "Config/c.html", "Pages/notes.txt"}) {
    std::ofstream(dir.path() / f) << "x";
  }
  std::filesystem::create_symlink(dir.path() / "Config" / "c.html", dir.path() / "Pages" / "link.html");
  const auto address = WebPageOpener::ShippedPageAddress(GetParam().page, dir.path());
  EXPECT_EQ(address.has_value(), GetParam().shipped);
  if (address) EXPECT_EQ(address->rfind("file://", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ShippedPageTest,
                         ::testing::Values(PageCase{"PageWithASpace", "Pages/a page.html", true},
                                           PageCase{"InASubfolder", "Pages/sub/b.html", true},
                                           PageCase{"Missing", "Pages/missing.html", false},
                                           PageCase{"OutsideThePages", "Config/c.html", false},
                                           PageCase{"ClimbingOut", "Pages/../Config/c.html", false},
                                           PageCase{"LinkOutOfThePages", "Pages/link.html", false},
                                           PageCase{"NotAPage", "Pages/notes.txt", false},
                                           PageCase{"Absolute", "/etc/passwd", false},
                                           PageCase{"TheFolderItself", "Pages", false},
                                           PageCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real launcher, with a stand-in "xdg-open" first on PATH that records its arguments.
TEST(SystemBrowserTest, RunsXdgOpenWithTheAddressAsItsOnlyArgument) {
  eng::Runtime rt(QuietSettings());
  ScratchDir dir;
  const auto script = dir.path() / "xdg-open";
  const auto record = dir.path() / "args.txt";
  {
    // The inner block closes the stream before the script is run. The script writes to a .tmp file
    // and renames it, so the wait below can't see a half-written record.
    std::ofstream out(script);
    out << "#!/bin/sh\n"
        << "printf '%s\\n' \"$#\" \"$1\" > \"$ARGS_FILE.tmp\" && mv \"$ARGS_FILE.tmp\" \"$ARGS_FILE\"\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // Copied into a string because the setenv below may invalidate the pointer getenv returns.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The old PATH stays behind the folder so the script can still find mv.
  setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
  setenv("ARGS_FILE", record.c_str(), 1);

  // If a shell ever parsed this address, '&' and ';' would split it and $(touch ...) would create
  // the "injected" file.
  const std::string url = "https://example.com/a?b=1&c=$(touch " + (dir.path() / "injected").string() + ");d='x'";
  const bool started = SystemBrowser::Open(url);
  // The script may still be running when Open returns, so this waits up to 500 x 10 ms = 5 s for
  // its record.
  for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Restored before the assertions, since a failing ASSERT_TRUE leaves the test at once and later
  // tests would inherit the changed PATH.
  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("ARGS_FILE");

  ASSERT_TRUE(started);
  std::ifstream in(record);
  std::stringstream text;
  text << in.rdbuf();
  // The first line is the argument count, the second the address exactly as passed.
  EXPECT_EQ(text.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "injected"));
}

}  // namespace
