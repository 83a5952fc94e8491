/*
 * Forks a process for each game, at most m_jobs at a time, and passes their results on in index
 * order. Each child writes its result to a pipe and exits; the parent waits for any child to end,
 * reads its pipe, and holds early results back until those before them are in.
 */
#include "workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <system_error>
#include <thread>

namespace {

/// A process that plays one game, and leaves its result in a pipe.
class Worker {
public:
    explicit Worker(const std::function<std::string()>& play) {
        int ends[2];
        // Text still in the buffer would be copied into the child and could be printed twice.
        std::fflush(stdout);
        if (pipe(ends) != 0 || (m_process = fork()) < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        }
        if (m_process == 0) {
            Work(play, ends[1]);
        }
        // With this end left open, reading after a crash would wait forever instead of finding the
        // end.
        close(ends[1]);
        m_pipe = ends[0];
    }

    pid_t process() const { return m_process; }
    const std::optional<std::string>& result() const { return m_result; }

    /// Once the process has ended. The result of one that crashed is empty.
    void Collect() {
        // The pipe is read only after the child has exited, so a result must fit in it unread;
        // anything past PIPE_BUF bytes is cut off.
        char bytes[PIPE_BUF];
        m_result.emplace(bytes, std::max<ssize_t>(read(m_pipe, bytes, sizeof bytes), 0));
        close(m_pipe);
    }

private:
    // An exception from `play` ends the child here, rather than unwinding into its copy of the
    // parent's code.
    [[noreturn]] static void Work(const std::function<std::string()>& play, int pipe) noexcept {
        const std::string result = play();
        _exit(write(pipe, result.data(), result.size()) == std::ssize(result) ? 0 : 1);
    }

    pid_t m_process = 0;
    int m_pipe = -1;
    std::optional<std::string> m_result;
};

}  // namespace

Workers::Workers() : m_jobs(std::max(1U, std::thread::hardware_concurrency())) {}

void Workers::AddOption(CLI::App& command) {
    command.add_option("--jobs", m_jobs, "How many games to play at once")->check(CLI::PositiveNumber);
}

void Workers::RunInProcesses(std::size_t count, const std::function<std::string(std::size_t)>& play,
                             const std::function<void(std::size_t, const std::string&)>& collect) const {
    std::deque<Worker> workers;
    std::size_t started = 0;
    for (unsigned busy = 0; started < count || busy > 0; --busy) {
        for (; started < count && busy < m_jobs; ++busy, ++started) {
            // The fork happens inside the constructor, so the child sees `started` before it goes
            // up.
            workers.emplace_back([&] { return play(started); });
        }
        const auto ended = std::ranges::find(workers, wait(nullptr), &Worker::process);
        if (ended == workers.end()) {
            throw std::runtime_error("a worker was lost");
        }
        ended->Collect();
        for (; !workers.empty() && workers.front().result(); workers.pop_front()) {
            // The deque holds consecutive indices up to started - 1: with 5 started and 3 held,
            // the front is index 2.
            collect(started - workers.size(), *workers.front().result());
        }
    }
}
