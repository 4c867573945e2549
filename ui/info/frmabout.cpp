#include "frmabout.h"

#include "application.h"
#include "events.h"
#include "module1.h"
#include "pictures.h"

#include <string>

namespace corvantis {

// The font field of a label row, whatever the runtime calls its type.
using LabelFont = decltype(runtime::LabelLayout::font);
using runtime::LabelLayout;

namespace {

// 576 x 265 pixels on the caption-text colour (system colour 9).
const runtime::FormLayout kLayout = {
    "frmAbout",
    "",
    8640,
    3975,
    runtime::BorderStyle::FixedDialog,
    false,
    runtime::StartUpPosition::CenterOwner,
    runtime::kSysCaptionText,
    QString(),
};

// The logo's box is exactly the size of its 100 x 92 picture.
const runtime::ImageLayout kPicIcon = {
    QStringLiteral("picIcon"), {0, 0, 1500, 1380}, QString::fromLatin1(pictures::kAboutLogo), true,
    runtime::DragMode::Manual,
};

constexpr quint32 kBlack = 0x00000000;
constexpr quint32 kRed = 0x000000FF;
constexpr quint32 kDefaultText = runtime::kSysWindowText;
constexpr char kLinkTip[] = "点击即可访问";

// Every label is opaque in the window's colour, left-aligned and wraps inside its box.
LabelLayout Line(const char *name, runtime::TwipsRect rect, const char *caption,
                 quint32 foreColor = kDefaultText, LabelFont font = {},
                 const char *toolTip = nullptr)
{
    return {name,      rect,
            caption,   Qt::AlignLeft | Qt::AlignTop,
            foreColor, runtime::kSysCaptionText,
            false,     true,
            font,      toolTip};
}

// A link looks like the other lines; only its tooltip tells it apart.
LabelLayout Link(const char *name, runtime::TwipsRect rect, const char *caption)
{
    return Line(name, rect, caption, kDefaultText, {}, kLinkTip);
}

// The maker's lines: its name, and the two links with its host and mail address.
const std::string kMakerLine = std::string(kMakerName) + "出品";
const std::string kWebsiteLine = std::string("网址：") + kMakerHost;
const std::string kMailLine = std::string("邮箱：") + kMakerShownMail;

// The captions of lblTitle and lblVersion come from the load handler.
const LabelLayout kLabels[] = {
    // name              Left  Top   Width Height
    Line("lblTitle", {2040, 240, 3525, 480}, "", kBlack),
    Line("lblVersion", {2040, 780, 3525, 225}, ""),
    Line("Label1", {2040, 1080, 3615, 255}, kMakerLine.c_str()),
    Link("Label2", {2040, 1440, 3615, 375}, kWebsiteLine.c_str()),
    Link("Label3", {2040, 1800, 3735, 255}, kMailLine.c_str()),
    Line("Label4", {2040, 2160, 3735, 255}, "电话：+1 202 555 0147"),
    Line("Label5", {2040, 2520, 3735, 375}, "联系人：张三"),
    Line("lblDescription", {2040, 3000, 6045, 690},
         "本网站长期承接各种软件开发业务，包括PC软件、平板电脑软件和智能手机软件。"
         "有意者请随时与我们联系。",
         kRed, {"宋体", 10.5, 400}),
};

} // namespace

frmAbout::frmAbout() : runtime::Form(kLayout)
{
    // The window's default font, which every label but lblDescription takes: 宋体 9 pt,
    // the face the lines were laid out for. Its 12-pixel line fits the 15-pixel boxes of
    // lblVersion and Label1; the taller default UI face would clip them.
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9.0);
    setFont(font);

    addPictureBox(kPicIcon, runtime::kSysButtonFace);
    for (const LabelLayout &layout : kLabels)
        addLabel(layout);
    lblTitle = findChild<runtime::Label *>(QStringLiteral("lblTitle"));
    lblVersion = findChild<runtime::Label *>(QStringLiteral("lblVersion"));

    using runtime::Label;
    runtime::ConnectEvent(findChild<Label *>(QStringLiteral("Label2")), &Label::Click, this,
                          &frmAbout::Label2_Click);
    runtime::ConnectEvent(findChild<Label *>(QStringLiteral("Label3")), &Label::Click, this,
                          &frmAbout::Label3_Click);
}

void frmAbout::Form_Load()
{
    using runtime::Application;
    setWindowTitle(QStringLiteral("关于 ") + Application::Title());
    lblVersion->setCaption(QStringLiteral("版本 %1.%2.%3")
                               .arg(Application::Major())
                               .arg(Application::Minor())
                               .arg(Application::Revision()));
    lblTitle->setCaption(Application::Title());
}

void frmAbout::Label2_Click()
{
    openWithShell(QStringLiteral("http://") + QLatin1String(kMakerHost));
}

void frmAbout::Label3_Click()
{
    openWithShell(QStringLiteral("mailto:") + QLatin1String(kMakerLinkMail));
}

void frmAbout::openWithShell(const QString &target)
{
    const QByteArray file = target.toLocal8Bit();
    ShellExecuteA(hWnd(), "open", file.constData(), "", "", kSwShow);
}

} // namespace corvantis
