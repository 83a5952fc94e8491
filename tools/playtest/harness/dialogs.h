#pragma once

#include "engine/prelude.h"

class Dialog;
class Harness;

/// What every automatic player does with dialogs.

/// None when no dialog is open.
Ref<Dialog> TopDialog();

/// It is in full view, and heeds its buttons.
bool IsReady(Ref<Dialog> dialog);

/// Taps the button that closes or accepts it and costs nothing. False when it shows no such button.
bool TapWayOut(Harness& game, Ref<Dialog> dialog);
