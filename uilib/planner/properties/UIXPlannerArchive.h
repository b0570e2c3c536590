// Reading an object that its reader will own alone (an appointment's recurrence, a recurrence's rule and
// property lists, a list's properties).
//
// The archive's own reader hands out an object already read when the data refers back to it, so an archive
// that names one object twice would give it two owners, and a reference to an object that its reader copied
// and deleted would hand out freed memory. This reader refuses a reference to any earlier object (badIndex),
// and files a stand-in under the new object's number, so that a later reference to it is refused as well
// (badClass from a reader that asks for a class; a reader of any CObject gets the stand-in, which it must
// neither keep nor delete). An object that fails while it loads is deleted before the exception goes on.
#pragma once
#include <afx.h>

// The new object, of pClass or a class derived from it; NULL for the null tag.
CObject* UIXReadOwnedObject(CArchive& ar, CRuntimeClass* pClass);
