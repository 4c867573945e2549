#pragma once
// The stored layout of Form1: the window and its controls in twips.

#include "board.h"
#include "form.h"

#include <QString>

namespace corvantis::form1layout {

extern const runtime::FormLayout kForm;

// Card Image1(k) is slot k: column k / 4, row k % 4; it holds the card of item k.
runtime::ImageLayout CardLayout(Int16 k);

// The twenty cards in slot order as one group, the keyboard's stop after the buttons.
runtime::ImageGroupLayout CardGroupLayout();

extern const runtime::ImageLayout kImage2;

// CmdCount, CmdJob, CmdZhonggao, CmdCopyright.
extern const runtime::ButtonLayout kButtons[4];

// Labcj .. Labhj, one per work value in WorkValue order.
extern const runtime::LabelLayout kScoreLabels[6];

} // namespace corvantis::form1layout
