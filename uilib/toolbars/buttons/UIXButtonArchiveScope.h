// Who owns the buttons one archive load makes. Each button read joins one list; a damaged or hostile archive may
// refer back to a button read before (in the bar's list or in a menu button's sub-list) or to one still being
// read, and such a reference must not become a second owner, who would delete it again, nor a cycle. The
// outermost scope of a load keeps the record; the scopes inside it (a menu button reading its sub-buttons) share
// it.
//   CUIXButtonArchiveScope
#pragma once
#include <afx.h>

struct XUIXButtonArchiveLoad;

class CUIXButtonArchiveScope
{
public:
    // pReading: the button whose own data is read for the length of the scope, NULL for a list of the bar.
    explicit CUIXButtonArchiveScope(const CObject* pReading = NULL);
    ~CUIXButtonArchiveScope();
    CUIXButtonArchiveScope(const CUIXButtonArchiveScope&) = delete;
    CUIXButtonArchiveScope& operator=(const CUIXButtonArchiveScope&) = delete;

    // Reads the next object of the archive (of the class, or of any class for NULL) for one owner: a reference
    // back to an object of this load that is already owned or still being read fails the archive (badIndex).
    // NULL for the archive's null object.
    static CObject* ReadOwnedObject(CArchive& ar, CRuntimeClass* pClass);

private:
    const CObject* reading;
    BOOL outermost;
};
