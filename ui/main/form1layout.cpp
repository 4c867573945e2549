#include "form1layout.h"

#include "pictures.h"

namespace corvantis::form1layout {

using runtime::BorderStyle;
using runtime::DragMode;
using runtime::StartUpPosition;

const runtime::FormLayout kForm = {
    "Form1",
    "Corvantis",
    14805,
    8985,
    BorderStyle::FixedSingle,
    true,
    StartUpPosition::CenterScreen,
    runtime::kSysButtonFace,
    QString::fromLatin1(pictures::kForm1Background),
};

runtime::ImageLayout CardLayout(Int16 k)
{
    return runtime::ImageLayout{
        QStringLiteral("Image1_%1").arg(k),
        {360 + 2400 * (k / 4), 1920 + 1680 * (k % 4), 1920, 1530},
        QString::fromStdString(CardPicturePath(k)),
        true,
        DragMode::Automatic,
    };
}

runtime::ImageGroupLayout CardGroupLayout()
{
    runtime::ImageGroupLayout group{QStringLiteral("Cards"), 16, {}};
    for (Int16 k = 0; k < kSlotCount; ++k)
        group.images.append(CardLayout(k));
    return group;
}

const runtime::ImageLayout kImage2 = {
    QStringLiteral("Image2"), {12840, 600, 855, 735}, QString(), false, DragMode::Manual,
};

// Flat faces of colour 0x0080C0FF (red 255, green 192, blue 128).
const runtime::ButtonLayout kButtons[4] = {
    // name          Left   Top   Width Height  caption                 back        tab
    {"CmdCount", {12450, 6360, 2180, 615}, "计算职业倾向分值", 0x0080C0FF, 0},
    {"CmdJob", {12450, 6960, 2180, 615}, "职业倾向分值的含义", 0x0080C0FF, 13},
    {"CmdZhonggao", {12450, 7560, 2180, 615}, "说明", 0x0080C0FF, 14},
    {"CmdCopyright", {12450, 8160, 2180, 615}, "关于", 0x0080C0FF, 15},
};

namespace {

// The score labels differ only in name and top: 宋体 14.25 pt in system colour 1, centred
// at the top, on a transparent background over the painted value cell.
runtime::LabelLayout ScoreLabel(const char *name, int top)
{
    return {name,
            {13920, top, 615, 375},
            "",
            Qt::AlignHCenter | Qt::AlignTop,
            runtime::kSysDesktop,
            runtime::kSysWindowBackground,
            true,
            false,
            {"宋体", 14.25, 400},
            nullptr};
}

} // namespace

const runtime::LabelLayout kScoreLabels[6] = {
    ScoreLabel("Labcj", 2520), // Achievement, panel row 1
    ScoreLabel("Labdl", 3070), // Independence
    ScoreLabel("Labrt", 3650), // Recognition
    ScoreLabel("Labgx", 4200), // Relationships
    ScoreLabel("Labzc", 4750), // Support
    ScoreLabel("Labhj", 5300), // WorkingConditions, panel row 6
};

} // namespace corvantis::form1layout
