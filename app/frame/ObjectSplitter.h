// ObjectSplitter.h - the main window's static splitter: the object tree on the left, the record list on the right.
//   CObjectSplitter
//
// The tree takes a quarter of the splitter's width, never less than kLeastTreeWidth, whatever the window's size,
// until the user drags the bar: from then on the tree keeps the width the user gave it.
#pragma once
#include <afxext.h>

class CObjectSplitter : public CSplitterWnd
{
public:
    static constexpr int kLeastTreeWidth = 200;
    static constexpr int kTreeShareDivisor = 4;

    CObjectSplitter() : m_bWidthChosen(false) {}

    // Whether the user has given the tree a width of its own.
    bool IsTreeWidthChosen() const { return m_bWidthChosen; }
    // Gives the tree a width of its own, as a drag of the bar does; laid out at the next RecalcLayout.
    void SetTreeWidth(int cx);

    virtual void RecalcLayout() override;

protected:
    virtual void TrackColumnSize(int x, int col) override;

private:
    bool m_bWidthChosen;
};
