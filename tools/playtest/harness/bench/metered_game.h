#pragma once

#include "harness/harness.h"

#include <chrono>
#include <optional>
#include <vector>

/// What a run of frames cost. All but the percentile are those of the worst frame.
struct FrameCosts {
    int frames = 0;
    double p99Ms = 0;
    double playMs = 0;         // outside scene changes
    double sceneChangeMs = 0;  // with what other threads did meanwhile
    int drawCalls = 0;
    int quads = 0;
    double overdraw = 0;
    std::size_t textureBytes = 0;

    /// Takes in the frame that the game drew last.
    void NoteDrawing(Harness& game);
};

/// A game that draws after every frame, as the real program does, and notes what each frame cost. Whatever an automatic
/// player does between frames is left out.
class MeteredGame {
public:
    /// Takes the options' `onFrame` for itself.
    explicit MeteredGame(LaunchOptions options);

    Harness& game() { return m_game; }

    /// Lets frames come no faster than on a display, which gives pictures that are decoded ahead their usual time.
    void KeepRealTime() { m_nextFrame = std::chrono::steady_clock::now(); }

    /// The costs since the last call.
    FrameCosts TakeCosts();

private:
    LaunchOptions Hooked(LaunchOptions options);
    void FinishFrame();
    void NoteTimes();
    void AwaitNextFrame();

    FrameCosts m_costs;
    std::vector<double> m_frameMs;
    double m_threadStart = 0;
    double m_processStart = 0;
    std::optional<std::chrono::steady_clock::time_point> m_nextFrame;
    bool m_launched = false;
    Harness m_game;  // last, as it runs a frame at once
};
