#include "services/SystemBrowser.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

bool SystemBrowser::Open(const std::string& url) {
  // Everything the child needs is prepared before fork: after it only exec and _exit run.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};

  pid_t child = fork();
  if (child < 0) {
    eng::Debug::LogError(std::string("Web page: cannot start xdg-open: ") + std::strerror(errno));
    return false;
  }
  if (child == 0) {
    // Detach: the intermediate child exits at once, so the browser launcher is never left as a
    // zombie of the game and the game never waits on the browser.
    setsid();
    pid_t launcher = fork();
    if (launcher == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(launcher < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    eng::Debug::LogError("Web page: cannot start xdg-open");
    return false;
  }
  return true;
}
