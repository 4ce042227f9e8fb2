#pragma once
// Runs a body in a forked child and returns its exit code (-1 when it did not exit normally),
// for tests that change process-wide limits or kill the writer.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testsupport {

inline int RunInChild(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
