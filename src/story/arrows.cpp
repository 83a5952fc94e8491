/*
 * Puts tutorial arrows on the places that the current board gives for a named object. Each PointAt
 * first destroys the arrows of the one before, even when there is no board.
 */
#include "story/arrows.h"

#include "table/game_board.h"
#include "table/tutorials/indicated_objects.h"

#include <algorithm>

void Arrows::PointAt(std::string_view indicatedObj, const std::vector<int>& angles, Ref<Node> parent) {
    Clear();
    const Ref<GameBoard> board = GameBoard::Current();
    if (!board) {
        return;
    }
    const std::vector<Vec2> places = GetIndicatedObjPosForTutor(*board, indicatedObj);
    // Places and angles pair up by index, and the surplus is ignored: three places and two angles
    // give two arrows.
    for (std::size_t i = 0; i < std::min(places.size(), angles.size()); ++i) {
        const Ref<Node> arrow = Instantiate("interface/tutorial_arrow", parent);
        arrow->SetAngle(static_cast<float>(angles[i]));
        arrow->SetPosition(places[i]);
        m_arrowObjects.push_back(arrow);
    }
}

void Arrows::Clear() {
    for (const Ref<Node>& arrow : m_arrowObjects) {
        arrow->Destroy();
    }
    m_arrowObjects.clear();
}
