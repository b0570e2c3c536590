// A small button in the caption of a docking pane or mini frame (close, pin, menu). This first cut holds what
// the visual manager reads to draw it.
//   CUIXCaptionButton
#pragma once
#include <afxwin.h>

class CUIXCaptionButton : public CObject
{
public:
    // nGlyph: the menu glyph the button shows.
    explicit CUIXCaptionButton(int nGlyph = -1)
        : rect(0, 0, 0, 0), pushed(FALSE), highlighted(FALSE), dropped(FALSE), color((COLORREF)-1), glyph(nGlyph)
    {
    }
    virtual ~CUIXCaptionButton() = default;

    CRect GetRect() const { return rect; }
    // The glyph for the pane's orientation and state; the first cut shows one glyph in every state.
    virtual int GetIconID(BOOL bHorz, BOOL bMaximized) const { return glyph; }

    CRect rect;
    BOOL pushed;
    BOOL highlighted;
    BOOL dropped;
    COLORREF color; // -1: the caption's colour
    int glyph;
};
