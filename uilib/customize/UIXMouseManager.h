// The registry of double-click bindings: the application registers its views (id, name, icon) and each view may
// hold one command that a double click in it runs. The customize sheet's Mouse page edits the bindings.
//   CUIXMouseManager, g_pMouseManager
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXMouseManager : public CObject
{
    DECLARE_SERIAL(CUIXMouseManager)
public:
    // The new manager becomes the current one.
    CUIXMouseManager();
    virtual ~CUIXMouseManager();

    // Only the bindings: their count (32-bit signed), then view id (32-bit signed) and command id (32-bit) pairs.
    // Loading replaces every binding.
    virtual void Serialize(CArchive& ar) override;

    // Registers a view under its name; uiIconId 0: no icon. A name registered again takes the new id.
    void AddView(int iViewId, LPCTSTR lpszViewName, UINT uiIconId = 0);
    void GetViewNames(CStringList& listOfNames) const;
    // -1 when the name is not registered.
    int GetViewIdByName(LPCTSTR lpszName) const;
    // 0 when the view has no icon.
    UINT GetViewIconId(int iViewId) const;
    // 0 when no command is bound.
    UINT GetViewDblClickCommand(int iViewId) const;
    // Command 0 removes the binding.
    void SetCommandForDblClk(int iViewId, UINT uiCmd);

    // The name the manager's state is kept under.
    static const LPCTSTR RegistryEntry;

private:
    CMap<CString, LPCTSTR, int, int> viewsByName;
    CMap<int, int, UINT, UINT> commandsByView;
    CMap<int, int, UINT, UINT> iconsByView;
};

// The current mouse manager; NULL while there is none.
extern CUIXMouseManager* g_pMouseManager;
