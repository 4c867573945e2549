#pragma once
// GIFs that giflib encodes, for the tests of the card decoder (gifimage.h); none where the
// build has no giflib (the Windows build: gifsamples_none.cpp; CMake picks one).

#include <QByteArray>
#include <QList>

struct GifSample
{
    const char *name;
    QByteArray bytes;
    // Of the cards' kind (one image covering the screen, not interlaced, a transparent
    // colour, no more pixels than the decoder takes): the decoder must give Qt's pixels.
    // Otherwise it must leave the file to Qt.
    bool cardKind;
};

QList<GifSample> EncodedGifs();
