#pragma once

/// A card's special kind. Each but `DEFAULT` wears an effect.
enum class CardTypes { DEFAULT, ICE, WATER, FIRE, CARD_ENERGY };
