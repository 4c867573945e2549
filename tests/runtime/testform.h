#pragma once
// A small window for the runtime tests: three draggable images in a group (the keyboard's
// stop after the button), a manual image, a hidden image, a label and a button; every event
// it receives is written to a log. A DragOver
// handler can end the drag the way a program might: it hides the window once it has
// logged hideAfter.

#include "controlarray.h"
#include "events.h"
#include "form.h"
#include "pictures.h"

#include <QStringList>

class TestForm : public corvantis::runtime::Form
{
public:
    static corvantis::runtime::FormLayout Layout()
    {
        return {"TestForm",
                "Test",
                7500,
                4500,
                corvantis::runtime::BorderStyle::FixedSingle,
                true,
                corvantis::runtime::StartUpPosition::CenterScreen,
                corvantis::runtime::kSysButtonFace,
                QString()};
    }

    static QString Card(int k)
    {
        return QString::fromStdString(corvantis::CardPicturePath(corvantis::Int16(k)));
    }

    TestForm() : Form(Layout())
    {
        using namespace corvantis::runtime;
        // Images 0, 1, 2 side by side at x 10, 150, 290 (128 x 102 each), y 10.
        ImageGroupLayout row{QStringLiteral("Imgs"), 1, {}};
        for (int i = 0; i < 3; ++i)
            row.images.append({QStringLiteral("Img_%1").arg(i),
                               {150 + 2100 * i, 150, 1920, 1530},
                               Card(i),
                               true,
                               DragMode::Automatic});
        for (ImageBox *image : addImageGroup(row)->images())
            images.append(image);
        manual = addImage(
            {QStringLiteral("Manual"), {150, 2100, 1920, 1530}, Card(3), true, DragMode::Manual});
        hidden = addImage({QStringLiteral("Hidden"),
                           {2250, 2100, 1920, 1530},
                           Card(4),
                           false,
                           DragMode::Automatic});
        label = addLabel({"Lab",
                          {4350, 2100, 1500, 375},
                          "label",
                          Qt::AlignLeft,
                          kSysWindowText,
                          kSysWindowBackground,
                          false,
                          false,
                          {},
                          "tip"});
        button = addButton({"Cmd", {4350, 3000, 1500, 615}, "按钮", 0x0080C0FF, 0});
        images.connectEvent(&ImageBox::DragOver, this, &TestForm::onDragOver);
        images.connectEvent(&ImageBox::DragDrop, this, &TestForm::onDragDrop);
        images.connectEvent(&ImageBox::DragEnded, this, &TestForm::onDragEnded);
        ConnectEvent(label, &Label::Click, this, &TestForm::onLabelClick);
        ConnectEvent(button, &CommandButton::Click, this, &TestForm::onButtonClick);
    }

    void Form_Load() override
    {
        ++loads;
        if (failLoad)
            throw corvantis::Overflow();
    }

    corvantis::runtime::ControlArray<corvantis::runtime::ImageBox> images;
    corvantis::runtime::ImageBox *manual = nullptr;
    corvantis::runtime::ImageBox *hidden = nullptr;
    corvantis::runtime::Label *label = nullptr;
    corvantis::runtime::CommandButton *button = nullptr;
    QStringList log;
    QString hideAfter; // a log line, e.g. "over 0 leave from Img_0"; empty: never hide
    int loads = 0;
    static inline bool failLoad = false;

private:
    void onDragOver(corvantis::Int16 i, corvantis::runtime::ImageBox *source, QPoint,
                    corvantis::runtime::DragState state)
    {
        static const char *names[] = {"enter", "leave", "over"};
        log << QStringLiteral("over %1 %2 from %3")
                   .arg(i)
                   .arg(QLatin1String(names[int(state)]))
                   .arg(source->objectName());
        if (!hideAfter.isEmpty() && log.last() == hideAfter)
            hide();
    }
    void onDragDrop(corvantis::Int16 i, corvantis::runtime::ImageBox *source, QPoint)
    {
        log << QStringLiteral("drop %1 from %2").arg(i).arg(source->objectName());
    }
    void onDragEnded(corvantis::Int16 i, bool dropped)
    {
        log << QStringLiteral("ended %1 %2").arg(i).arg(dropped ? "dropped" : "not dropped");
    }
    void onLabelClick() { log << QStringLiteral("label click"); }
    void onButtonClick() { log << QStringLiteral("button click"); }
};
