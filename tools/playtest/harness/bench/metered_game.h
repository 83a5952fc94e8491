#pragma once

#include "harness/harness.h"

#include <vector>

/// What a run of frames cost. All but the percentile are those of the worst frame.
struct FrameCosts {
    int frames = 0;  // these three are of the frames outside scene changes
    double p99Ms = 0;
    double playMs = 0;
    double sceneChangeMs = 0;  // with what other threads did meanwhile
    int drawCalls = 0;
    int quads = 0;
    double overdraw = 0;      // outside scene changes
    double fadeOverdraw = 0;  // within them
    std::size_t textureBytes = 0;

    /// Takes in the frame that the game drew last.
    void NoteDrawing(Harness& game);
};

/// A game that draws after every frame, as the real program does, and notes what each frame cost. Whatever an automatic
/// player does between frames is left out. While pictures are being decoded ahead, frames come no faster than on a
/// display, so that those have their usual time.
class MeteredGame {
public:
    /// Takes the options' `onFrame` for itself.
    explicit MeteredGame(LaunchOptions options);

    Harness& game() { return m_game; }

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
    bool m_launched = false;
    Harness m_game;  // last, as it runs a frame at once
};
