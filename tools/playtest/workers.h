#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

/// Plays many games at once, each in a process of its own, since a process has room for one game.
class Workers {
public:
    Workers();

    /// Declares --jobs. The workers must outlive the parsing.
    void AddOption(CLI::App& command);

    /// Runs `play` for each index below `count`, and hands the results to `collect` in that order, whichever ends
    /// first. A game that crashed has none.
    template <class Result>
    requires std::is_trivially_copyable_v<Result>
    void Run(std::size_t count, const std::function<Result(std::size_t)>& play,
             const std::function<void(std::size_t, std::optional<Result>)>& collect) const {
        const auto playToBytes = [&](std::size_t index) {
            const Result result = play(index);
            return std::string(reinterpret_cast<const char*>(&result), sizeof result);
        };
        RunInProcesses(count, playToBytes, [&](std::size_t index, const std::string& bytes) {
            std::optional<Result> result;
            if (bytes.size() == sizeof(Result)) {
                std::memcpy(&result.emplace(), bytes.data(), bytes.size());
            }
            collect(index, result);
        });
    }

private:
    void RunInProcesses(std::size_t count, const std::function<std::string(std::size_t)>& play,
                        const std::function<void(std::size_t, const std::string&)>& collect) const;

    unsigned m_jobs;
};
