#include "form1.h"

#include "announcement.h"
#include "catalogue.h"
#include "events.h"
#include "form1layout.h"
#include "frmabout.h"
#include "frmjiazhiguan.h"
#include "frmnotice.h"
#include "imageexchange.h"
#include "messagebox.h"

namespace corvantis {

using runtime::ConnectEvent;
using runtime::DragState;
using runtime::ImageBox;

Form1::Form1()
    : runtime::Form(form1layout::kForm), FrmJiazhiguan_(runtime::MakeForm<FrmJiazhiguan>, this),
      FrmNotice_(runtime::MakeForm<FrmNotice>, this), frmAbout_(runtime::MakeForm<frmAbout>, this)
{
    runtime::ImageGroup *cards = addImageGroup(form1layout::CardGroupLayout());
    for (ImageBox *card : cards->images())
        Image1.append(card);
    // What the cards are and how the keyboard sorts them, said once on the way in: screen
    // readers speak the name of the list that the focus enters, not its description.
    cards->setAccessibleName(QStringLiteral("工作因素卡片，方向键移动，空格键选择和交换"));
    Image2 = addImage(form1layout::kImage2);

    for (const runtime::ButtonLayout &layout : form1layout::kButtons)
        addButton(layout);
    for (Int16 v = 0; v < kValueCount; ++v) {
        scoreLabels_[v] = addLabel(form1layout::kScoreLabels[v]);
        scoreLabels_[v]->setAccessibleName(QString::fromUtf8(ValueName(ValueAt(v))));
    }
    for (Int16 k = 0; k < kSlotCount; ++k)
        describeCard(k, k); // card k holds item k in the stored layout
    // The instruction line is part of the background picture, which nothing reads aloud.
    setAccessibleDescription(QString::fromUtf8(BoardInstruction()));

    Image1.connectEvent(&ImageBox::DragOver, this, &Form1::Image1_DragOver);
    Image1.connectEvent(&ImageBox::DragDrop, this, &Form1::Image1_DragDrop);
    Image1.connectEvent(&ImageBox::DragEnded, this, &Form1::Image1_DragEnded);
    using runtime::CommandButton;
    const auto button = [this](const char *name) {
        return findChild<CommandButton *>(QLatin1String(name));
    };
    ConnectEvent(button("CmdCount"), &CommandButton::Click, this, &Form1::CmdCount_Click);
    ConnectEvent(button("CmdJob"), &CommandButton::Click, this, &Form1::CmdJob_Click);
    ConnectEvent(button("CmdZhonggao"), &CommandButton::Click, this, &Form1::CmdZhonggao_Click);
    ConnectEvent(button("CmdCopyright"), &CommandButton::Click, this, &Form1::CmdCopyright_Click);
}

Form1::~Form1()
{
    hide();
}

void Form1::Form_Load()
{
    state_.DragArmed = -1;
    state_.Board.ResetBoard();
}

void Form1::describeCard(Int16 slot, Int16 item)
{
    ImageBox *card = Image1(slot);
    card->setAccessibleName(QString::fromUtf8(ItemStatement(item)));
    card->setAccessibleDescription(QString::fromUtf8(ColumnHeading(ColumnOfSlot(slot))));
}

void Form1::Image1_DragOver(Int16 index, ImageBox *, QPoint, DragState)
{
    if (state_.DragArmed != 0)
        state_.DragSource = index;
    state_.DragArmed = 0;
}

void Form1::Image1_DragDrop(Int16 index, ImageBox *, QPoint)
{
    const Int16 s = state_.DragSource;
    const Int16 t = index;
    Image2->setPicture(Image1(t)->picture());
    Image1(t)->setPicture(Image1(s)->picture());
    if (s != t)
        Image1(s)->setPicture(Image2->picture());
    state_.DragArmed = -1;
    state_.Board.SwapSlots(s, t);
    describeCard(s, state_.Board.SlotItem[s]);
    describeCard(t, state_.Board.SlotItem[t]);
    if (s != t)
        announceExchange(t, s);
}

void Form1::announceExchange(Int16 moved, Int16 other)
{
    using runtime::LabelOf;
    runtime::Announce(this, QStringLiteral("已交换：") + LabelOf(Image1(moved)) +
                                QStringLiteral("与") + LabelOf(Image1(other)));
}

void Form1::Image1_DragEnded(Int16, bool)
{
    // However a drag ends, the next one records its own source: a drag released off the
    // cards must not leave the tracking disarmed with the old source.
    state_.DragArmed = -1;
}

void Form1::CmdCount_Click()
{
    // A chosen card is let go: scoring ends the move.
    runtime::ImageExchange::Instance().letGo();
    const ScoreResult result = EvaluateBoard(state_.Board.SlotItem, state_.ItemPoints);
    for (Int16 v = 0; v < kValueCount; ++v) {
        const QString score = QString::number(result.ValueScores[v]);
        scoreLabels_[v]->setCaption(score);
        scoreLabels_[v]->setAccessibleName(QString::fromUtf8(ValueName(ValueAt(v))) +
                                           QLatin1Char(' ') + score);
    }
    runtime::MessageBox::Show(QString::fromUtf8(AdviceText(result.TopValue)));
}

// The information windows, shown modeless and without an owner.
void Form1::CmdJob_Click()
{
    FrmJiazhiguan_.Show();
}

void Form1::CmdZhonggao_Click()
{
    FrmNotice_.Show();
}

void Form1::CmdCopyright_Click()
{
    frmAbout_.Show();
}

} // namespace corvantis
