/*
 * Hooks into the harness so that each frame is drawn, timed and measured as it ends, after which
 * the clocks are set for the next. The peaks gather in `m_costs` and the single times in
 * `m_frameMs`, until `TakeCosts` hands them over and starts afresh.
 */
#include "harness/bench/metered_game.h"

#include "core/core.h"
#include "harness/bench/gauges.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace {

// One frame at 60 a second.
constexpr std::chrono::microseconds kDisplayFrame{16'667};
constexpr int kVerticesPerQuad = 4;

/// From the moment a scene is asked for until the curtain is off the new one.
bool IsSceneChanging() {
    const Ref<BaseBoard> board = Globals.gGameApp ? CurrentBoard() : Ref<BaseBoard>();
    return !board || board->m_sceneLoading || App().fade().Alpha() > 0;
}

template <class T>
void Raise(T& peak, T value) {
    peak = std::max(peak, value);
}

}  // namespace

void FrameCosts::NoteDrawing(Harness& game) {
    const platform::DrawList& list = game.device().screen.lastFrame();
    Raise(drawCalls, static_cast<int>(list.batches.size()));
    Raise(quads, static_cast<int>(list.vertices.size()) / kVerticesPerQuad);
    Raise(IsSceneChanging() ? fadeOverdraw : overdraw, Overdraw(list, Screen::Size()));
    Raise(textureBytes, game.engine().TextureBytes());
}

MeteredGame::MeteredGame(LaunchOptions options) : m_game(Hooked(std::move(options))) {
    // Frames run while `m_game` is still being constructed, and the hook must not touch it then.
    // From here on it may; the frame missed so far is drawn by hand.
    m_launched = true;
    m_game.engine().Draw();
    AwaitNextFrame();
}

LaunchOptions MeteredGame::Hooked(LaunchOptions options) {
    // Holds on to `this`, so the object must stay where it was built.
    options.onFrame = [this] {
        if (m_launched) {
            FinishFrame();
        }
    };
    return options;
}

void MeteredGame::FinishFrame() {
    m_game.engine().Draw();
    // After the drawing, to include its cost, and before `NoteDrawing`, whose own work must not be
    // counted.
    NoteTimes();
    m_costs.NoteDrawing(m_game);
    AwaitNextFrame();
}

void MeteredGame::NoteTimes() {
    if (IsSceneChanging()) {
        Raise(m_costs.sceneChangeMs, ProcessMilliseconds() - m_processStart);
    } else {
        m_frameMs.push_back(ThreadMilliseconds() - m_threadStart);
        Raise(m_costs.playMs, m_frameMs.back());
    }
}

void MeteredGame::AwaitNextFrame() {
    if (ThreadCount() > 1) {
        std::this_thread::sleep_for(kDisplayFrame);
    }
    // A frame opens with the services' answers, so this one starts the clocks.
    m_game.device().services().pump.Post([this] {
        m_processStart = ProcessMilliseconds();
        m_threadStart = ThreadMilliseconds();
    });
}

FrameCosts MeteredGame::TakeCosts() {
    std::ranges::sort(m_frameMs);
    m_costs.frames = static_cast<int>(m_frameMs.size());
    // The index stays below the size: 200 frames give 198, and 100 give 99, the slowest.
    m_costs.p99Ms = m_frameMs.empty() ? 0 : m_frameMs[m_frameMs.size() * 99 / 100];
    m_frameMs.clear();
    return std::exchange(m_costs, {});
}
