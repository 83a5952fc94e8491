/*
 * Starts another program with fork and execvp and collects its end with waitpid. Stop signals and
 * then waits, and the destructor does so with SIGKILL, which leaves no zombie. Once m_status is
 * set, the id is neither signalled nor waited for again, since the system may have given it to
 * another process.
 */
#include "support/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

Process::Process(const std::vector<std::string>& command, const std::function<void()>& prepare) {
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    // execvp reads the array up to this null.
    arguments.push_back(nullptr);

    m_id = fork();
    if (m_id < 0) {
        throw std::system_error(errno, std::generic_category(), command.front());
    }
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing behind
        if (prepare) {
            prepare();
        }
        execvp(arguments.front(), arguments.data());
        // Reached when execvp fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent; 127 is the shell's status for a command not found.
        _exit(127);
    }
}

Process::~Process() {
    Stop(SIGKILL);
}

int Process::Wait() {
    if (!m_status) {
        int status = 0;
        waitpid(m_id, &status, 0);
        // A program ended by SIGKILL, signal 9, gives 137.
        m_status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *m_status;
}

int Process::Stop(int signal) {
    if (!m_status) {
        kill(m_id, signal);
    }
    return Wait();
}

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // Looked at after the condition, which is thus asked at least once.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}
