#pragma once
// The exchange of two images in automatic drag mode without a mouse, for people who work
// through assistive tools (screen reader, voice control, switch access): the accessible
// press action on one image chooses it, the press action on another image of the same
// window then raises the events of a mouse drag from the chosen image onto that one, and
// a second press on the chosen image clears the choice. At most one image is chosen at a
// time, and never while a mouse drag runs. The chosen image draws an outline and reports
// the selected state.

namespace corvantis::runtime {

class ImageBox;

class AccessibleDrag
{
public:
    // The press action on image. Does nothing for an image in manual drag mode, a hidden
    // one, or one whose window a modal window of another window blocks. Otherwise it
    // cancels a running mouse drag (DragEnded(false) on its source), then:
    // - with no choice, or the chosen image in another window: chooses image;
    // - on the chosen image: clears the choice;
    // - on another image: clears the choice and raises DragOver(chosen, Enter) on the
    //   chosen image, DragDrop(chosen) on image and DragEnded(true) on the chosen image.
    static void Press(ImageBox *image);

    // The chosen image, or nullptr.
    static ImageBox *Chosen();

    // Ends the choice, if any: the image loses its outline and its selected state.
    static void Clear();

    // The chosen image is being destroyed: forgets it without raising anything.
    static void Forget(ImageBox *image);
};

} // namespace corvantis::runtime
