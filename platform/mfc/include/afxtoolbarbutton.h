// afxtoolbarbutton.h - one item of an extended toolbar.
//   CMFCToolBarButton: command id, image, text, style (TBBS_* bits) and the rectangle the toolbar gave it
#pragma once

#include "afxext.h"

class CMFCToolBarButton : public CObject
{
    DECLARE_DYNCREATE(CMFCToolBarButton)
public:
    CMFCToolBarButton();
    CMFCToolBarButton(UINT uiID, int iImage, LPCTSTR lpszText = NULL, BOOL bUserButton = FALSE, BOOL bLocked = FALSE);
    virtual ~CMFCToolBarButton();

    virtual void CopyFrom(const CMFCToolBarButton& src);

    int GetImage() const { return m_iImage; }
    void SetImage(int iImage) { m_iImage = iImage; }

    const CRect& Rect() const { return m_rect; }
    void SetRect(const CRect rect) { m_rect = rect; }

    BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }
    BOOL IsHidden() const { return (m_nStyle & TBBS_HIDDEN) != 0; }
    BOOL IsEnabled() const { return (m_nStyle & TBBS_DISABLED) == 0; }

    UINT m_nID;
    UINT m_nStyle;
    CString m_strText;
    BOOL m_bText;     // the text is shown
    BOOL m_bImage;    // the image is shown
    BOOL m_bUserButton;
    BOOL m_bLocked;

protected:
    int m_iImage;
    CRect m_rect;
};
