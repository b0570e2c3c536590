/*
 * Builds, lays out and runs a column of file buttons under a caption. The list fills itself when
 * it is laid out while empty, then stacks its members downwards; painting and number keys walk the
 * same member array. Each button keeps its file's path as its tooltip, and opening, pinning and
 * the duplicate check all read that string, so it must stay the full path. The pin occupies the
 * button's menuRect, where mouse presses and releases are kept from the ordinary button handling.
 * The background fill sets darkFace and the pin drawing reads it, so the fill has to run first.
 */
#include "UIXRibbonRecentFilesList.h"

#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include <afxadv.h>

IMPLEMENT_DYNCREATE(CUIXRecentFileButton, CUIXRibbonButton)
IMPLEMENT_DYNCREATE(CUIXRecentFileLabel, CUIXRibbonLabel)
IMPLEMENT_DYNCREATE(CUIXRibbonRecentFilesList, CUIXRibbonButtonsGroup)

namespace {

// The list is this wide at a display factor of 1.
const int kListWidth = 300;

double DisplayFactor()
{
    return g_uixGlobalData.GetDisplayScale();
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// CUIXRecentFileButton

CUIXRecentFileButton::CUIXRecentFileButton() : hasPin(FALSE), pinned(FALSE), darkFace(TRUE)
{
}

CUIXRecentFileButton::~CUIXRecentFileButton() = default;

CString CUIXRecentFileButton::GetToolTipText() const
{
    // Over the pin part the tip names what a click would do, so a pinned file offers to unpin;
    // elsewhere the base tip applies.
    if (hasPin && cursorInMenuPart) {
        CUIXLocalResource scope;
        CString strTip;
        strTip.LoadString(pinned ? IDS_UIX_RECENT_FILE_UNPIN : IDS_UIX_RECENT_FILE_PIN);
        return strTip;
    }
    return CUIXRibbonButton::GetToolTipText();
}

CSize CUIXRecentFileButton::GetRegularSize(CDC* pDC)
{
    CSize size = CUIXRibbonButton::GetRegularSize(pDC);
    // Only the height is replaced; the width stays as the base measured it. With a text height of
    // 16 a row outside the backstage view is 23 high.
    size.cy = backstageMode ? 100 : g_uixGlobalData.textHeight + 7;
    return size;
}

// darkFace is not copied, because filling a button that has a pin sets it anew at each paint.
void CUIXRecentFileButton::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXRibbonButton::CopyFrom(src);
    if (const CUIXRecentFileButton* pSrc = DYNAMIC_DOWNCAST(CUIXRecentFileButton, (CObject*)&src)) {
        hasPin = pSrc->hasPin;
        pinned = pSrc->pinned;
    }
}

void CUIXRecentFileButton::OnDraw(CDC* pDC)
{
    // The base class draws into a rectangle one pixel smaller on each side. The full one must come
    // back afterwards, since layout stacks the rows by it.
    const CRect rectSaved = rect;
    rect.DeflateRect(1, 1);
    CUIXRibbonButton::OnDraw(pDC);
    rect = rectSaved;
}

// A press on the pin is swallowed so that the base never starts a click on the file; the release
// does the pinning.
void CUIXRecentFileButton::OnLButtonDown(CPoint point)
{
    if (hasPin && menuRect.PtInRect(point))
        return;
    CUIXRibbonButton::OnLButtonDown(point);
}

// A release on the pin flips the state and runs no command. The list is not refilled here, so the
// row keeps its place and number until the next FillList.
void CUIXRecentFileButton::OnLButtonUp(CPoint point)
{
    if (!hasPin || !menuRect.PtInRect(point)) {
        CUIXRibbonButton::OnLButtonUp(point);
        return;
    }
    // The flag flips first because both the repaint and the workspace take the new state from it.
    pinned = !pinned;
    Redraw();
    if (CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance())
        pWorkspace->PinPath(TRUE, GetPath(), pinned);
}

int CUIXRecentFileButton::GetDropDownImageWidth() const
{
    // OnDrawMenuArrow centres the pin, so a part of this width leaves 4 pixels on either side: a
    // 16-pixel pin asks for 24.
    return CUIXVisualManager::GetInstance()->GetPinSize(TRUE).cx + 8;
}

int CUIXRecentFileButton::DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                     COLORREF clrText)
{
    // Keeps the label clear of the pin. A text rectangle from 0 to 300 with a 24-pixel menuRect
    // becomes 7 to 269.
    rectText.DeflateRect(7, 0);
    rectText.right -= menuRect.Width();
    return CUIXRibbonButton::DoDrawText(pDC, strText, rectText, uiDTFlags, clrText);
}

BOOL CUIXRecentFileButton::NotifyCommand(BOOL bWithDelay)
{
    // All pinned files share this one id, so the id cannot tell which file is meant and the path
    // is used instead. TRUE reports the command as handled whether or not the document opened.
    if (id == kPinnedFileCommand) {
        if (CWinApp* pApp = AfxGetApp()) {
            pApp->OpenDocumentFile(GetPath());
            return TRUE;
        }
    }
    return CUIXRibbonButton::NotifyCommand(bWithDelay);
}

COLORREF CUIXRecentFileButton::OnFillBackground(CDC* pDC)
{
    if (!hasPin)
        return CUIXRibbonButton::OnFillBackground(pDC);
    // The visual manager answers through darkFace whether the pin is to be drawn dark, which
    // OnDrawMenuArrow uses later in the same paint.
    return CUIXVisualManager::GetInstance()->OnFillRecentFileButton(pDC, this, &darkFace);
}

void CUIXRecentFileButton::OnDrawBorder(CDC* pDC)
{
    if (!hasPin) {
        CUIXRibbonButton::OnDrawBorder(pDC);
        return;
    }
    CUIXVisualManager::GetInstance()->OnDrawRecentFileButtonBorder(pDC, this);
}

void CUIXRecentFileButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const CSize sizePin = pManager->GetPinSize(TRUE);
    // Centres the pin in the part: for a part from 276 to 300 and a 16-pixel pin, the centre is
    // 288 and the pin starts at 280.
    const CPoint ptCentre = rectMenuArrow.CenterPoint();
    const CRect rectPin(CPoint(ptCentre.x - sizePin.cx / 2, ptCentre.y - sizePin.cy / 2), sizePin);
    pManager->OnDrawPin(pDC, rectPin, pinned, darkFace, IsMenuAreaHighlighted(), IsPressed(), IsDisabled());
}

//////////////////////////////////////////////////////////////////////////////
// CUIXRecentFileLabel

CUIXRecentFileLabel::~CUIXRecentFileLabel() = default;

CSize CUIXRecentFileLabel::GetRegularSize(CDC* pDC)
{
    // Calls the button's measuring directly, past the label class, then gives the caption the
    // height a file row has outside the backstage view.
    CSize size = CUIXRibbonButton::GetRegularSize(pDC);
    size.cy = g_uixGlobalData.textHeight + 7;
    return size;
}

void CUIXRecentFileLabel::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CRect rectText = rect;
    rectText.DeflateRect(8, 0);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
    // DT_NOPREFIX prints an ampersand in the caption as it is instead of underlining the next
    // letter.
    pDC->DrawText(text, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
    // The separator is drawn through the menu bar, which the list hands to its members in
    // OnAfterChangeRect; without one the caption has no line.
    if (parentMenuBar != NULL) {
        const CRect rectLine(rect.left, rect.bottom - 2, rect.right, rect.bottom);
        CUIXVisualManager::GetInstance()->OnDrawSeparator(pDC, parentMenuBar, rectLine, FALSE);
    }
}

//////////////////////////////////////////////////////////////////////////////
// CUIXRibbonRecentFilesList

CUIXRibbonRecentFilesList::CUIXRibbonRecentFilesList() : showPins(FALSE)
{
    SetText(_T(""));
}

CUIXRibbonRecentFilesList::CUIXRibbonRecentFilesList(LPCTSTR lpszCaption, BOOL bShowPins) : showPins(bShowPins)
{
    SetText(lpszCaption != NULL ? lpszCaption : _T(""));
}

CUIXRibbonRecentFilesList::~CUIXRibbonRecentFilesList() = default;

// n counts from zero. OnMenuKey matches the character after the ampersand, so the tenth file (n =
// 9) answers to 0 and later ones have no key.
CString CUIXRibbonRecentFilesList::NumberedName(int n, const CString& strName)
{
    CString strLabel;
    if (n < 9)
        strLabel.Format(_T("&%d %s"), n + 1, (LPCTSTR)strName);
    else if (n == 9)
        strLabel.Format(_T("1&0 %s"), (LPCTSTR)strName);
    else
        strLabel = strName;
    return strLabel;
}

void CUIXRibbonRecentFilesList::FillList()
{
    RemoveAll();
    // The caption takes index 0, which is why the duplicate search further down starts at 1.
    AddButton(new CUIXRecentFileLabel(text));
    int n = 0;

    // Zeroed so that the buffer reads as an empty string if the call writes nothing.
    TCHAR szCurDir[MAX_PATH + 1] = {};
    ::GetCurrentDirectory(MAX_PATH, szCurDir);
    CString strCurDir = szCurDir;
    // The trailing backslash makes the prefix test stop at a folder boundary: "C:\Docs\" does not
    // match "C:\Docs2\a.txt".
    strCurDir += _T('\\');
    CString strCurDirLower = strCurDir;
    strCurDirLower.MakeLower();

    // n is shared by both loops, so numbering runs on from the pinned files into the recent ones,
    // and skipped entries use up no number.
    const auto addFile = [&](const CString& strName, const CString& strPath, UINT nId, BOOL bPin, BOOL bPinned) {
        auto* pButton = new CUIXRecentFileButton;
        pButton->SetText(NumberedName(n, strName));
        pButton->SetID(nId);
        pButton->SetToolTipText(strPath);
        pButton->hasPin = bPin;
        pButton->pinned = bPinned;
        AddButton(pButton);
        n++;
    };

    if (const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance()) {
        if (showPins) {
            const CStringArray& pinned = pWorkspace->GetPinnedPaths(TRUE);
            for (int i = 0; i < pinned.GetSize(); i++) {
                CString strName = pinned[i];
                CString strLower = strName;
                strLower.MakeLower();
                // The match ignores case but the cut is made in the original string. With
                // "C:\Docs\" as current folder, "c:\docs\Sub\A.txt" is shown as "Sub\A.txt".
                if (strLower.Find(strCurDirLower) == 0)
                    strName = strName.Mid(strCurDir.GetLength());
                addFile(strName, pinned[i], CUIXRecentFileButton::kPinnedFileCommand, TRUE, TRUE);
            }
        }
    }

    CWinApp* pApp = AfxGetApp();
    CRecentFileList* pRecent = pApp != NULL ? pApp->m_pRecentFileList : NULL;
    for (int i = 0; pRecent != NULL && i < pRecent->GetSize(); i++) {
        CString strName;
        // GetSize is the capacity of the MFC list, so unused slots turn up here and are passed
        // over.
        if (!pRecent->GetDisplayName(strName, i, strCurDir, strCurDir.GetLength(), TRUE) || strName.IsEmpty())
            continue;
        const CString strPath = (*pRecent)[i];
        BOOL bListed = FALSE;
        // Looks through every file row added so far, pinned or recent, ignoring case.
        for (int j = 1; j < buttons.GetSize() && !bListed; j++) {
            const CUIXRecentFileButton* pFile = DYNAMIC_DOWNCAST(CUIXRecentFileButton, buttons[j]);
            bListed = pFile != NULL && pFile->GetPath().CompareNoCase(strPath) == 0;
        }
        if (bListed)
            continue;
        // The id follows the slot i, not the displayed number, because MFC maps the id back to
        // that slot. After two pinned files, the file in slot 0 is labelled "&3" but keeps
        // ID_FILE_MRU_FILE1.
        addFile(strName, strPath, ID_FILE_MRU_FILE1 + i, showPins, FALSE);
    }
}

CSize CUIXRibbonRecentFilesList::GetRegularSize(CDC* pDC)
{
    // Two pixels above the first row, matching OnAfterChangeRect, and two below the last. A
    // caption and three files of 23 pixels each give 96.
    int cy = 4;
    for (int i = 0; i < buttons.GetSize(); i++) {
        buttons[i]->OnCalcTextSize(pDC);
        cy += buttons[i]->GetSize(pDC).cy;
    }
    const double dFactor = DisplayFactor();
    // The width ignores the length of the names: 300 at a factor of 1, 450 at 1.5.
    const int cx = dFactor != 1.0 ? (int)(kListWidth * dFactor) : kListWidth;
    return CSize(cx, cy);
}

void CUIXRibbonRecentFilesList::OnAfterChangeRect(CDC* pDC)
{
    // FillList adds at least the caption, so a list without files is not refilled at each layout.
    // Once filled, it shows later changes only after another FillList.
    if (buttons.GetSize() == 0)
        FillList();
    int y = rect.top + 2;
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXBaseRibbonElement* pMember = buttons[i];
        pMember->SetParentMenu(parentMenuBar);
        pMember->OnCalcTextSize(pDC);
        const int cy = pMember->GetSize(pDC).cy;
        pMember->rect = CRect(rect.left + 1, y, rect.right - 1, y + cy);
        pMember->OnAfterChangeRect(pDC);
        // Read back from the member after its own OnAfterChangeRect, so the next row follows any
        // change it made to its rectangle.
        y = pMember->rect.bottom;
    }
}

void CUIXRibbonRecentFilesList::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXRibbonButtonsGroup::CopyFrom(src);
    if (const CUIXRibbonRecentFilesList* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonRecentFilesList, (CObject*)&src))
        showPins = pSrc->showPins;
}

void CUIXRibbonRecentFilesList::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->OnDraw(pDC);
}

// Expects the key already in upper case. The first enabled button whose marked character matches
// is clicked; FALSE means no button took the key.
BOOL CUIXRibbonRecentFilesList::OnMenuKey(UINT nUpperChar)
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, buttons[i]);
        if (pButton == NULL)
            continue;
        const CString strLabel = pButton->GetText();
        const int nAmp = strLabel.Find(_T('&'));
        // An ampersand at the very end marks no character, and reading past it would leave the
        // label.
        if (nAmp < 0 || nAmp == strLabel.GetLength() - 1)
            continue;
        // With the high word zero, CharUpperW takes its argument as a single character, not a
        // string pointer, and returns the converted character the same way.
        const UINT nChar = (UINT)(UINT_PTR)::CharUpperW((LPWSTR)(UINT_PTR)(WORD)strLabel[nAmp + 1]);
        if (nChar != nUpperChar || pButton->IsDisabled())
            continue;
        pButton->OnClick(pButton->rect.TopLeft());
        return TRUE;
    }
    return FALSE;
}
