#pragma once

#include "engine/math.h"
#include "platform/draw_list.h"

#include <cstddef>

/// What the benchmark reads its figures from. Times are CPU times, so that a busy machine changes them little.

/// Spent by the calling thread so far.
double ThreadMilliseconds();
/// Spent by all threads since the program was started.
double ProcessMilliseconds();

int ThreadCount();

/// The process's resident memory, once the allocator has handed back what is free.
std::size_t ResidentBytes();

/// The area of the list's triangles that lies on the canvas and within their masks, in canvases. Transparent pixels
/// count, as they cost the same.
double Overdraw(const platform::DrawList& list, engine::Vec2 canvasSize);
