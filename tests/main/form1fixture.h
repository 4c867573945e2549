#pragma once
// Form1 as the program shows it, with helpers that name its controls and drag its cards
// through the window.

#include "../runtime/windowmouse.h"
#include "form1.h"
#include "forminstance.h"
#include "imagebox.h"
#include "label.h"
#include "pictures.h"
#include "startup.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

struct Form1Fixture
{
    std::unique_ptr<corvantis::runtime::FormInstance> instance;
    corvantis::Form1 *form = nullptr;

    bool open()
    {
        instance = corvantis::ShowStartUpForm();
        form = static_cast<corvantis::Form1 *>(instance->form());
        return form && QTest::qWaitForWindowActive(form);
    }

    void close()
    {
        delete instance->form();
        instance.reset();
        form = nullptr;
    }

    corvantis::runtime::ImageBox *card(int slot) const
    {
        return form->findChild<corvantis::runtime::ImageBox *>(
            QStringLiteral("Image1_%1").arg(slot));
    }
    corvantis::runtime::ImageBox *image2() const
    {
        return form->findChild<corvantis::runtime::ImageBox *>(QStringLiteral("Image2"));
    }
    QAbstractButton *button(const char *name) const
    {
        return form->findChild<QAbstractButton *>(QLatin1String(name));
    }
    corvantis::runtime::Label *label(const QString &name) const
    {
        return form->findChild<corvantis::runtime::Label *>(name);
    }

    static QString cardPath(int item)
    {
        return QString::fromStdString(corvantis::CardPicturePath(corvantis::Int16(item)));
    }

    // A drop place: a slot number, "background", "label", "button" or "outside".
    QPoint place(const QString &where) const
    {
        bool isSlot = false;
        const int slot = where.toInt(&isSlot);
        if (isSlot)
            return testmouse::CentreOf(card(slot)) + QPoint(17, -9); // anywhere on the card
        if (where == QLatin1String("background"))
            return QPoint(170, 300); // between columns 0 and 1
        if (where == QLatin1String("label"))
            return testmouse::CentreOf(label(QStringLiteral("Labgx")));
        if (where == QLatin1String("button"))
            return testmouse::CentreOf(button("CmdJob"));
        Q_ASSERT(where == QLatin1String("outside"));
        return QPoint(400, form->height() + 30);
    }

    // "a>b" drags the card of slot a onto place b; "a>b:c,d" passes over slots c and d.
    void drag(const QString &move) const
    {
        const QStringList parts = move.split(QLatin1Char(':'));
        const QStringList ends = parts[0].split(QLatin1Char('>'));
        QList<QPoint> via;
        if (parts.size() > 1) {
            for (const QString &s : parts[1].split(QLatin1Char(',')))
                via << place(s);
        }
        testmouse::Drag(form, testmouse::CentreOf(card(ends[0].toInt())), via, place(ends[1]));
    }

    void click(const char *name) const
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          testmouse::CentreOf(button(name)));
    }
};
