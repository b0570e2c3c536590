// CMFCToolBarButton and CMFCToolBarMenuButton: the items of extended toolbars and menu bars.
#include "afxtoolbarbutton.h"
#include "afxtoolbarmenubutton.h"

// Holds what a toolbar needs to know about an item: command id, style bits, text, image index and
// rectangle. The menu variant adds a submenu handle and finds the mnemonic in its text.
IMPLEMENT_DYNCREATE(CMFCToolBarButton, CObject)
IMPLEMENT_DYNCREATE(CMFCToolBarMenuButton, CMFCToolBarButton)

CMFCToolBarButton::CMFCToolBarButton()
    : CMFCToolBarButton(0, -1)
{
}

// The text is drawn only without an image: image 3 with "Open" shows the picture, yet keeps the
// string for tooltips.
CMFCToolBarButton::CMFCToolBarButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton, BOOL bLocked)
    : m_nID(uiID), m_nStyle(TBBS_BUTTON), m_strText(lpszText), m_bText(lpszText != NULL && iImage < 0),
      m_bImage(iImage >= 0), m_bUserButton(bUserButton), m_bLocked(bLocked), m_iImage(iImage), m_rect(0, 0, 0, 0)
{
}

CMFCToolBarButton::~CMFCToolBarButton()
{
}

void CMFCToolBarButton::CopyFrom(const CMFCToolBarButton& src)
{
    m_nID = src.m_nID;
    m_nStyle = src.m_nStyle;
    m_strText = src.m_strText;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bUserButton = src.m_bUserButton;
    m_bLocked = src.m_bLocked;
    m_iImage = src.m_iImage;
    m_rect = src.m_rect;
}

CMFCToolBarMenuButton::CMFCToolBarMenuButton()
    : m_hSubMenu(NULL)
{
}

CMFCToolBarMenuButton::CMFCToolBarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserButton)
    : CMFCToolBarButton(uiID, iImage, lpszText, bUserButton), m_hSubMenu(hMenu)
{
}

CMFCToolBarMenuButton::~CMFCToolBarMenuButton()
{
}

void CMFCToolBarMenuButton::CopyFrom(const CMFCToolBarButton& src)
{
    CMFCToolBarButton::CopyFrom(src);
    // A plain button as source has no submenu, so the present handle stays. Only the handle is
    // copied; both buttons then refer to the same menu.
    if (const CMFCToolBarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CMFCToolBarMenuButton, &src))
        m_hSubMenu = pMenuButton->m_hSubMenu;
}

TCHAR CMFCToolBarMenuButton::GetMnemonic() const
{
    // "&&" is a literal ampersand, not a mnemonic.
    for (int i = 0; i + 1 < m_strText.GetLength(); i++) {
        if (m_strText[i] != _T('&'))
            continue;
        // CharUpper converts a single character when it is passed in place of a pointer.
        if (m_strText[i + 1] != _T('&'))
            return (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)m_strText[i + 1]);
        // Skips the pair's second ampersand, so "R&&D &x" yields X, not D.
        i++;
    }
    return 0;
}
