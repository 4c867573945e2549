#pragma once
// Form1, the start-up window: twenty cards in five importance columns over the
// background picture, the score panel's six labels and four buttons. Dragging one card
// onto another, or choosing one card and then another (by click, accessible action or
// Space), exchanges the two cards (pictures and board) and tells assistive tools so;
// CmdCount scores the board. The cards are one stop in the tab order, after the buttons.

#include "board.h"
#include "controlarray.h"
#include "form.h"
#include "forminstance.h"
#include "scoring.h"

#include <array>

namespace corvantis {

// The window's state fields, in this order; all zero when the window is created.
struct Form1State
{
    // The slot being dragged; written only by the drag-over handler.
    Int16 DragSource = 0;
    // -1 (true): the next card drag-over records DragSource; 0 (false) otherwise.
    Int16 DragArmed = 0;
    // Slot s shows the card of item Board.SlotItem[s].
    RankingBoard Board;
    // The item points of the last evaluation.
    ItemPointArray ItemPoints;
};

class Form1 : public runtime::Form
{
    Q_OBJECT

public:
    Form1();
    // A window destroyed while shown hides first, while its handlers can still run: a
    // running card drag ends and a chosen card is released, as when the user closes it.
    ~Form1() override;

    // Arms the drag tracking, then ResetBoard.
    void Form_Load() override;

    const Form1State &state() const { return state_; }

private:
    void Image1_DragOver(Int16 index, runtime::ImageBox *source, QPoint pos,
                         runtime::DragState state);
    void Image1_DragDrop(Int16 index, runtime::ImageBox *source, QPoint pos);
    void Image1_DragEnded(Int16 index, bool dropped);
    void CmdCount_Click();
    void CmdJob_Click();
    void CmdZhonggao_Click();
    void CmdCopyright_Click();

    // The card in slot tells assistive tools the item's statement and the slot's column.
    void describeCard(Int16 slot, Int16 item);
    // Tells assistive tools that the card now in slot moved was exchanged with the one now
    // in slot other, each named by its statement and column (describeCard):
    // "已交换：<moved>（<column>）与<other>（<column>）".
    void announceExchange(Int16 moved, Int16 other);

    Form1State state_;
    runtime::ControlArray<runtime::ImageBox> Image1;
    runtime::ImageBox *Image2 = nullptr;
    // Labcj .. Labhj in WorkValue order.
    std::array<runtime::Label *, kValueCount> scoreLabels_{};

    // The information windows, one instance each for the whole run.
    runtime::FormInstance FrmJiazhiguan_;
    runtime::FormInstance FrmNotice_;
    runtime::FormInstance frmAbout_;
};

} // namespace corvantis
