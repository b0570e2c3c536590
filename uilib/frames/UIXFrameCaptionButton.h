// A button of an owner-drawn frame or dialog caption (close, maximize, minimize, help), identified by its
// library hit code; the frame or dialog lays out its rectangle. The statics are what both owners do with their
// list of buttons: find one, lay them out, follow the mouse over them and turn a click into a system command.
//   CUIXFrameCaptionButton
#pragma once
#include "UIXCaptionButton.h"

#include <functional>

class CUIXFrameCaptionButton : public CUIXCaptionButton
{
public:
    explicit CUIXFrameCaptionButton(UINT nHit) : rect(0, 0, 0, 0) { hitCode = nHit; }

    virtual CRect GetRect() const override { return rect; }

    // Repaints one button of the owner's caption.
    using RedrawFunc = std::function<void(CUIXFrameCaptionButton*)>;

    // The button of the list with the hit code; NULL when none.
    static CUIXFrameCaptionButton* Find(const CObList& buttons, UINT nHit);
    // Right to left from the caption's right edge, in list order: sizeButton.cx wide, at most two pixels lower
    // than the caption, centred in it.
    static void LayOutRightToLeft(const CObList& buttons, const CRect& rectCaption, CSize sizeButton);
    // The system command behind a click on the button of the hit code, for the owner's state; 0 for none.
    static UINT GetSysCommand(UINT nHit, CWnd* pOwner);
    // The mouse is over the button of nHit (0: over none). An enabled button becomes hot; a change repaints the
    // new and the old hot button. While no button is pressed, the owner holds the mouse as long as one is hot.
    static void TrackHot(const CObList& buttons, UINT nHit, UINT& nHot, UINT nPressed, CWnd* pOwner,
                         const RedrawFunc& redraw);
    // The hot button is pressed now; FALSE when there is none.
    static BOOL PressHot(const CObList& buttons, UINT nHot, UINT& nPressed, const RedrawFunc& redraw);
    // The pressed button, then the hot one, lose their state, the mouse capture and their look.
    static void StopTracking(const CObList& buttons, UINT& nHot, UINT& nPressed, const RedrawFunc& redraw);

    CRect rect;
};
