// The double-click bindings of the application's views.
#include "UIXMouseManager.h"

IMPLEMENT_SERIAL(CUIXMouseManager, CObject, 1)

CUIXMouseManager::CUIXMouseManager() : viewsByName(10), commandsByView(10), iconsByView(10)
{
    // A host reaches the manager through the global pointer, so constructing one is enough to make
    // it current.
    g_pMouseManager = this;
}

CUIXMouseManager::~CUIXMouseManager()
{
    g_pMouseManager = NULL;
}

void CUIXMouseManager::AddView(int iViewId, LPCTSTR lpszViewName, UINT uiIconId)
{
    viewsByName[lpszViewName] = iViewId;
    // Icons are keyed by view id, not by name, so registering an id again without an icon drops
    // the one it had.
    if (uiIconId != 0)
        iconsByView[iViewId] = uiIconId;
    else
        iconsByView.RemoveKey(iViewId);
}

void CUIXMouseManager::GetViewNames(CStringList& listOfNames) const
{
    listOfNames.RemoveAll();
    // The map gives its entries in hash order, so the names do not come out in the order the views
    // were registered.
    for (POSITION pos = viewsByName.GetStartPosition(); pos != NULL;) {
        CString strName;
        int iId = 0;
        viewsByName.GetNextAssoc(pos, strName, iId);
        listOfNames.AddTail(strName);
    }
}

int CUIXMouseManager::GetViewIdByName(LPCTSTR lpszName) const
{
    int iId = -1;
    return viewsByName.Lookup(lpszName, iId) ? iId : -1;
}

UINT CUIXMouseManager::GetViewIconId(int iViewId) const
{
    UINT uiIcon = 0;
    iconsByView.Lookup(iViewId, uiIcon);
    return uiIcon;
}

UINT CUIXMouseManager::GetViewDblClickCommand(int iViewId) const
{
    // A failed lookup leaves uiCmd untouched, so the 0 set here is the answer for an unbound view.
    UINT uiCmd = 0;
    commandsByView.Lookup(iViewId, uiCmd);
    return uiCmd;
}

void CUIXMouseManager::SetCommandForDblClk(int iViewId, UINT uiCmd)
{
    if (uiCmd == 0)
        commandsByView.RemoveKey(iViewId);
    else
        commandsByView[iViewId] = uiCmd;
}

void CUIXMouseManager::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // GetCount returns a pointer-sized integer; the cast keeps the stored count 32 bits wide
        // in 32-bit and 64-bit builds, as the loading branch reads it.
        ar << (int)commandsByView.GetCount();
        for (POSITION pos = commandsByView.GetStartPosition(); pos != NULL;) {
            int iViewId = 0;
            UINT uiCmd = 0;
            commandsByView.GetNextAssoc(pos, iViewId, uiCmd);
            ar << iViewId << uiCmd;
        }
        return;
    }
    commandsByView.RemoveAll();
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int iViewId = 0;
        UINT uiCmd = 0;
        ar >> iViewId >> uiCmd;
        // The ids are not checked against viewsByName, so a binding loads even when its view is
        // not registered yet.
        commandsByView[iViewId] = uiCmd;
    }
}
