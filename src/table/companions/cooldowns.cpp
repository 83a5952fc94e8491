/*
 * Holds the rest counters in memory and copies them to the profile. InitCoolDown has to run before
 * the first change, since each save writes every companion's counter and would put zeros over the
 * stored rests.
 */
#include "table/companions/cooldowns.h"

#include "core/core.h"

#include <algorithm>

void Cooldowns::InitCoolDown() {
    if (Globals.gNotCooldown) {
        return;
    }
    for (const CompanionKind& kind : CompanionKinds()) {
        CardsLeft(kind.name) = std::max(0, Profile().GetCountColdown(kind.character));
    }
}

int Cooldowns::GetCountColdownAbByName(std::string_view name) const {
    const std::optional<NameAb> companion = CompanionByKey(name);
    return companion ? Of(*companion) : 0;
}

void Cooldowns::Start(NameAb name) {
    if (!Globals.gNotCooldown) {
        CardsLeft(name) = FullCooldown(name);
        SaveCoolDown();
    }
}

void Cooldowns::CountPlayedCard() {
    for (const CompanionKind& kind : CompanionKinds()) {
        int& cardsLeft = CardsLeft(kind.name);
        // VIZARD's counter stands still until HasJoined is true; the others count down in any
        // case. A 3 becomes 2, or 0 at once under gNotCooldown.
        if (cardsLeft > 0 && (kind.name != NameAb::VIZARD || HasJoined(kind.name))) {
            cardsLeft = Globals.gNotCooldown ? 0 : cardsLeft - 1;
        }
    }
    SaveCoolDown();
}

void Cooldowns::Clear() {
    m_cardsLeft = {};
    SaveCoolDown();
}

void Cooldowns::SaveCoolDown() const {
    for (const CompanionKind& kind : CompanionKinds()) {
        Profile().SaveCountColdown(kind.character, Of(kind.name));
    }
    Profile().Save(true);
}
