/*
 * Breaks obstacles when the cards they depend on are gone: snow with ice cards, waterfalls with
 * water cards, closed energy with energy cards. Snow has two ways, chosen by turn: all of it once
 * no ice is left, or one column whenever columns of snow outnumber those of ice. Wind goes round
 * these by hitting snow directly and thawing ice, and a thaw runs the check for all snow again.
 * The breaks booked by BreakSoon start after a short delay, and the cards under snow are opened
 * later still.
 */
#include "table/obstacles/mechanics/card_effects.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

using enum CardLockerType;

constexpr Turns kAllSnowAtOnceTurns{21, 81};
constexpr float kBreakDelay = 0.5f;

void BreakSoon(const Lockers& lockers) {
    for (const Ref<CardLocker> locker : lockers) {
        locker->MakeUnlockAction(kBreakDelay);
    }
}

void UnlockLockers(const GameBoard& board, CardLockerType type) {
    BreakSoon(board.obstacles().GetLockersByType(type));
}

void OnSnowSlides(GameBoard& board) {
    PlaySound("start_delete_snow");
    // Longer than kBreakDelay, so the breaking has begun by the time the uncovered cards are
    // opened.
    board.Later(1, [&board] { board.obstacles().OpenUncoveredCards(); });
}

void CheckNeedBreakSnow(GameBoard& board) {
    if (board.obstacles().GetCardsByType(CardTypes::ICE).empty()) {
        UnlockLockers(board, SNOW);
        OnSnowSlides(board);
    }
}

/// Snow that is about to break has had its ice already.
bool IsStandingSnow(Ref<CardLocker> locker) {
    return locker && locker->Type() == SNOW && !locker->HasPendingHit();
}

/// 1 for a column of snow, -1 for one of ice; the first of either in it decides.
int SnowBalance(const Column& column) {
    // Goes from the front of the column and stops at the first ice card or standing snow, so a
    // column counts once however much it holds. Other cards and obstacles are passed over.
    for (const Ref<Node> member : column) {
        if (const Ref<Card> card = member->Get<Card>(); card && card->Type() == CardTypes::ICE) {
            return -1;
        }
        if (IsStandingSnow(member->Get<CardLocker>())) {
            return 1;
        }
    }
    return 0;
}

/// Breaks the whole column of the first snow on the table.
void UnlockLocersColumn(GameBoard& board) {
    // Relies on the caller having found standing snow, as the result of the search is dereferenced
    // without a check. The hit goes to every obstacle in that column, not to its snow alone.
    const Lockers& lockers = board.obstacles().All();
    BreakSoon(LockersIn(board.obstacles().GetLockerColumn(*std::ranges::find_if(lockers, IsStandingSnow))));
    OnSnowSlides(board);
}

void CheckNeedBreakSnowColumn(GameBoard& board) {
    int balance = 0;
    for (const Column& column : board.columns().All()) {
        balance += SnowBalance(column);
    }
    // Columns of snow, snow and ice add up to 1, so one column breaks; snow and ice add up to 0
    // and nothing happens. Each call breaks one column at most.
    if (balance > 0) {
        UnlockLocersColumn(board);
    }
}

void Thaw(GameBoard& board, Ref<Card> card) {
    // The type must change before the check at the end, which counts ice cards: only then can the
    // last one to thaw set off the snow.
    card->SetType(CardTypes::DEFAULT);
    Tween::Alpha(card->EffectObj(), 0, 0.3f);
    CommonFunctions::StopAllParticleSystems(card->EffectObj(), 0, false);
    CheckNeedBreakSnow(board);
}

}  // namespace

void CheckNeedBreakSnowByTurn(GameBoard& board) {
    if (kAllSnowAtOnceTurns.Hold(board)) {
        CheckNeedBreakSnow(board);
    } else {
        CheckNeedBreakSnowColumn(board);
    }
}

void CheckNeedBreakWaterfall(GameBoard& board) {
    if (board.obstacles().GetCardsByType(CardTypes::WATER).empty()) {
        board.obstacles().shows().StopLoopedSound();
        UnlockLockers(board, WATERFALL);
    }
}

void CheckNeedBreakCardEnergyClose(GameBoard& board) {
    // Tests only that no such card is left, so a table that had none from the start passes as
    // well.
    if (board.obstacles().GetCardsByType(CardTypes::CARD_ENERGY).empty()) {
        PlaySound("crystall_drop_down");
        UnlockLockers(board, CARD_CLOSED_ENERGY);
    }
}

void StartWindAction(Ref<CardLocker> wind) {
    GameBoard& board = wind->Board();
    wind->MakeUnlockAction();
    for (const Ref<Card> card :
         board.cards().GetUpperCards({.needLockedCards = true, .needSwampCard = true, .needSkipOnOpen = true})) {
        // Snow goes first, and a card loses one thing per wind: an ice card under snow is freed of
        // the snow and keeps its ice. Locked cards are asked for above, or those under snow would
        // be missing.
        if (card->m_cardLocker && card->m_cardLocker->Type() == SNOW) {
            card->m_cardLocker->MakeUnlockAction();
        } else if (card->Type() == CardTypes::ICE) {
            Thaw(board, card);
        }
    }
}

void AddWindEffect(GameBoard& board) {
    const Ref<Node> gale = board.Spawn(LockerTemplatePath("wind_particle"), board.m_dialogLayer);
    const Ref<Animator> anim = gale->Get<Animator>();
    anim->SetTrigger("show");
    // The node lives exactly as long as its clip. The length is looked up by clip name, so that
    // name must match the clip that the "show" trigger starts.
    DestroyLater(gale, CommonFunctions::GetAnimLength(anim, "wind_particle_show"));
}
