#include "picturefile.h"

#include "picturenames.h"

#include <QFile>
#include <QImageWriter>

#include <csetjmp>
#include <cstdio> // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>

namespace corvantis::art {

namespace {

// High enough that the flat areas and the one-pixel rules keep their colours to within a
// few steps; with full-resolution colour nothing blends a rule with its neighbours.
constexpr int kJpegQuality = 95;

void save(const QImage &image, const QString &path, const char *format, int quality)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

// libjpeg's error manager, extended by the place to jump back to on a fatal error.
struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// The JPEG file of an image, encoded by libjpeg into memory.
QByteArray encodeJpeg(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    // The output lives in memory that libjpeg allocates and grows.
    struct Output
    {
        unsigned char *data = nullptr;
        unsigned long size = 0;
    } output;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(output.data);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output.data, &output.size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    // Full-resolution colour (4:4:4): every component samples every pixel.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    // JFIF density: 96 dpi at scale 1, doubled with the pixels at scale 2.
    info.density_unit = 1;
    info.X_density = UINT16(qRound(96 * image.devicePixelRatio()));
    info.Y_density = info.X_density;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(output.data), qsizetype(output.size));
    std::free(output.data);
    return bytes;
}

} // namespace

QString ScaledName(const QString &name, int scale)
{
    return QString::fromStdString(picturenames::ScaledFileName(name.toStdString(), scale));
}

QImage Canvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

void SaveJpeg(const QImage &image, const QString &path)
{
    const QByteArray jpeg = encodeJpeg(image);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SavePng(const QImage &image, const QString &path)
{
    save(image, path, "png", -1);
}

} // namespace corvantis::art
