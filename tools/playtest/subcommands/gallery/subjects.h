#pragma once

#include <functional>
#include <string>
#include <vector>

class Studio;

/// One thing that the gallery shows, and the way to it.
struct Subject {
    std::string name;  // "section/thing", which is also where its pictures go
    std::function<void(Studio&)> portray;
};

using Subjects = std::vector<Subject>;

/// Every dialog, opened as the game opens it.
Subjects DialogSubjects();
/// The table and its hints, the mechanics with their lessons, the companions and the golems.
Subjects TableSubjects();
/// The map from end to end.
Subjects MapSubjects();
