// The keyboard manager: resetting every accelerator table to the application's, and static functions for
// installing a new table, the key text of a command, testing a key against a frame's table, and turning virtual
// keys into the upper-case characters mnemonics compare with. A host may create a keyboard manager; the library
// reaches it through g_pKeyboardManager, NULL until then.
//   CUIXKeyboardManager
#pragma once
#include <afxwin.h>

class CUIXKeyboardManager : public CObject
{
public:
    virtual ~CUIXKeyboardManager() {}

    // Gives the main frame and every multi-document template back the accelerator table of its resource (the
    // frame's, the template's), in effect at once; an owner whose resource holds no table keeps its own.
    virtual void ResetAll();

    // Builds a table from the entries and installs it as SetAccelTable does; the table is destroyed on failure.
    static BOOL UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, LPACCEL lpAccel, int nSize,
                                       CFrameWnd* pDefaultFrame = NULL);
    // The template (with its documents' frames that shared its table) or the frame (the main frame when NULL)
    // takes the new table and the old one is destroyed. Without an old table nothing keeps the new one: FALSE.
    static BOOL SetAccelTable(CMultiDocTemplate* pTemplate, HACCEL hAccelNew, CFrameWnd* pDefaultFrame = NULL);
    // The key text of the command in the frame's table (the default table, or that of its active document):
    // the first key, or every key joined by "; " with AllAccelerators.
    static BOOL FindDefaultAccelerator(UINT uiCmd, CString& str, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame);
    // TRUE when the frame's table has an entry for the key with exactly these flags (FVIRTKEY, FSHIFT,
    // FCONTROL, FALT).
    static BOOL IsKeyInAccelTable(WORD nKey, BYTE fVirt, CFrameWnd* pWndFrame, BOOL bIsDefaultFrame);
    // The key gives a character in the current layout.
    static BOOL IsKeyPrintable(UINT nChar);
    // The upper-case character a mnemonic compares with the key: letters and Alt keys as they are, keypad
    // digits through the layout.
    static UINT TranslateCharToUpper(UINT nChar);
    // Frees the cached tables; at exit.
    static void CleanUp();

    static BOOL AllAccelerators;
    // A key bound to one command may be given to another on the Keyboard page.
    static BOOL ReassignAllowed;
    // Between the keys of one command.
    static const CString KeysSeparator;

private:
    // A copy of one frame table's entries, refreshed when the frame's table changes.
    struct AccelCache
    {
        HACCEL hAccel;
        int nCount;
        LPACCEL lpEntries;
    };
    static BOOL RefreshCache(CFrameWnd* pWndFrame, BOOL bIsDefaultFrame);
    // Installs a fresh copy of the resource's table for the template, or for the frame without one.
    static void RestoreTable(UINT uiResId, CMultiDocTemplate* pTemplate, CFrameWnd* pFrame);
    static AccelCache caches[2];
};

extern CUIXKeyboardManager* g_pKeyboardManager;
