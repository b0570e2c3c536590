// The library's list box. This first cut is what a property sheet's page list needs: an owner-drawn list of
// rows with an optional image each, and caption rows that group the rows below them and cannot be chosen.
//   CUIXListBox
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

class CUIXListBox : public CListBox
{
    DECLARE_DYNAMIC(CUIXListBox)
public:
    CUIXListBox();
    virtual ~CUIXListBox();

    // A caption row appended at the end; answers its row.
    int AddCaption(LPCTSTR lpszCaption);
    BOOL IsCaptionItem(int nIndex) const;
    void SetImageList(HIMAGELIST hImageList, int nVertMargin = 2);
    void SetItemImageIndex(int nIndex, int nImage);
    int GetItemImageIndex(int nIndex) const;

    BOOL pageList;           // the rows are the pages of a property sheet
    BOOL visualManagerStyle;
    BOOL backstage;

protected:
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // The nearest row from nIndex in the direction (+1 or -1) that is not a caption; -1 when none.
    int NextSelectable(int nIndex, int nDirection) const;

    HIMAGELIST images;
    CSize imageSize;
    int vertMargin;
    CMap<int, int, int, int> imageIndexes;
    CList<int, int> captionRows;
};
