// Without giflib the decoder is tested on the program's own cards and on their forged
// variants only.
#include "gifsamples.h"

QList<GifSample> EncodedGifs()
{
    return {};
}
