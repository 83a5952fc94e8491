/*
 * Measures the running process through Linux's CPU clocks and `/proc`, and works out from a draw
 * list how often the canvas is painted over. For the latter, `Overdraw` cuts each triangle to the
 * canvas and to its batch's mask with `CutTo`, then adds up what `Area` finds left. Nothing is
 * kept between calls, so a caller gets a duration by subtracting two readings.
 */
#include "harness/bench/gauges.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

using engine::Vec2;

namespace {

using Polygon = std::vector<Vec2>;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Leaves the part of a convex polygon where `depth` is not negative.
void Cut(Polygon& polygon, const auto& depth) {
    // Besides sparing a copy, this lets an empty polygon out before `back()` is called on it.
    if (std::ranges::all_of(polygon, [&](Vec2 corner) { return depth(corner) >= 0; })) {
        return;
    }
    Polygon kept;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // An edge is split where its ends lie on different sides, so the divisor can't be 0. From
        // depth -1 to 3 the cut is at -1 / (-1 - 3) = 0.25 of the way.
        if ((depth(from) < 0) != (depth(to) < 0)) {
            kept.push_back(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
        }
        if (depth(to) >= 0) {
            kept.push_back(to);
        }
        from = to;
    }
    polygon = kept;
}

void CutTo(Polygon& polygon, const platform::ClipRect& area) {
    Cut(polygon, [&](Vec2 point) { return point.x - area.x; });
    Cut(polygon, [&](Vec2 point) { return area.x + area.width - point.x; });
    Cut(polygon, [&](Vec2 point) { return point.y - area.y; });
    Cut(polygon, [&](Vec2 point) { return area.y + area.height - point.y; });
}

// Sums a fan of triangles around the first corner. The sign depends on the winding and is dropped
// at the end; fewer than three corners give 0. Corners (0,0), (4,0) and (0,3) give 12 / 2 = 6.
double Area(const Polygon& polygon) {
    float doubled = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i - 1] - polygon[0];
        const Vec2 b = polygon[i] - polygon[0];
        doubled += a.x * b.y - a.y * b.x;
    }
    return static_cast<double>(std::abs(doubled)) / 2;
}

}  // namespace

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

int ThreadCount() {
    // Each thread has a folder there, so 5 links mean 3 threads.
    constexpr int kOwnLinks = 2;  // a folder has one more for each folder in it
    return static_cast<int>(std::filesystem::hard_link_count("/proc/self/task")) - kOwnLinks;
}

std::size_t ResidentBytes() {
    malloc_trim(0);
    std::size_t allPages = 0;
    std::size_t residentPages = 0;
    // The total comes first in the file and is read only to get to the resident count behind it.
    if (!(std::ifstream("/proc/self/statm") >> allPages >> residentPages)) {
        throw std::runtime_error("the size of the process cannot be read");
    }
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

double Overdraw(const platform::DrawList& list, Vec2 canvasSize) {
    double area = 0;
    Polygon triangle;
    for (const platform::Batch& batch : list.batches) {
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
            triangle.clear();
            for (int corner = first; corner < first + 3; ++corner) {
                const platform::Vertex& vertex = list.vertices[list.indices[corner]];
                triangle.push_back({vertex.x, vertex.y});
            }
            CutTo(triangle, {0, 0, canvasSize.x, canvasSize.y});
            if (batch.clip) {
                CutTo(triangle, *batch.clip);
            }
            area += Area(triangle);
        }
    }
    // Half the canvas painted three times over gives 1.5.
    return area / static_cast<double>(canvasSize.x * canvasSize.y);
}
