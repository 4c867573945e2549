#pragma once
// The exchange of two images in automatic drag mode without dragging, for a mouse click
// and for people who work through assistive tools (screen reader, voice control, switch
// access, eye gaze): a press (a click on the image, or its accessible press action) on one
// image chooses it, a press on another image of the same window then raises the events of
// a drag from the chosen image onto that one (AutomaticDrag::Exchange), and a second press
// on the chosen image lets it go. At most one image is chosen at a time, and never while a
// mouse drag runs. The chosen image draws an outline, reports the selected state and has
// "已选择，" at the head of its accessible description. Choosing and letting go are
// announced to assistive tools (announcement.h) with the image's accessible name and
// description: "已选择：<name>（<description>）" and "已取消选择".

#include <QString>

namespace corvantis::runtime {

class ImageBox;

class AccessibleDrag
{
public:
    // A press on image. Does nothing for an image in manual drag mode, a hidden one, or one
    // whose window a modal window of another window blocks. Otherwise it cancels a running
    // mouse drag (DragEnded(false) on its source), then:
    // - with no choice, or the chosen image in another window: chooses image;
    // - on the chosen image: lets it go;
    // - on another image: clears the choice, unannounced, and raises the events of a drag
    //   of the chosen image onto image.
    static void Press(ImageBox *image);

    // The chosen image, or nullptr.
    static ImageBox *Chosen();

    // Lets the chosen image go, if any: it loses its outline and its selected state, and
    // while its window is shown, "已取消选择" is announced.
    static void Clear();

    // The chosen image is being destroyed: forgets it without raising anything.
    static void Forget(ImageBox *image);

    // How announcements name image: "<accessible name>（<accessible description>）", or the
    // name alone when there is no description.
    static QString Label(const ImageBox *image);
};

} // namespace corvantis::runtime
