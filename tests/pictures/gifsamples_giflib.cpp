#include "gifsamples.h"

#include <gif_lib.h>

#include <vector>

namespace {

int writeToBuffer(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

struct Encoding
{
    int colours = 256;       // entries of the colour table, a power of two
    int transparent = 1;     // -1 for none
    bool localTable = false; // the table with the image instead of the screen
    bool interlaced = false;
};

// indices (row by row) as a GIF89a of width x height, encoded by giflib; colour i of the
// table is a fixed mix of i.
QByteArray encodeGif(const std::vector<uchar> &indices, int width, int height, Encoding how)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, writeToBuffer, &error);
    ColorMapObject *map = GifMakeMapObject(how.colours, nullptr);
    for (int i = 0; i < how.colours; ++i)
        map->Colors[i] = {GifByteType(i * 7), GifByteType(255 - i), GifByteType(i * 13 + 5)};
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, GifBitSize(how.colours), 0,
                      how.localTable ? nullptr : map);
    if (how.transparent >= 0) {
        const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, how.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, how.interlaced, how.localTable ? map : nullptr);
    for (int y = 0; y < height; ++y)
        EGifPutLine(gif, const_cast<GifPixelType *>(indices.data() + y * width), width);
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return bytes;
}

// width x height indices below colours: noise fills the code table again and again,
// stripes give long runs.
std::vector<uchar> noise(int width, int height, int colours)
{
    std::vector<uchar> indices(size_t(width * height));
    quint32 state = 12345;
    for (uchar &index : indices) {
        state = state * 1103515245u + 12345u;
        index = uchar((state >> 16) % quint32(colours));
    }
    return indices;
}

std::vector<uchar> stripes(int width, int height)
{
    std::vector<uchar> indices(size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices[size_t(y * width + x)] = uchar((x / 5 + y / 3) % 2);
    return indices;
}

} // namespace

QList<GifSample> EncodedGifs()
{
    // One more pixel than 16 twice-size cards (256 x 204 each): above the decoder's limit.
    constexpr int kWide = 1024;
    constexpr int kTall = 16 * 256 * 204 / kWide + 1;
    return {
        {"noise, 256 colours", encodeGif(noise(160, 120, 256), 160, 120, {}), true},
        {"noise, last colour transparent", encodeGif(noise(97, 61, 256), 97, 61, {256, 255}), true},
        {"stripes, 2 colours", encodeGif(stripes(128, 102), 128, 102, {2, 0}), true},
        {"local colour table", encodeGif(noise(40, 30, 16), 40, 30, {16, 3, true, false}), true},
        {"one pixel", encodeGif({1}, 1, 1, {2, 1}), true},
        {"no transparent colour", encodeGif(noise(50, 40, 64), 50, 40, {64, -1, false, false}),
         false},
        {"interlaced", encodeGif(noise(50, 40, 64), 50, 40, {64, 2, false, true}), false},
        {"more pixels than the decoder takes",
         encodeGif(stripes(kWide, kTall), kWide, kTall, {2, 0}), false},
    };
}
