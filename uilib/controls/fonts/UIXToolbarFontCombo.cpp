/*
 * Collects the installed fonts as sorted records and offers them as the items of a toolbar combo
 * button. RebuildFonts enumerates the screen fonts and then those of the default printer, and
 * AddFont filters and sorts what the callbacks deliver. FillFontsList then makes items whose data
 * points straight at the records. The shared list is counted by its buttons and emptied when the
 * count drops to zero, so whoever needs a record longer must copy it.
 */
#include "UIXToolbarFontCombo.h"

#include "UIXFontComboBox.h"

#include <afxdlgs.h>

IMPLEMENT_SERIAL(CUIXToolbarFontCombo, CUIXToolbarComboBoxButton, 1)

namespace {

BOOL WINAPI SystemIsDoubleByte()
{
    return ::GetSystemMetrics(SM_DBCSENABLED) != 0;
}

} // namespace

BOOL(WINAPI* CUIXToolbarFontCombo::isDoubleByteSystem)() = SystemIsDoubleByte;

CUIXToolbarFontCombo::CUIXToolbarFontCombo()
    : fontTypes(DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE), charSet(DEFAULT_CHARSET),
      pitchAndFamily(DEFAULT_PITCH), privateList(NULL)
{
    // Counts the button but enumerates nothing; when it is loaded from an archive, Serialize fills
    // the list if it is still empty.
    instanceCount++;
}

CUIXToolbarFontCombo::CUIXToolbarFontCombo(UINT uiID, int iImage, int nFontType, BYTE nCharSet, DWORD dwStyle,
                                           int iWidth, BYTE nPitchAndFamily)
    : CUIXToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth), fontTypes(nFontType), charSet(nCharSet),
      pitchAndFamily(nPitchAndFamily), privateList(NULL)
{
    // The button that finds the count at zero enumerates the fonts; later ones reuse the list.
    if (instanceCount++ == 0)
        RebuildFonts();
    FillFontsList();
}

CUIXToolbarFontCombo::~CUIXToolbarFontCombo()
{
    if (privateList != NULL)
        return;
    if (--instanceCount == 0) {
        while (!sharedList.IsEmpty())
            delete sharedList.RemoveHead();
    }
}

void CUIXToolbarFontCombo::Serialize(CArchive& ar)
{
    CUIXToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        // The reading below must keep this order and these types, or the values that follow in the
        // archive are misread.
        ar << Width << ComboStyle << SelIndex << EditText << DropDownHeight << fontTypes << charSet;
        return;
    }
    ar >> Width >> ComboStyle >> SelIndex >> EditText >> DropDownHeight >> fontTypes >> charSet;
    Rect.right = Rect.left + Width;
    if (sharedList.IsEmpty())
        RebuildFonts();
    // Names and data are cleared together, as they run in parallel, and refilled from the current
    // records.
    Items.RemoveAll();
    ItemsData.RemoveAll();
    FillFontsList();
    // Comes after the refill, since the stored index refers to the new items.
    SelectItem(SelIndex, TRUE);
}

void CUIXToolbarFontCombo::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarComboBoxButton::CopyFrom(src);
    const CUIXToolbarFontCombo* pSrc = DYNAMIC_DOWNCAST(CUIXToolbarFontCombo, const_cast<CUIXToolbarButton*>(&src));
    if (pSrc == NULL)
        return;
    charSet = pSrc->charSet;
    fontTypes = pSrc->fontTypes;
    pitchAndFamily = pSrc->pitchAndFamily;
}

CUIXComboBox* CUIXToolbarFontCombo::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    CUIXFontComboBox* pCombo = new CUIXFontComboBox;
    // CBS_HASSTRINGS makes the owner-drawn control keep the names itself, so they can be read back
    // for drawing and searched.
    if (!pCombo->Create(ComboStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, rect, pWndParent, CommandId)) {
        delete pCombo;
        return NULL;
    }
    return pCombo;
}

void CUIXToolbarFontCombo::RebuildFonts()
{
    // With no face name set, the enumeration covers all the families that have the character set.
    LOGFONT lf = {};
    lf.lfCharSet = charSet;
    {
        CWindowDC dc(NULL);
        ::EnumFontFamiliesEx(dc.GetSafeHdc(), &lf, EnumScreenFont, (LPARAM)this, 0);
    }
    CWinApp* pApp = AfxGetApp();
    PRINTDLG pd = {};
    // Without a default printer the list holds screen fonts only.
    if (pApp != NULL && pApp->GetPrinterDeviceDefaults(&pd)) {
        CPrintDialog dlg(FALSE);
        // The handles are lent to the dialog object just so that it can create the printer's
        // device context.
        dlg.m_pd.hDevMode = pd.hDevMode;
        dlg.m_pd.hDevNames = pd.hDevNames;
        HDC hPrinter = dlg.CreatePrinterDC();
        // The device names belong to the application.
        dlg.m_pd.hDevMode = NULL;
        dlg.m_pd.hDevNames = NULL;
        if (hPrinter != NULL) {
            ::EnumFontFamiliesEx(hPrinter, &lf, EnumPrinterFont, (LPARAM)this, 0);
            ::DeleteDC(hPrinter);
        }
    }
}

int CALLBACK CUIXToolbarFontCombo::EnumScreenFont(const LOGFONT* plf, const TEXTMETRIC* ptm, DWORD dwType,
                                                  LPARAM lParam)
{
    const DWORD dwFlags = ((const NEWTEXTMETRICEX*)ptm)->ntmTm.ntmFlags;
    int nType = (int)dwType;
    if ((dwType & TRUETYPE_FONTTYPE) || (dwFlags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE | NTM_TYPE1))) {
        // The outline kind is packed above the type bits, and AddFont takes them apart again. A
        // PostScript OpenType face arrives as 4 | 0x10000, which becomes type 4 and outline
        // 0x10000, and so glyph 2.
        nType = TRUETYPE_FONTTYPE;
        if (dwFlags & NTM_PS_OPENTYPE)
            nType |= 0x10000;
        if (dwFlags & NTM_TT_OPENTYPE)
            nType |= 0x20000;
        if (dwFlags & NTM_TYPE1)
            nType |= 0x40000;
    }
    ENUMLOGFONTEX* pelf = (ENUMLOGFONTEX*)plf;
    ((CUIXToolbarFontCombo*)lParam)->AddFont((ENUMLOGFONT*)pelf, nType, (LPCTSTR)pelf->elfScript);
    // Nonzero continues the enumeration, also after a font that AddFont turned down.
    return 1;
}

int CALLBACK CUIXToolbarFontCombo::EnumPrinterFont(const LOGFONT* plf, const TEXTMETRIC*, DWORD dwType,
                                                   LPARAM lParam)
{
    // Printer fonts keep the type bits as delivered and carry no outline bits.
    ENUMLOGFONTEX* pelf = (ENUMLOGFONTEX*)plf;
    ((CUIXToolbarFontCombo*)lParam)->AddFont((ENUMLOGFONT*)pelf, (int)dwType, (LPCTSTR)pelf->elfScript);
    return 1;
}

BOOL CUIXToolbarFontCombo::AddFont(ENUMLOGFONT* pelf, int nType, LPCTSTR lpszScript)
{
    const LOGFONT& lf = pelf->elfLogFont;
    if (lf.lfCharSet == MAC_CHARSET)
        return FALSE;
    // A filter of 0, which is DEFAULT_PITCH, lets every font through; otherwise one shared bit is
    // enough.
    if (pitchAndFamily != 0 && (lf.lfPitchAndFamily & pitchAndFamily) == 0)
        return FALSE;
    CObList& list = GetFontList();
    // The first record of a name stays. As the screen is enumerated first, a printer font with the
    // same face name is dropped.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        if (((CUIXFontDesc*)list.GetNext(pos))->name == lf.lfFaceName)
            return FALSE;
    // Names with a leading @ are the variants for vertical writing.
    if (lf.lfFaceName[0] == _T('@') && isDoubleByteSystem())
        return FALSE;

    CUIXFontDesc* pDesc = new CUIXFontDesc(lf.lfFaceName, lpszScript, lf.lfCharSet, lf.lfPitchAndFamily,
                                           nType & 7, nType & 0x70000);
    // Ascending by name, then by script: after the last record that sorts before the new one.
    for (POSITION pos = list.GetTailPosition(); pos != NULL;) {
        // GetPrev moves pos on, so the current place is kept for the insertion. With Arial and
        // Tahoma listed, Courier passes Tahoma and goes in after Arial.
        POSITION posCurrent = pos;
        const CUIXFontDesc* pOther = (const CUIXFontDesc*)list.GetPrev(pos);
        const int nCompare = wcscmp(pOther->name, pDesc->name);
        if (nCompare < 0 || (nCompare == 0 && wcscmp(pOther->script, pDesc->script) < 0)) {
            list.InsertAfter(posCurrent, pDesc);
            return TRUE;
        }
    }
    // Reached when no record sorts before the new one, which includes an empty list.
    list.AddHead(pDesc);
    return TRUE;
}

void CUIXToolbarFontCombo::FillFontsList()
{
    CObList& list = GetFontList();
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        CUIXFontDesc* pDesc = (CUIXFontDesc*)list.GetNext(pos);
        // One common type bit is enough: a filter of TRUETYPE_FONTTYPE keeps type 4 and skips a
        // raster font of type 1.
        if ((pDesc->type & fontTypes) == 0)
            continue;
        int nSameName = 0;
        for (POSITION posOther = list.GetHeadPosition(); posOther != NULL;)
            nSameName += ((CUIXFontDesc*)list.GetNext(posOther))->name == pDesc->name;
        // The item holds the record's address, and the list remains its owner.
        AddItem(nSameName >= 2 ? pDesc->GetFullName() : pDesc->name, (DWORD_PTR)pDesc);
    }
}
